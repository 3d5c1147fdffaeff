/*
 * Moves the token between neighbouring markers of the world map and takes it into a place. A tap
 * or a direction request selects a neighbour and draws a line to it; a press then starts the walk,
 * which runs in physics steps until StopDestination makes the goal the current marker. With
 * nothing selected, a press asks about entering instead. The current marker must be known before
 * input is acted on, and its m_LaserHit holds the goal from selection to arrival or cancelling.
 */
#include "world/map/PlayerPointControl.h"

#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "core/audio/MusicManager.h"
#include "data/ConstStringsManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/LineView.h"
#include "platform/input/Input.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "ui/UIManager.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"
#include "world/map/LocalPointControl.h"
#include "world/map/WorldMapInputBase.h"
#include "world/rules/Prompts.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

namespace {

constexpr float kScale = GlobalStatic::WORLD_MAP_PLAYER_POINT_SCALE;
// In world units. The walk ends within this distance, and the token is not moved the rest of the
// way.
constexpr float kArrivalDistance = 0.02F;

void LabelTravelButton(std::string_view aKey)
{
    const Ref<WorldMapInputBase> lScreen = UiObjectUtility::Instance().mWorldMapInputBase;
    if (lScreen && lScreen->m_TravleButtonText) {
        lScreen->m_TravleButtonText->SetText(ConstString(aKey));
    } else {
        LogManager::PushString("m_TravelOrEnterButtonText is null!", eLogType::Warning);
    }
}

// Says why a place that was chosen cannot be gone to. A new word takes the place of the last one.
void TellWhyNotThere(std::string_view aKey)
{
    static Ref<Entity> sLastWord;
    if (sLastWord) {
        sLastWord->Destroy();
    }
    sLastWord = UiObjectUtility::Instance().OpenNoticeMessage(colors::kWhite, 26, ConstString(aKey), Vec2(0, -60),
                                                              nullptr, {25, 100, 25}, eEVENT::NONE, {}, false);
}

// Turns the finger's canvas position into a fraction of the view and then into a world point.
// Canvas y grows downwards and world y upwards, hence the subtraction: a finger at y 0 gives 1,
// the top edge of the view. Markers without a collider cannot be hit, and where two overlap the
// first found wins.
Ref<LocalPointControl> MarkerUnderFinger(Vec2 aFinger)
{
    const Rect lView = Camera::FindMain()->GetViewArea();
    const Vec2 lFraction(aFinger.x / UiCanvas::kArea.w, 1 - aFinger.y / UiCanvas::kArea.h);
    for (const Ref<LocalPointControl>& lMarker : World::FindAll<LocalPointControl>()) {
        const Ref<Collider> lArea = lMarker->GetComponent<Collider>();
        if (lArea && lArea->GetBounds().Contains(lView.Min() + lView.Size() * lFraction)) {
            return lMarker;
        }
    }
    return {};
}

} // namespace

void PlayerPointControl::Describe(TypeBuilder<PlayerPointControl>& aType)
{
    aType.Base<CharacterObject>()
        .Field("mMapMoveSpeed", &PlayerPointControl::mMapMoveSpeed)
        .Field("mDestinationLineRender", &PlayerPointControl::mDestinationLineRender);
}

void PlayerPointControl::OnFirstFrame()
{
    CharacterObject::OnFirstFrame();
    if (mDestinationLineRender) {
        StyleMapLine(*mDestinationLineRender, 0.05F, {1, 0.3F, 0.3F, 0.3F}, {0.5F, 0.1F, 0.1F, 0.3F});
    } else {
        LogManager::PushString("Need a LineRender!", eLogType::Error);
    }
    if (const Ref<Body> lBody = GetComponent<Body>()) {
        lBody->SetKind(BodyKind::KINEMATIC);
    }

    const std::string& lPlace = EventUtility::Instance().mLastLocalPointName;
    mNowLocalPointControl =
        GetPart<LocalPointControl>(World::Find(lPlace.empty() ? GlobalStatic::WORLD_MAP_START_POINT : lPlace));
    GetEntity().SetLocalScale(Vec3(-kScale, kScale, 1));
    DressFromSave();
    // Comes after the marker is found, because it writes that marker's place name and puts the
    // token in its resting state.
    StopDestination();
}

