/*
 * Drives one alpha value between clear and opaque, and hangs moves, flashes, input and the loading
 * caption on it. A request sets a mode and a direction; OnFrame then moves the alpha, derives the
 * state from it, switches input and redraws. ReserveMoveEventUpdate, polled from outside, acts
 * once the panel is opaque and still directed outwards: it warps the player, loads a scene or lets
 * a flash fade away. Mode and direction are shared by all requests, so a newer move replaces an
 * older one, while a flash gives way to a waiting move.
 */
#include "world/scenes/FadeEventObject.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "core/resources/ResourceLoader.h"
#include "data/ConstStringsManager.h"
#include "platform/audio/SoundClip.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/UIManager.h"
#include "ui/UiObjectUtility.h"
#include "ui/input/GlobalKeyControl.h"

namespace tumble {

namespace {

Color ColorOf(eFADE_MODE aMode)
{
    switch (aMode) {
    case eFADE_MODE::CAMP_FIRE:
    case eFADE_MODE::LEVEL_UP:
        return colors::kWhite;
    case eFADE_MODE::CRITICAL_ATTACK:
        return colors::kRed;
    default:
        return colors::kBlack;
    }
}

} // namespace

void FadeEventObject::Describe(TypeBuilder<FadeEventObject>& aType)
{
    aType.Field("mFadeTexture", &FadeEventObject::mFadeTexture)
        .Field("mLoadingCaptionText", &FadeEventObject::mLoadingCaptionText)
        .Field("m_fFadeSpeed", &FadeEventObject::m_fFadeSpeed);
}

void FadeEventObject::MoveSceneWithFade(std::string_view aMovingScene)
{
    // The panel outlives scenes, and m_bSceneLoadingStart stays true after a load. Without this
    // reset LoadingDataAndScene would not start a second one.
    LoadingValueReset();
    m_strReservedSceneName = aMovingScene;
    m_eFadeMode = eFADE_MODE::SCENE_MOVE;
    m_nFadeDir = eFADE_DIR::FADE_DIR_OUT;
}

void FadeEventObject::MovePosWithFade(Vec3 aPos, bool aWarpInSide)
{
    m_vReservedPos = aPos;
    m_bWarpInside = aWarpInSide;
    m_strReservedSceneName.clear();
    m_eFadeMode = eFADE_MODE::POINT_MOVE;
    m_nFadeDir = eFADE_DIR::FADE_DIR_OUT;
}

// The roar goes with the flash, and a flash that would spoil a waiting move is left out.
void FadeEventObject::CampFireWithFade()
{
    if (Flash(eFADE_MODE::CAMP_FIRE)) {
        FxManager::Instance().FxPlay(eFX_SOUND_CLIP::BURNING);
    }
}

void FadeEventObject::LevelUpFade()
{
    Flash(eFADE_MODE::LEVEL_UP);
    // Unlike the camp fire's, this sound plays even when the flash is left out.
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::BEAMATTACK);
}

void FadeEventObject::CriticalAttackFade()
{
    Flash(eFADE_MODE::CRITICAL_ATTACK);
}

bool FadeEventObject::Flash(eFADE_MODE aMode)
{
    // It would take the place of the move that is waiting for the panel.
    if (IsMoveReserved()) {
        return false;
    }
    m_eFadeMode = aMode;
    // A flash skips the fade out and starts opaque. Directed outwards, it counts as a due event,
    // so the next poll after OnFrame finds neither kind of move and turns it to fade in. At the
    // default speed of 0.5 it is gone after 2 seconds of game time.
    m_fAlpha = 1;
    m_nFadeDir = eFADE_DIR::FADE_DIR_OUT;
    return true;
}

bool FadeEventObject::IsFlashing() const
{
    using enum eFADE_MODE;
    // The mode stays set after the flash has faded, so the alpha has to be tested as well.
    return m_fAlpha > 0 && (m_eFadeMode == CAMP_FIRE || m_eFadeMode == LEVEL_UP || m_eFadeMode == CRITICAL_ATTACK);
}

