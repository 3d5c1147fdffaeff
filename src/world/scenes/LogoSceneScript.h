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
    void OnUpdate() override;
    // Another copy of the game plays from the same data folder. This one tells the player so, and quits when the
    // message has gone, having read and written nothing there.
    void StopForAnotherCopy();

    bool m_bStopping = false;
};

} // namespace tumble
