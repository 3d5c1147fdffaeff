/*
 * Sets up the world map scene and closes its screen on leaving. Loading reads the opened places,
 * stands the token on a marker, starts the music, opens the input screen and applies the settings,
 * then reports that the scene may start. The place name in EventUtility is shared with the token,
 * which looks up its marker by it.
 */
#include "world/map/WorldMapSceneScript.h"

#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/audio/FxManager.h"
#include "core/audio/MusicManager.h"
#include "core/resources/DynamicBatchUtility.h"
#include "platform/objects/World.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"
#include "world/map/LocalPointControl.h"
#include "world/map/PlayerPointControl.h"
#include "world/map/WorldMapInputBase.h"

namespace tumble {

namespace {

// The first place is open to every character.
void OpenFirstPlace()
{
    PlayerDataManager::Instance().SetWorldMapPoint(eWORLD_LOCAL::LandOfResistance, 1);
}

} // namespace

// The markers ask whether they are open before the scene's loading has begun.
void WorldMapSceneScript::OnCreate()
{
    OpenFirstPlace();
}

Routine WorldMapSceneScript::DoSceneDataLoading(VoidType aSceneLoadingIsDoneLetsStart)
{
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    lSave.LoadMapPoint();
    // Repeated after LoadMapPoint, so that the first place is open whatever the slot's data says.
    OpenFirstPlace();
    BatchSun();
    PlaceToken();

    CommonGameEngine::Instance().mGameState = eGAME_STATE::WORLD;
    FxManager::Instance().SetVolume(1);
    MusicManager::Instance().SetVolume(0.8F);
    MusicManager::Instance().BGMPlay("Game/Sound/music/WorldMap");
    UiObjectUtility& lUi = UiObjectUtility::Instance();
    lUi.mWorldMapInputBase = lUi.OpenUI<WorldMapInputBase>("WorldMap/WorldMapInputBase", false);
    lSave.LoadSettings();
    lSave.ApplySettings();

    // Lets the current frame finish with the token and the screen in place before the start is
    // reported.
    co_await EndOfFrame{};
    aSceneLoadingIsDoneLetsStart();
}

void WorldMapSceneScript::PlaceToken()
{
    std::string& lPlace = EventUtility::Instance().mLastLocalPointName;
    if (!GetPart<LocalPointControl>(World::Find(lPlace))) {
        // lPlace is a reference, so the fallback also replaces the shared name and the token's
        // first frame finds the same marker. It covers an empty name and one whose entity is no
        // marker.
        lPlace = GlobalStatic::WORLD_MAP_START_POINT;
    }
    m_PlayerPoint = DynamicBatchUtility::Instance().BatchingResource(
        "Game/Gui/Prefabs/WorldMap/PlayerPointObject", World::Find(lPlace)->GetPosition(), "PlayerPointObject");
    CommonObjectUtility::Instance().InitWorldMapPlayerPointObject();
    m_PlayerPoint->GetComponent<PlayerPointControl>()->SetState(eOBJECT_STATE::NONE);
}

void WorldMapSceneScript::OnUpdate()
{
    BaseSceneScript::OnUpdate();
    PollFade();
}

void WorldMapSceneScript::SceneInputUpdate()
{
    if (m_PlayerPoint) {
        m_PlayerPoint->GetComponent<PlayerPointControl>()->PlayerPointUpdate();
    }
}

void WorldMapSceneScript::OnSceneExit()
{
    // Null once the screen has already closed, as its OnExit clears the reference.
    if (const Ref<WorldMapInputBase> lScreen = UiObjectUtility::Instance().mWorldMapInputBase) {
        lScreen->Pop(false);
    }
}

} // namespace tumble
