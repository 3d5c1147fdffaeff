/*
 * Builds a playable field and then runs it. Creation finds the start point and the spawn areas,
 * which the loading routine needs when it builds the field and places the player and the reborn.
 * Once loading is reported done, SetUp switches the people off and holds the event system back.
 * OnUpdate follows the fade, releases the event system once the field has faded in, and on each
 * update switches people on or off by the camera's view.
 */
#include "world/scenes/BaseFieldSceneScript.h"

#include "actors/people/NpcPlayerLoader.h"
#include "actors/player/PlayerBase.h"
#include "actors/sensors/SpawnArea.h"
#include "combat/ball/BallObject.h"
#include "combat/ball/MainControlUI.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "core/resources/DynamicBatchUtility.h"
#include "core/resources/ObjectPooler.h"
#include "core/resources/ResourceLoader.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/content/Template.h"
#include "platform/graphics/TileMap.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/World.h"
#include "save/PlayerDataManager.h"
#include "services/AdmobUtility.h"
#include "ui/UiObjectUtility.h"
#include "ui/input/GlobalKeyControl.h"
#include "world/camera/CameraUtility.h"
#include "world/events/EventUtility.h"
#include "world/events/WayPointCampObject.h"
#include "world/scenes/FadeEventObject.h"
#include "world/scenes/FieldHud.h"

