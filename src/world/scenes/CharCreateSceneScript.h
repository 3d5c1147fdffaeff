#pragma once

#include "world/scenes/BaseSceneScript.h"

namespace tumble {

class CharCreatePanel;

// The scene that holds the creation screen.
class CharCreateSceneScript : public BaseSceneScript {
public:
    Ref<CharCreatePanel> m_CurrentCharCreatePanel;

private:
    Routine DoSceneDataLoading(VoidType aSceneLoadingIsDoneLetsStart) override;
    void OnUpdate() override;
    void OnSceneLoadingIsDoneLetsStart() override;
    void OnSceneExit() override;
};

} // namespace tumble