float FadeEventObject::BeginFade(eFADE_DIR aDirection)
{
    m_nFadeDir = aDirection;
    return m_fFadeSpeed;
}

void FadeEventObject::LoadingValueReset()
{
    m_bSceneLoadingStart = false;
    m_bDataLoadingStart = false;
    m_strSceneLoadingMessage.clear();
}

bool FadeEventObject::IsReservedMoveEvent() const
{
    return m_eFadeState == eFADE_STATE::END_OUT && m_nFadeDir == eFADE_DIR::FADE_DIR_OUT;
}

void FadeEventObject::OnFrame()
{
    m_fAlpha = Clamp01(m_fAlpha + m_fFadeSpeed * GetSignedElapsed());
    // Exact comparison works because Clamp01 yields exactly 0 or 1 at the ends. At a speed of 0.5,
    // a frame of 0.1 seconds takes an alpha of 0.98 to 1.03, which is cut to 1 and gives END_OUT.
    m_eFadeState = m_fAlpha == 0 ? eFADE_STATE::END_IN : m_fAlpha == 1 ? eFADE_STATE::END_OUT : eFADE_STATE::FADING;
    SwitchInput();
    Redraw();
}

bool FadeEventObject::IsMoveReserved() const
{
    return m_nFadeDir == eFADE_DIR::FADE_DIR_OUT &&
           (m_eFadeMode == eFADE_MODE::SCENE_MOVE || m_eFadeMode == eFADE_MODE::POINT_MOVE);
}

// A screen that freezes time in the middle of a fade could never be closed, since the fade keeps its input off. The
// fade then goes on in real time, except that a move backs off and waits for the screen, as it does for the journal.
float FadeEventObject::GetSignedElapsed() const
{
    const bool lStuck = m_fAlpha > 0 && Time::GetScale() == 0 && UiObjectUtility::Instance().IsGameUiOn();
    // A move caught at 0.4 runs back to 0, where input comes on and the screen can be closed. The
    // direction is still outwards, so the fade out begins again once game time runs. A move that
    // is already opaque is not turned back.
    if (lStuck && IsMoveReserved() && m_fAlpha < 1) {
        return -Time::RealDelta();
    }
    // The direction's enum value is the sign: -1 lowers the alpha and 1 raises it.
    return float(m_nFadeDir) * (lStuck ? Time::RealDelta() : Time::Delta());
}

void FadeEventObject::SwitchInput() const
{
    GlobalKeyControl& lKeys = GlobalKeyControl::Instance();
    const bool lClear = m_fAlpha == 0;
    // This runs each frame, so the controls are switched only when their state differs from the
    // one wanted.
    if (lKeys.m_GlobalControls && lKeys.m_GlobalControls->Player().enabled() != lClear) {
        lClear ? lKeys.OnEnable() : lKeys.OnDisable();
    }
}

void FadeEventObject::Redraw() const
{
    if (mLoadingCaptionText) {
        mLoadingCaptionText->SetText(m_eFadeState == eFADE_STATE::END_OUT ? m_strSceneLoadingMessage : "");
    }
    if (mFadeTexture) {
        mFadeTexture->SetColor(ColorOf(m_eFadeMode).WithAlpha(m_fAlpha));
    }
    // Screens added later under the same parent would otherwise stand after the panel in the
    // order.
    if (!GlobalStatic::IsLastSibling(GetEntity())) {
        GetEntity().MoveToLastSibling();
    }
}

bool FadeEventObject::ReserveMoveEventUpdate()
{
    if (!IsReservedMoveEvent()) {
        return false;
    }
    if (m_eFadeMode == eFADE_MODE::POINT_MOVE) {
        WarpPlayer();
    } else if (m_eFadeMode != eFADE_MODE::SCENE_MOVE) {
        BeginFade(eFADE_DIR::FADE_DIR_IN);
    } else if (m_strReservedSceneName.empty()) {
        LogManager::PushString(" is empty.", eLogType::Warning);
    } else {
        // The panel stays opaque during the load, so this is reached again on later polls. The two
        // loading flags keep it from starting the load anew.
        LoadingDataAndScene(m_strReservedSceneName);
    }
    return true;
}