namespace tumble {

namespace {

constexpr const char* kRebornPerson = "Game/Objects/npc/Generals/HumanTypes/NpcPlayer_Human";
constexpr const char* kRebornMonster = "Game/Objects/npc/Generals/HumanTypes/NpcInfestedHumanTypeLoaderBase";
// Added to a record's position: the first reborn is 10000 and the third 10002.
constexpr int kFirstRebornNumber = 10000;

// Way-point keys and the names of camps both end in the camp's number.
int CampNumberOf(std::string_view aName)
{
    // Only the last character counts, so camps can be told apart from 0 to 9, and a name that ends
    // in "12" gives 2. An empty name, or an ending that is no number, gives 0.
    return aName.empty() ? 0 : ParseInt(aName.substr(aName.size() - 1)).value_or(0);
}

void EnterAtLastWayPoint()
{
    const std::string lKey = PlayerDataManager::Instance().LoadLastWayPoint();
    if (lKey == GlobalStatic::SAVE_KEYWORD_NOT_SET_LAST_WAY_POINT) {
        // A key is a scene's name followed by the camp's digit: "Field3" warps to camp 3 if the
        // active scene is "Field". A key of another scene, or an empty one, leaves the player at
        // the start point.
        LogManager::PushString("Enter From WorldMap.", eLogType::Special);
    } else if (!lKey.empty() && lKey.substr(0, lKey.size() - 1) == Scenes::GetActiveName()) {
        BaseFieldSceneScript::WarpWayPoint(CampNumberOf(lKey));
    }
}

void SortAsEffect(const Entity& aObject)
{
    for (const Ref<View>& lView : aObject.GetComponents<View>()) {
        lView->SetSortingLayer(GlobalStatic::SORTING_LAYER_PARTICLE_EFFECT);
    }
}

} // namespace

void BaseFieldSceneScript::InitializeSceneAwakeTime()
{
    CommonGameEngine::Instance().mGameState = eGAME_STATE::INGAME;
    LogManager::SetShow(false);
    // The scene must hold the start point numbered 0. InitPlayerObject puts the player there.
    m_StartPoint = World::Find(std::string(GlobalStatic::START_POINT_NAME) + "0")->GetPosition();
    GraphicsUtility::Instance().mMainBatchedDirLignt = BatchSun();
    FieldHud::PlaceMainControl();
    m_SpawnArea = World::FindAll<SpawnArea>();
}

Routine BaseFieldSceneScript::DoSceneDataLoading(VoidType aSceneLoadingIsDoneLetsStart)
{
    BuildField();
    co_await EndOfFrame{};
    aSceneLoadingIsDoneLetsStart();
    if (const Ref<Entity> lButton = UiObjectUtility::Instance().mStatUpButton) {
        // The button shows only while there are points left to spend.
        lButton->SetActive(PlayerDataManager::Instance().GetStatUpValue() > 0);
    }
}

void BaseFieldSceneScript::BuildField()
{
    ObjectPooler::Instance().SetPrefabs();
    CameraUtility::Instance().m_bCameraWorkStop = false;
    CameraUtility::Instance().SetCameraSpeed(100);
    GraphicsUtility::Instance().SetGameRenderTexture();
    UiObjectUtility::Instance().SetGamePadAnalogStick(false);
    FxManager::Instance().SetVolume(1);
    SetBackGround();
    UiObjectUtility::Instance().SetHandIcon();
    EffectsSorting();
    m_GamePad = World::Find(GlobalStatic::UI_GAMEPAD_BUTTONS_NAME);
    if (m_GamePad) {
        m_GamePad->SetActive(true);
    }
    // The camps must have their numbers before the last way point is entered, since WarpWayPoint
    // looks for its camp by m_nCampIndex.
    InitWayPoints();
    EnterAtLastWayPoint();
    PlayerDataManager::Instance().ApplySettings();
    FieldHud::PlaceAll();
    InitPlayerObject();
}

void BaseFieldSceneScript::SetBackGround()
{
    m_BgBaseLayerObject = BatchSky("BgBaseLayer", "SkyBase", {"PinkSkyBase", "Mountain", "Stars", "Cloud"});
}

void BaseFieldSceneScript::EffectsSorting()
{
    for (const Ref<Entity>& lEffect : World::FindAllWithTag("Effect")) {
        SortAsEffect(*lEffect);
        // Children are sorted along with their effect, so that its parts do not end up on
        // different layers.
        for (const Entity* lChild : lEffect->GetChildren()) {
            SortAsEffect(*lChild);
        }
    }
}

void BaseFieldSceneScript::InitWayPoints()
{
    for (const Ref<Entity>& lObject : World::FindAllWithTag(GlobalStatic::UI_TAG_WAY_POINT)) {
        WayPointCampObject& lCamp = *lObject->GetComponent<WayPointCampObject>();
        lCamp.m_nCampIndex = CampNumberOf(lObject->GetName());
        lCamp.m_strMapName = Scenes::GetActiveName();
        const eCAMP_STATE lState = PlayerDataManager::Instance().LoadWayPoint(lCamp.m_strMapName, lCamp.m_nCampIndex);
        // The fire is set either way, so a camp that the save does not hold as burning goes dark
        // even if the scene has it lit.
        lObject->FindChild(GlobalStatic::CAMP_FIRE_OBJECT_STRING)->SetActive(lState == eCAMP_STATE::Burn);
    }
}

void BaseFieldSceneScript::WarpWayPoint(int aIndex)
{
    // The goal that remains when no camp has the number.
    Vec3 lGoal(1, 1, 1);
    for (const Ref<Entity>& lObject : World::FindAllWithTag(GlobalStatic::UI_TAG_WAY_POINT)) {
        if (lObject->GetComponent<WayPointCampObject>()->m_nCampIndex == aIndex) {
            // Used last, a lit camp is where the game continues.
            PlayerDataManager& lSave = PlayerDataManager::Instance();
            if (lSave.LoadWayPoint(Scenes::GetActiveName(), aIndex) == eCAMP_STATE::Burn) {
                lSave.SaveWayPoint(Scenes::GetActiveName(), aIndex);
            }
            // The name and number are joined in the form that EnterAtLastWayPoint takes apart, so
            // the two must change together.
            PlayerDataManager::Instance().SaveLastWayPoint(Scenes::GetActiveName() + ToText(aIndex));
            // Two units above the camp's own position.
            lGoal = lObject->GetPosition() + Vec3(0, 2, 0);
            break;
        }
    }
    EventUtility::Instance().mCurrentFadeEventObject->MovePosWithFade(lGoal, false);
}

void BaseFieldSceneScript::InitPlayerObject()
{
    m_PlayerGameObject = DynamicBatchUtility::Instance().BatchingResource(
        "Game/Objects/Player/PlayerAssemble", m_StartPoint, GlobalStatic::TAG_PLAYER_OBJECT_NAME);
    // The negative x mirrors the player sideways.
    m_PlayerGameObject->SetLocalScale(GlobalStatic::DEFAULT_GAME_GRAPHICS_SCALE * Vec3(-1, 1, 1));

    const Ref<PlayerBase> lPlayer = m_PlayerGameObject->GetComponent<PlayerBase>();
    // The input, the shared lookup, the events and the camera each keep their own link to the
    // player, so a new player object has to be given to all of them.
    GlobalKeyControl::Instance().SetPlayerbase(lPlayer);
    CommonObjectUtility::Instance().SetPlayerBase(lPlayer);
    EventUtility::Instance().mCurrentBallObject = m_PlayerGameObject->GetComponent<BallObject>();
    GraphicsUtility::Instance().mBallObjectPointLight = m_PlayerGameObject->FindChild("Light");
    CameraUtility::Instance().m_DestCameraTarget = m_PlayerGameObject;

    m_RealTimeSpwanObject.clear();
    for (const std::shared_ptr<LibraryData>& lRecord : CommonObjectUtility::Instance().mRealTimeSpwanObjectData) {
        // The size before the push is the record's position, so the numbers run on without gaps
        // from 0.
        m_RealTimeSpwanObject.push_back(SpawnReborn(lRecord, int(m_RealTimeSpwanObject.size())));
    }
}

Ref<Entity> BaseFieldSceneScript::SpawnReborn(const std::shared_ptr<LibraryData>& aRecord, int aPosition) const
{
    Vec3 lAt(0, 0, 0);
    // The search does not stop at a match, so the last area of the right type decides. With none,
    // the person appears at the origin.
    for (const Ref<SpawnArea>& lArea : m_SpawnArea) {
        if (lArea->mSpawnAreaType == aRecord->GetSpawnZone()) {
            lAt = lArea->GetStartingPos();
        }
    }

    // The loader reads the kind of person and its row of the people table from the name.
    const bool lWicked = aRecord->mResultMoral < 0;
    // A record in position 2 with a moral of -1 is named "InfestedCitizen_Reborn:", its spawn
    // string and "(10002)". A moral of exactly 0 still makes an ordinary person.
    const std::string lName = Format("{0}:{1} ({2})", lWicked ? "InfestedCitizen_Reborn" : "NpcPlayer_Reborn",
                                     aRecord->GetSpawnObjectString(), kFirstRebornNumber + aPosition);
    const Ref<Entity> lPerson =
        DynamicBatchUtility::Instance().BatchingResource(lWicked ? kRebornMonster : kRebornPerson, lAt, lName);
    lPerson->GetComponent<NpcPlayerLoader>()->mLibraryData = aRecord;
    return lPerson;
}

void BaseFieldSceneScript::OnSceneLoadingIsDoneLetsStart()
{
    BaseSceneScript::OnSceneLoadingIsDoneLetsStart();
    SetUp();
}

void BaseFieldSceneScript::SetUp()
{
    // The list is filled once, here. People who are added to the field later are not in it, and
    // SwitchPeopleByView leaves them alone.
    mNpcs = World::FindAllWithTag(GlobalStatic::TAG_NPC_OBJECT_NAME);
    for (const Ref<Entity>& lPerson : mNpcs) {
        // All begin switched off, and the next update switches on those in view.
        lPerson->SetActive(false);
    }
    OpenTutorial();
    mMainTileMap = GetPart<TileMap>(World::Find(GlobalStatic::SCENE_MAIN_MAP_TITLE));

    CommonGameEngine::Instance().mGameShotState = eSHOT_STATE::BEFORE_SHOT;
    UiObjectUtility::Instance().SetUIshow(true);
    if (const Ref<MainControlUI> lControl = UiObjectUtility::Instance().GetMainUIControl()) {
        lControl->OnChangeValue();
    }

    AdmobUtility& lAdverts = AdmobUtility::Instance();
    lAdverts.ToggleBannerAD(false);
    // A default time counts as not yet loaded, so a time that is already set is not read again.
    if (lAdverts.mLastStartTime == DateTime{}) {
        lAdverts.LoadLastADPlayTime();
    }
    // Held back until OnStartAfterFadeIn switches it on again.
    GlobalKeyControl::Instance().SetEventSystem(false);
}

void BaseFieldSceneScript::OpenTutorial()
{
    // The help button is placed only while the save does not have the tutorial marked as open.
    if (!PlayerDataManager::Instance().GetCurrentSaveData().mIsTutorialOpen) {
        FieldHud::PlaceHelpButton();
    }
}

void BaseFieldSceneScript::OnUpdate()
{
    BaseSceneScript::OnUpdate();
    PollFade();
    if (!m_bStartAfterFadeIn && HasFadedIn()) {
        // Set before the call, so that the start runs once for this script however many updates
        // follow.
        m_bStartAfterFadeIn = true;
        OnStartAfterFadeIn();
    }
    FieldHud::SwitchItemButtons();
    SwitchPeopleByView();
}

void BaseFieldSceneScript::OnStartAfterFadeIn()
{
    GlobalKeyControl::Instance().SetEventSystem(true);
    const std::string lSaying = ConstString(Format("WiseSaying_{0}", Random::Range(0, 10)));
    UiObjectUtility::Instance().OpenNoticeMessage(colors::kWhite, 40, lSaying, Vec2(0, -150), nullptr, {100, 200, 100},
                                                  eEVENT::NONE, {}, true);
}

void BaseFieldSceneScript::SwitchPeopleByView() const
{
    const CameraUtility& lCamera = CameraUtility::Instance();
    for (const Ref<Entity>& lPerson : mNpcs) {
        // An entry can be empty, and the list keeps it, so it is passed over on each update.
        if (!lPerson) {
            continue;
        }
        const bool lNear =
            lCamera.IsInCameraView(lPerson->GetPosition(), GlobalStatic::CONST_IN_CAMERA_VIEW_SIZE_MODIFY);
        // SetActive is called only on a change, not on every update for every person.
        if (lPerson->IsActiveSelf() != lNear) {
            lPerson->SetActive(lNear);
        }
    }
}

void BaseFieldSceneScript::SceneInputUpdate()
{
    // Without a player there is nobody to take the input, and the update does nothing.
    if (const Ref<PlayerBase> lPlayer = GetPart<PlayerBase>(m_PlayerGameObject)) {
        lPlayer->InputUpdate();
    }
}

void BaseFieldSceneScript::SetModifyingTitle(Vec2 aWorldpoint, int aTileID)
{
    // The point is brought into the map's own space first, so a map that is moved, turned or
    // scaled still finds the right cell.
    const Vec2 lCell =
        mMainTileMap->GetEntity().GetWorldMatrix().Inverse().Point(aWorldpoint) / mMainTileMap->GetCellSize();
    // Rounding goes down and not toward zero: with cells of size 2, a local x of -1 gives -0.5 and
    // so cell -1. Truncation alone would put it into cell 0, together with the points from 0 to 2.
    mMainTileMap->SetTile(TruncateToInt(std::floor(lCell.x)), TruncateToInt(std::floor(lCell.y)), aTileID);
}

} // namespace tumble
