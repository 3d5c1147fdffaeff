#pragma once

#include "world/scenes/BaseSceneScript.h"

namespace tumble {

// A scene that only fades in and shows its picture.
class GameOverSceneScript : public BaseSceneScript {
private:
    Routine DoSceneDataLoading(VoidType aSceneLoadingIsDoneLetsStart) override
    {
        return CallBackNextFrame(std::move(aSceneLoadingIsDoneLetsStart));
    }
};

} // namespace tumble
