#pragma once

#include "world/scenes/BaseSceneScript.h"

namespace tumble {

struct LibraryData;
class SpawnArea;
class TileMap;

// The script of every playable field. It builds what the scene's file does not hold (pools, sky, HUD, the player and
// the reborn), and while the field is played it keeps only the people near the camera switched on.
class BaseFieldSceneScript : public BaseSceneScript {
public:
    void InitializeSceneAwakeTime();
    void SetUp();
    void SetBackGround();
    void SortingInitialize() { EffectsSorting(); }
    void EffectsSorting();
    // Lights the camps that the save remembers.
    void InitWayPoints();
    // Remembers that camp as the last way point and warps the player to it.
    static void WarpWayPoint(int aIndex);
    void InitPlayerObject();
    void OpenTutorial();
    void OnStartAfterFadeIn();
    // Puts a tile into the cell of the field's tile map that holds the point.
    void SetModifyingTitle(Vec2 aWorldpoint, int aTileID);

    Ref<Entity> m_GamePad;
    Ref<Entity> m_BgBaseLayerObject;
    bool m_bStartAfterFadeIn = false;
    Vec3 m_StartPoint{0, 0, 0};
    Ref<Entity> m_PlayerGameObject;
    std::vector<Ref<Entity>> m_RealTimeSpwanObject;
    std::vector<Ref<SpawnArea>> m_SpawnArea;
    std::vector<Ref<Entity>> mNpcs;
    Ref<TileMap> mMainTileMap;

private:
    void OnCreate() override { InitializeSceneAwakeTime(); }
    Routine DoSceneDataLoading(VoidType aSceneLoadingIsDoneLetsStart) override;
    void OnUpdate() override;
    void OnSceneLoadingIsDoneLetsStart() override;
    void SceneInputUpdate() override;

    void BuildField();
    Ref<Entity> SpawnReborn(const std::shared_ptr<LibraryData>& aRecord, int aPosition) const;
    void SwitchPeopleByView() const;
};

} // namespace tumble
