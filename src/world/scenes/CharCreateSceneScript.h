#pragma once

#include "world/scenes/PlainSceneScript.h"

namespace tumble {

class CharCreatePanel;

// The scene that holds the creation screen.
class CharCreateSceneScript : public PlainSceneScript {
public:
    Ref<CharCreatePanel> m_CurrentCharCreatePanel;

private:
    void OnSceneLoadingIsDoneLetsStart() override;
    void OnSceneExit() override;
};

} // namespace tumble
