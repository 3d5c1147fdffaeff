#pragma once

#include "data/results/ResultStringData.h"
#include "platform/objects/Component.h"

#include <array>

namespace tumble {

class BaseObject;
class Body;
class BoxObject;
class CharacterObject;
class GroundChecker;
class Light;
class SpriteView;
class TrailView;

// The shot that ends every life. It sits on the player's object and launches the player's own body, judges all that
// the body meets on its way, and ends the run when the body stops. It keeps the run's record until the journal takes
// it.
class BallObject final : public Component {
public:
    // At or below these horizontal speeds, on the ground, the body has stopped; it may collapse.
    static constexpr float CONST_MIN_VEC_X = 0.005F;
    static constexpr float CONST_ABSOLUTE_GAME_OVER_BUTTON_MIN_VEC_X = 0.1F;

    static void Describe(TypeBuilder<BallObject>& aType);

    // The launch: BallLaunch.cpp

    void SetBallPhysicsInfo(float aSpin, float aRush);
    // Answers the ratios as they are stored, each at least 0.01.
    std::array<float, 2> ReserveForceValue(float aX, float aY);
    void Shot();
    void ShotParticle();
    void BallStrikingParticle();
    // A point far along the predicted flight, in the world.
    Vec2 GetPreVelocity() const;
    void DoAfter();
    void DoAbsoluteGameOverCheck();
    void TimeNormal();

    // The flight and its end: BallObject.cpp

    // Ends the run, and answers true, when the body has stopped or a stop was asked for.
    bool IsGameOverCheck();
    // Whether the body has all but stopped, so that it may collapse.
    bool IsAbsoluteGameOverCheck() const;
    void ColorUpdate();
    void KillDoll();
    void WarpPoint(Vec3 aPos);

    // What it meets: BallContacts.cpp

    // Forgets whom it has struck, so that they can be struck again.
    void ClearColData();
    // Sets the condition for an object that may be struck and clears it for one that is absent or has just been.
    void CheckCollisionCondition(bool& aCondition, Ref<Entity> aContactObject) const;
    void AddAttackResult(const CharacterObject& aBaseObject);
    void AddRescueResult(const CharacterObject& aBaseObject, const BaseObject& aTargetBaseObject);
    void AddAttackRanwayResult(const CharacterObject& aBaseObject);
    void AddBoxResult(const BoxObject& aBoxObject);
    void GetContactRewards(const CharacterObject& aCharacterObject);
    const std::vector<ResultStringData>& GetListBallResults() const { return mListBallResults; }

    // False from the launch until the body first touches something that it does not strike.
    bool m_bFirstBound = false;
    // A request to end the run at the next frame, whatever the body does.
    bool mAbsoluteGameOver = false;
    // The body has flown long enough to be allowed to collapse.
    bool mAbsoluteGameOverButton = false;
    // The seconds that have passed in the world during the flight; the day clock advances it.
    float mPassingTime = 0;
    Ref<TrailView> mTrail;
    Ref<Body> mRigidbody;
    std::vector<ResultStringData> mListBallResults;
    int mCombo = 0;
    int mHitTheKingCount = 0;
    Ref<CharacterObject> mUsingObject;

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override { m_bLaunchPending = false; }
    void OnFrame() override;
    void OnContactBegin(const Contact& aContact) override;
    void OnContactEnd(const Contact& aContact) override;

    // Whether the body strikes people or passes through them.
    static void SetPeopleSolid(bool aSolid);
    void FreeBody();
    void ScheduleFlight();
    // After that much real time, unless the ball is gone by then.
    void CallAfterSec(void (BallObject::*aMethod)(), float aSec);

    // Whether it has lost its body, or lies on the ground no faster than that.
    bool IsDownTo(float aHorizontalSpeed) const;
    void AnnounceEnd();
    void HideHandTrail();

    bool MayStrike(Entity& aObject) const;
    void Strike(CharacterObject& aVictim);
    void Bounce(Vec2 aPoint);
    void AddResult(ResultStringData aResult);

    // How springy the body is once it flies. On foot it must not bounce.
    float m_fFlightBounce = 0;
    Ref<Entity> mShootDust;
    float mForceX = 0.5F;
    float mForceY = 0.5F;
    float mImpact = 0.5F;
    float mSpin = 0.5F;
    // The force of the last launch.
    Vec2 mPreResultVector;
    // No physics step has run since the launch, so the body's speed is still that of standing.
    bool m_bLaunchPending = false;
    bool m_bSlowMotion = false;
    Ref<SpriteView> mColorEffect;
    Ref<GroundChecker> mGroundChecker;
    Ref<Light> mColorEffectPointLight;
};

} // namespace tumble
