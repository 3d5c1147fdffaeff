#pragma once

#include "world/scenes/BaseSceneScript.h"

namespace tumble {

// The first scene. It loads the save and the settings, starts the online services and moves on to the title.
class LogoSceneScript : public BaseSceneScript {
public:
    static void DoMoveTitle();

private:
    Routine DoSceneDataLoading(VoidType aSceneLoadingIsDoneLetsStart) override;
    void OnUpdate() override;
    void OnSceneLoadingIsDoneLetsStart() override;
};

} // namespace tumble
