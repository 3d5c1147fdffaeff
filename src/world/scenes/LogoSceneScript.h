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
    // Nothing keeps a second copy out of the data folder. The player is told so, and the game starts once the message
    // has been answered.
    void WarnOfNoHold();
    // Loads the save and the settings, and moves on to the title in a while.
    void Start();

    bool m_bStopping = false;
    bool m_bWarned = false;
};

} // namespace tumble
