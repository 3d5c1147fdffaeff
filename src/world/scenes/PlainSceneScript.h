#pragma once

#include "world/scenes/BaseSceneScript.h"

namespace tumble {

// A scene that has nothing of its own to load, and that is left through the fade.
class PlainSceneScript : public BaseSceneScript {
protected:
    Routine DoSceneDataLoading(VoidType aSceneLoadingIsDoneLetsStart) override
    {
        return CallBackNextFrame(std::move(aSceneLoadingIsDoneLetsStart));
    }
    void OnUpdate() override
    {
        BaseSceneScript::OnUpdate();
        PollFade();
    }
};

} // namespace tumble
