#pragma once

#include "combat/ball/ShotFormulas.h"
#include "platform/objects/Component.h"

namespace tumble {

class BallObject;
class ParticleEmitter;
class UiImage;
class UiRect;
class UiText;

// The shot button and its meter. The first press arms the shot and sets a marker sweeping over the bar; the second
// stops it, which fixes spin and impact, and makes the player swing. It also lets the body collapse at the run's end.
class ShotControlUI final : public Component {
public:
    static constexpr float CONST_MIN_GUAGE_X_SIZE = 200;
    static constexpr float CONST_PERPEFCT_LINE_WIDTH = 2;
    static constexpr float CONST_BONUS_PERPEFCT_LINE_WIDTH = 33;

    static void Describe(TypeBuilder<ShotControlUI>& aType);

    void Shot();
    void UpdatemMovingRatio();
    void DisableUIs();
    float GetImpactRatio() const { return mImpactRatio; }

    // The perfect-line item is at work: a near miss of the centre counts as perfect, once.
    bool mIsPerfectMode = false;
    Ref<BallObject> mBallObject;

private:
    void OnEnable() override;
    void OnFrame() override;

    void Arm();
    void Release();
    void SweepMarker();
    void ShowReading(MeterReading aReading);
    void PlaceMarker();
    void PerfectLineUpdate();
    void LifeOverUpdate();
    void BackBarUpdate();

    Ref<Entity> mBallLifeOverButton;
    Ref<UiImage> mShotIconImage;
    Ref<UiRect> mGuageBackBar;
    // The perfect line at the centre, and the marker.
    Ref<UiRect> mMovingRatioLine;
    Ref<UiRect> mMovingRatio;
    Ref<UiText> mSpinRatioText;
    Ref<UiText> mImpactRatioText;
    Ref<ParticleEmitter> mPerfectModeParticle;
    bool mIsMoveRatioSystem = false;
    float mSpinRatio = 0.5F;
    float mImpactRatio = 0.5F;
    // The marker's place, from -0.5 to 0.5, and whether it is on its way toward -0.5.
    float mRatio = 0;
    bool mPingPongValueState = false;
    // The width that the perfect line has or is on its way to.
    float m_fLineGoal = 0;
};

} // namespace tumble
