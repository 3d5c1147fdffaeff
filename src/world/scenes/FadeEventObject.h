#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class UiImage;
class UiText;
struct SceneLoad;

enum class eFADE_MODE { SCENE_MOVE, POINT_MOVE, CAMP_FIRE, LEVEL_UP, CRITICAL_ATTACK };
// END_IN is clear and END_OUT is opaque.
enum class eFADE_STATE { FADING, END_IN, END_OUT };
enum class eFADE_DIR { FADE_DIR_IN = -1, FADE_DIR_OUT = 1 };

// The full-screen panel behind which every scene change and warp happens, and which also makes the coloured
// flashes. It lives as long as the process, fades on game time and keeps all input off while it is not clear.
// A request only reserves a move; the scene script polls the panel, which carries the move out once it is opaque.
class FadeEventObject : public Component {
public:
    static void Describe(TypeBuilder<FadeEventObject>& aType);

    void MoveSceneWithFade(std::string_view aMovingScene);
    void MovePosWithFade(Vec3 aPos, bool aWarpInSide);
    void CampFireWithFade();
    void LevelUpFade();
    void CriticalAttackFade();
    // Answers the fade's speed.
    float BeginFade(eFADE_DIR aDirection);

    // Answers whether a move was due.
    bool ReserveMoveEventUpdate();
    // A scene change that starts at any touch or key.
    void AnyKeyFadeOutUpdate(std::string_view aMovingSceneName);

    bool IsFading() const { return m_eFadeState == eFADE_STATE::FADING; }
    // Whether a flash (a camp lit, a level gained, a critical blow) is on the screen, and so keeps input off.
    bool IsFlashing() const;
    bool IsFadeOutHold() const { return IsFading() && m_nFadeDir == eFADE_DIR::FADE_DIR_OUT; }
    bool IsReservedMoveEvent() const;
    eFADE_DIR GetFadeDir() const { return m_nFadeDir; }
    float GetAlpha() const { return m_fAlpha; }

    void LoadingDataAndScene(std::string_view aMovingSceneName);
    Routine LoadGameData(bool aAssetBundle);
    Routine LoadScene(std::string aLoadingScene);
    // One character of the caption's spinner.
    std::string GetProgressString(int aProgressRate);
    void SetSceneReserve(std::string_view aReserveScene) { m_strReservedSceneName = aReserveScene; }
    void LoadingValueReset();
    // The panel alone decides when input is on, so these two have nothing to do.
    void SetCanMove(bool /*aCanMove*/) {}
    void KeyInput() {}

    Ref<UiImage> mFadeTexture;
    Ref<UiText> mLoadingCaptionText;
    std::shared_ptr<SceneLoad> m_Async;
    eFADE_MODE m_eFadeMode = eFADE_MODE::SCENE_MOVE;
    eFADE_STATE m_eFadeState = eFADE_STATE::FADING;
    float m_fFadeSpeed = 0.5F;
    std::string m_strSceneLoadingMessage;
    std::string m_strProgressString = "-";

private:
    void OnFrame() override;
    // Answers whether the flash is shown.
    bool Flash(eFADE_MODE aMode);
    bool IsMoveReserved() const;
    float GetSignedElapsed() const;
    void SwitchInput() const;
    void WarpPlayer();
    void Redraw() const;

    float m_fAlpha = 1;
    eFADE_DIR m_nFadeDir = eFADE_DIR::FADE_DIR_IN;
    std::string m_strReservedSceneName = "LogoScene";
    Vec3 m_vReservedPos{0, 0, 0};
    bool m_bWarpInside = false;
    bool m_bSceneLoadingStart = false;
    bool m_bDataLoadingStart = false;
};

} // namespace tumble
