#pragma once

#include "world/scenes/PlainSceneScript.h"

namespace tumble {

// The first scene. It loads the save and the settings, starts the online services and moves on to the title.
class LogoSceneScript : public PlainSceneScript {
public:
    static constexpr float kLogoSeconds = 3;

    static void DoMoveTitle();

private:
    void OnSceneLoadingIsDoneLetsStart() override;
};

} // namespace tumble