void FadeEventObject::WarpPlayer()
{
    if (const Ref<Entity> lSky = GraphicsUtility::Instance().mBgBaseLayer) {
        lSky->SetActive(!m_bWarpInside);
    }
    if (const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase()) {
        lPlayer->WarpPoint(m_vReservedPos);
    }
    // Turning the direction also ends the event. Otherwise the next poll would warp the player
    // again.
    BeginFade(eFADE_DIR::FADE_DIR_IN);
}

void FadeEventObject::AnyKeyFadeOutUpdate(std::string_view aMovingSceneName)
{
    // The key is needed only to start the fade. Later calls find the panel opaque and start the
    // load without one.
    if (Input::HasFingerJustLanded() || Input::IsAnyKeyHeld()) {
        LoadingValueReset();
        BeginFade(eFADE_DIR::FADE_DIR_OUT);
    }
    if (IsReservedMoveEvent()) {
        LoadingDataAndScene(aMovingSceneName);
    }
}

void FadeEventObject::LoadingDataAndScene(std::string_view aMovingSceneName)
{
    // On the first call the array is empty, and LoadGameData is started. That fills it with null
    // entries at once, so a later poll takes the upper branch and the scene's load can start while
    // the clips are still coming in.
    if (!FxManager::Instance().m_ArrayFxAudioClips.empty()) {
        m_bDataLoadingStart = true;
    } else if (!m_bDataLoadingStart) {
        StartRoutine(LoadGameData(false));
    }
    if (m_bDataLoadingStart && !m_bSceneLoadingStart) {
        // The routine gets its own string, since it runs on over later frames and a view's text
        // might not last that long.
        StartRoutine(LoadScene(std::string(aMovingSceneName)));
    }
}

// One sound effect a frame, beside the scene's load and on into the new scene.
Routine FadeEventObject::LoadGameData(bool /*aAssetBundle*/)
{
    // Full size from the start, so each clip can be stored by its index. An entry is null until
    // its turn comes.
    FxManager::Instance().m_ArrayFxAudioClips.assign(FxManager::kClipCount, nullptr);
    for (int i = 0; i < FxManager::kClipCount; ++i) {
        const std::string lPath = FxManager::GetClipPath(static_cast<eFX_SOUND_CLIP>(i));
        FxManager::Instance().m_ArrayFxAudioClips.at(i) = ResourceLoader::Instance().LoadFromAsset<SoundClip>(lPath);
        co_await NextFrame{};
    }
    m_bDataLoadingStart = true;
}

Routine FadeEventObject::LoadScene(std::string aLoadingScene)
{
    m_bSceneLoadingStart = true;
    // A screen that slipped open as the fade began belongs to the scene that is going.
    if (UIManager& lScreens = UIManager::Instance(); lScreens.GetLastUIBase() || lScreens.IsOpening()) {
        lScreens.Clear(false);
        UiObjectUtility::Instance().OnUiExitEnd();
    }
    m_Async = Scenes::LoadAsync(aLoadingScene);
    while (!m_Async->done) {
        m_strSceneLoadingMessage = Format(ConstString("GAME_LOADING"), GetProgressString(Random::Range(0, 6)));
        co_await NextFrame{};
    }
}

std::string FadeEventObject::GetProgressString(int aProgressRate)
{
    constexpr std::string_view kSpinner = "|/-'|";
    // Index 2 gives "-". An index past the end, such as 5, which the caller's range can yield,
    // keeps the previous character.
    if (aProgressRate >= 0 && aProgressRate < std::ssize(kSpinner)) {
        m_strProgressString = kSpinner[aProgressRate];
    }
    return m_strProgressString;
}

} // namespace tumble