void PlayerPointControl::OnFrame()
{
    // Taps come first, so a press in the same frame already acts on the place just tapped.
    TouchAndMouseInputUpdate();
    WorldMapActionUpdate();
}

bool PlayerPointControl::TakesInput() const
{
    return mNowLocalPointControl && !mIsMoveToDest && !EventUtility::Instance().mCurrentFadeEventObject->IsFading();
}

void PlayerPointControl::TouchAndMouseInputUpdate()
{
    // A tap on a popup is not meant for the map beneath it.
    if (!TakesInput() || !UIManager::Instance().GetLastUIBase().As<WorldMapInputBase>()) {
        return;
    }
    const auto lTouch = std::ranges::find(Input::GetEvents(), InputEvent::Kind::FingerDown, &InputEvent::kind);
    const auto lMarker = lTouch == Input::GetEvents().end() ? nullptr : MarkerUnderFinger(lTouch->position);
    if (!lMarker) {
        return;
    }
    LogManager::PushString("World Map Hit : " + lMarker->GetEntity().GetName());
    // The token's own marker is let through too, since SetDestinationLine takes choosing it as a
    // cancel.
    if (lMarker == mNowLocalPointControl || mNowLocalPointControl->IsContainDirPointList(lMarker->m_strSceneName)) {
        SetDestination(lMarker);
    } else {
        TellWhyNotThere("WorldMapNoRoad");
    }
}

void PlayerPointControl::WorldMapActionUpdate()
{
    // Returning before the flags are read is what keeps requests made during a walk alive until
    // arrival.
    if (!TakesInput()) {
        return;
    }
    const std::array lRequests{&mIsDoUpLine, &mIsDoDownLine, &mIsDoLeftLine, &mIsDoRightLine};
    for (std::size_t i = 0; i < lRequests.size(); ++i) {
        // Index i is also the direction in GetNeighbours, from up at 0 to right at 3. One request
        // is used up per frame: with up and left both set, up is handled now and left stays set
        // for a later frame.
        if (std::exchange(*lRequests[i], false)) {
            SetMovePoint(mNowLocalPointControl->GetNeighbours()[i]);
            break;
        }
    }

    if (std::exchange(m_bDoPress, false)) {
        mSelectedLocalPointControl ? GotoDestination() : QuestionEnterLocalPlace();
    } else if (std::exchange(m_bDoCancel, false)) {
        LineCancel();
    }
}

// An absent neighbour is ignored without a word and a closed one gets a notice; in both cases an
// earlier selection stays.
void PlayerPointControl::SetMovePoint(Ref<LocalPointControl> aPoint)
{
    if (aPoint && aPoint->m_bCanMove) {
        mSelectedLocalPointControl = aPoint;
        SetDestinationLine();
    } else if (aPoint) {
        TellWhyNotThere("WorldMapNotOpen");
    }
}

void PlayerPointControl::SetDestinationLine()
{
    if (mSelectedLocalPointControl == mNowLocalPointControl) {
        LineCancel();
    } else if (mSelectedLocalPointControl) {
        // Stored on the marker being left, where GotoDestination and WorldmapPosUpdate read the
        // goal.
        mNowLocalPointControl->m_LaserHit = mSelectedLocalPointControl->GetEntity();
        LabelTravelButton("GO");
        DrawLineTo(mSelectedLocalPointControl->GetEntity().GetPosition());
    }
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::UI_CURSOR_MOVE);
}

void PlayerPointControl::DrawLineTo(Vec2 aEnd) const
{
    if (mDestinationLineRender) {
        mDestinationLineRender->points = {GetEntity().GetPosition(), aEnd};
    }
}

void PlayerPointControl::LineCancel()
{
    // Must be cleared first: StopDestination takes a remaining selection for an arrival and would
    // make it the current marker.
    mSelectedLocalPointControl = nullptr;
    StopDestination();
}

