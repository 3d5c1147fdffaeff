#pragma once

#include "world/scenes/BaseSceneScript.h"

namespace tumble {

// The world map. It stands the token on the place last visited and opens the screen that steers it.
class WorldMapSceneScript : public BaseSceneScript {
public:
    Ref<Entity> m_PlayerPoint;

private:
    void OnCreate() override;
    Routine DoSceneDataLoading(VoidType aSceneLoadingIsDoneLetsStart) override;
    void OnUpdate() override;
    void SceneInputUpdate() override;
    void OnSceneExit() override;

    void PlaceToken();
};

} // namespace tumble