// Needs a selection made through SetDestinationLine, since it dereferences m_LaserHit. The
// direction has length 1, so a goal 3 to the right and 4 up gives (0.6, 0.8), but the walk uses
// just the sign of its x, for facing.
void PlayerPointControl::GotoDestination()
{
    mIsMoveToDest = true;
    mNormlizedDestDir =
        Vec3(Normalized(mNowLocalPointControl->m_LaserHit->GetPosition() - GetEntity().GetPosition()), 0);
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::UI_BUTTON_OK);
    SetState(eOBJECT_STATE::RUN);
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_RUN, true);
}

void PlayerPointControl::WorldmapPosUpdate()
{
    if (!mIsMoveToDest || !mNowLocalPointControl) {
        return;
    }
    const Vec2 lHere = GetEntity().GetPosition();
    const Vec2 lGoal = mNowLocalPointControl->m_LaserHit->GetPosition();
    if (glm::distance(lHere, lGoal) <= kArrivalDistance) {
        StopDestination();
        return;
    }
    // A straight vertical walk has x 0 and keeps the facing it had.
    if (mNormlizedDestDir.x != 0) {
        GetEntity().SetLocalScale(Vec2(mNormlizedDestDir.x > 0 ? -kScale : kScale, kScale));
    }
    GetEntity().SetPosition(MoveTowards(lHere, lGoal, mMapMoveSpeed * Time::kPhysicsStep));
}

// Serves arrival, cancelling and the first frame alike. The old marker drops its goal before the
// selection replaces it, and the place text is written after that, so it names the new place.
void PlayerPointControl::StopDestination()
{
    mIsMoveToDest = false;
    if (mNowLocalPointControl) {
        mNowLocalPointControl->m_LaserHit = nullptr;
    }
    if (mSelectedLocalPointControl) {
        mNowLocalPointControl = std::exchange(mSelectedLocalPointControl, nullptr);
    }

    LabelTravelButton("ENTER");
    if (const Ref<UiText> lPlace = GetPart<UiText>(World::Find("mPlaceText")); lPlace && mNowLocalPointControl) {
        lPlace->SetText(ConstString("Place") + " : " + ConstString(mNowLocalPointControl->m_strSceneName));
    }
    // Start and end coincide, which shrinks the line to nothing.
    DrawLineTo(GetEntity().GetPosition());
    SetState(eOBJECT_STATE::NONE);
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_RUN, false);
}

// One lit camp is enough to offer the camp popup; the plain question is for a place with none.
void PlayerPointControl::QuestionEnterLocalPlace()
{
    const std::string& lPlace = mNowLocalPointControl->m_strSceneName;
    for (int lCamp = 0; lCamp < GlobalStatic::CONST_WAY_POINT_COUNT_MAX; ++lCamp) {
        if (PlayerDataManager::Instance().LoadWayPoint(lPlace, lCamp) == eCAMP_STATE::Burn) {
            UiObjectUtility::Instance().OpenWayPointPopupInWorldMap(lPlace);
            return;
        }
    }
    AskPlayer(ConstString("DoYouWantEnter"), eEVENT::ENTER_LOCAL_POINT);
}

void PlayerPointControl::EnterLocalPlace()
{
    EnterLocalPlace(GlobalStatic::SAVE_KEYWORD_NOT_SET_LAST_WAY_POINT);
}

void PlayerPointControl::EnterLocalPlace(const std::string& aWayPointKey)
{
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::UI_BUTTON_OK);
    MusicManager::Instance().BGMStop();
    const std::string& lPlace = mNowLocalPointControl->m_strSceneName;
    if (lPlace.empty()) {
        LogManager::PushString("SceneName is Not set!", eLogType::Warning);
        return;
    }
    PlayerDataManager::Instance().SaveLastWayPoint(aWayPointKey);
    // WorldMapSceneScript::PlaceToken reads this name to stand the token here when the map opens
    // again.
    EventUtility::Instance().mLastLocalPointName = lPlace;
    EventUtility::Instance().mCurrentFadeEventObject->MoveSceneWithFade(lPlace);
}

} // namespace tumble
