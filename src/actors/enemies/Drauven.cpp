/*
 * Runs a boss as a small state machine driven by frame counters. AiUpdate refreshes the distance
 * through its base class; then NORMAL lets ChooseAction pick a state, RUN walks, and the shower
 * and the dance fire through FireUpdate. SetState sets the action flags and switches the hit
 * zones, whose blows DamegePoint deals. The clips steer it through events: SetShotHand picks the
 * firing hand, and a return to NORMAL switches the zones off and opens the next choice.
 */
#include "actors/enemies/Drauven.h"

#include "actors/enemies/DamegePoint.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Colliders.h"
#include "world/camera/CameraUtility.h"

namespace tumble {
namespace {

constexpr eOBJECT_STATE kBiting = eOBJECT_STATE::AI1;
constexpr eOBJECT_STATE kDancing = eOBJECT_STATE::AI2;
constexpr eOBJECT_STATE kShowering = eOBJECT_STATE::AI3;

constexpr float kBiteRange = 3;
constexpr float kShowerRange = 4;
constexpr float kDanceHpRatio = 0.2F;
constexpr int kBiteDamege = 30;
constexpr int kStampDamege = 20;

Ref<DamegePoint> ZoneOf(const Ref<Entity>& aPart)
{
    return aPart ? aPart->GetComponent<DamegePoint>() : nullptr;
}

void SetZoneDamege(const std::vector<Ref<Entity>>& aParts, int aDamege)
{
    for (const Ref<Entity>& lPart : aParts) {
        if (const Ref<DamegePoint> lZone = ZoneOf(lPart)) {
            lZone->SetDamege(aDamege);
        } else {
            // A part that is missing or has no zone is only logged, and the remaining parts still
            // get their damage.
            LogManager::PushString((lPart ? lPart->GetName() : "A part of Drauven") + " has no hit zone.");
        }
    }
}

void SwitchZones(const std::vector<Ref<Entity>>& aParts, bool aOn)
{
    for (const Ref<Entity>& lPart : aParts) {
        if (const Ref<DamegePoint> lZone = ZoneOf(lPart)) {
            // Switching a zone also empties the owner's list of struck actors, so entering a bite
            // or a dance begins an attack that may hit everyone anew.
            lZone->SetIsContactDamage(aOn);
        }
    }
}

void StillEye(const Ref<Entity>& aEye)
{
    if (const Ref<AnimationPlayer> lAnimator = aEye ? aEye->GetComponent<AnimationPlayer>() : nullptr) {
        // Without its player the eye's animation stops, which suits a corpse.
        lAnimator->DestroyComponent();
    }
}

} // namespace

void Drauven::Describe(TypeBuilder<Drauven>& aType)
{
    aType.Base<Boss>()
        .Field("m_LeftHand", &Drauven::m_LeftHand)
        .Field("m_RightHand", &Drauven::m_RightHand)
        .Field("m_Skull", &Drauven::m_Skull)
        .Field("m_Jaws", &Drauven::m_Jaws)
        .Field("m_LeftTight", &Drauven::m_LeftTight)
        .Field("m_RightTight", &Drauven::m_RightTight)
        .Field("m_LeftCalf", &Drauven::m_LeftCalf)
        .Field("m_RightCalf", &Drauven::m_RightCalf)
        .Field("m_LeftFoot", &Drauven::m_LeftFoot)
        .Field("m_RightFoot", &Drauven::m_RightFoot)
        .Field("m_LeftEye", &Drauven::m_LeftEye)
        .Field("m_RightEye", &Drauven::m_RightEye)
        .Method("SetShotHand", &Drauven::SetShotHand)
        .Method("Stamp", &Drauven::Stamp);
}

void Drauven::SetEnemyInfo()
{
    Boss::SetEnemyInfo();
    SetZoneDamege(GetBiteZones(), kBiteDamege);
    SetZoneDamege(GetStampZones(), kStampDamege);
    // EnemyBase::OnFirstFrame has just made the first shape it found solid. This has to come after
    // that, or a polygon outline would stay solid.
    if (const Ref<PolygonCollider> lOutline = GetComponent<PolygonCollider>()) {
        lOutline->SetTrigger(true);
    }
    m_bNoDamegingAnimation = true;
    SetFullHP(1000);
    // What its strength earns: a quarter of its health, as the eye and the great ones of the people table pay.
    SetExp(250);
    // DamegePoint passes over actors with the owner's pact number, so the zones do not strike an
    // EyeMon, which also has 1.
    m_nPactNumber = 1;
    m_fAlphaModifier = 0.15F;
}

void Drauven::AiUpdate()
{
    Boss::AiUpdate();
    switch (GetState()) {
    case eOBJECT_STATE::NORMAL:
        ChooseAction();
        break;
    case eOBJECT_STATE::RUN:
        // The counter grows after the test, even on the frame that ends the run. At a time scale
        // of 1 the first run ends on its 102nd frame, when the counter stands at 101; that frame
        // still takes a step.
        EnterWhenDue(m_fRunTimeNext, m_fRunTimeLeft, eOBJECT_STATE::NORMAL);
        m_fRunTimeNext += Time::GetScale();
        StepTowardPlayer();
        break;
    case kDancing:
    case kShowering:
        FireUpdate();
        break;
    default:
        break;
    }
}

bool Drauven::EnterWhenDue(float& aCounter, float aThreshold, eOBJECT_STATE aState)
{
    // The comparison is strict: with a threshold of 100, a counter at 100 still waits. The counter
    // is emptied even if SetState turns the change down.
    const bool lIsDue = aCounter > aThreshold;
    if (lIsDue) {
        SetState(aState);
        aCounter = 0;
    }
    return lIsDue;
}

void Drauven::ChooseAction()
{
    // Beyond 4 units it walks, from 3 to 4 it showers and below 3 it bites, once that action's
    // counter is due. Only the counter of the present band grows and the others keep their value:
    // 60 frames spent in biting range still count when the player comes back to it.
    if (m_fTargetDistance > kShowerRange) {
        EnterWhenDue(m_fNormalTimeNext, m_fNormalTimeLeft, eOBJECT_STATE::RUN);
        m_fNormalTimeNext += Time::GetScale();
    } else if (m_fTargetDistance >= kBiteRange) {
        if (!EnterWhenDue(m_fEnergeShowerTimeNext, m_fEnergeShowerTimeLeft, kShowering)) {
            m_fEnergeShowerTimeNext += Time::GetScale();
        }
    } else if (!EnterWhenDue(m_fBiteTimeNext, m_fBiteTimeLeft, kBiting)) {
        m_fBiteTimeNext += Time::GetScale();
    }
    // Tested last so that the dance replaces whatever was chosen above. With the full HP of 1000
    // it begins at 200.
    if (float(GetHP()) / float(GetMaxHP()) <= kDanceHpRatio) {
        SetState(kDancing);
    }
}

void Drauven::StepTowardPlayer()
{
    // With the player straight above or below it keeps its facing: a scale of 0 would make it vanish.
    if (const auto lSide = float(GetAiDir()); lSide != 0) {
        // It moves one unit per second. The x scale is the opposite of the side, so a player on
        // the right gives -1 and one on the left gives 1.
        GetEntity().SetLocalPosition(GetEntity().GetLocalPosition() + Vec3(lSide * Time::Delta(), 0, 0));
        GetEntity().SetLocalScale(Vec3(-lSide, 1, 1));
    }
}

void Drauven::FireUpdate()
{
    if (m_fEnergeShowerFireTimeNext <= m_fEnergeShowerFireTimeLeft) {
        m_fEnergeShowerFireTimeNext += Time::GetScale();
        return;
    }
    // Restarting from one frame's worth instead of 0 counts this frame too. At a time scale of 1
    // the first shot is due on the 7th frame, and later ones every 6 frames.
    m_fEnergeShowerFireTimeNext = Time::GetScale();
    const bool lDances = GetState() == kDancing;
    // Until a clip has named a hand no missile leaves. The dance uses the due frame for a single
    // step instead, so it advances far more slowly than a run.
    if (m_eNowHandFire == eENERGE_SHOWER_POS::NONE) {
        if (lDances) {
            StepTowardPlayer();
        }
        return;
    }
    // A hand that is not set falls back to the boss's own position, so the missile is still fired.
    const Ref<Entity> lHand = m_eNowHandFire == eENERGE_SHOWER_POS::LEFT_SHOT ? m_LeftHand : m_RightHand;
    FireMissile("Game/Objects/SkillObjects/BaseMagicMissile", (lHand ? *lHand : GetEntity()).GetPosition());
    if (lDances) {
        FxManager::Instance().FxPlay(eFX_SOUND_CLIP::COMMON_MISSILE, GetEntity());
    }
}

void Drauven::Stamp()
{
    // This is only the sound and the shake, left out when the boss is off the screen. The harm of
    // a stamp comes from the leg zones that SetState switches on.
    if (CameraUtility::Instance().IsInCameraView(GetEntity().GetPosition(), 0)) {
        FxManager::Instance().FxPlay(eFX_SOUND_CLIP::BIG_WALK, GetEntity());
        GraphicsUtility::Instance().DoScreenShake(0.15F, 3);
    }
}

void Drauven::SetActionFlags(std::string_view aFlagOn) const
{
    // At most one of these flags is on afterwards. The empty name given for DIE matches none,
    // which clears them together.
    for (const std::string_view lFlag : {"Normal", "Run", "EnergeShower", "Bite", "Dance"}) {
        SetAnimatorFlag(lFlag, lFlag == aFlagOn);
    }
}

void Drauven::SetState(eOBJECT_STATE aEnemyStat)
{
    // The base class refuses to leave DIE as well, but only after the switch below would have
    // changed flags and zones, so the test is needed here too.
    if (!m_Animator || IsDead()) {
        return;
    }
    switch (aEnemyStat) {
    case eOBJECT_STATE::NORMAL:
        SetActionFlags("Normal");
        SwitchZones(GetBiteZones(), false);
        SwitchZones(GetStampZones(), false);
        break;
    case eOBJECT_STATE::RUN:
        SetActionFlags("Run");
        SwitchZones(GetStampZones(), false);
        break;
    case kBiting:
        SetActionFlags("Bite");
        SwitchZones(GetBiteZones(), true);
        break;
    case kDancing:
        SetActionFlags("Dance");
        SwitchZones(GetStampZones(), true);
        break;
    case kShowering:
        SetActionFlags("EnergeShower");
        break;
    case eOBJECT_STATE::DIE:
        SetActionFlags({});
        SwitchZones(GetStampZones(), false);
        StillEye(m_LeftEye);
        StillEye(m_RightEye);
        break;
    default:
        break;
    }
    // Comes last because the base class stores the state: until then IsDead still answers for the
    // old one. For DIE this call also removes the body and its shape.
    Boss::SetState(aEnemyStat);
}

} // namespace tumble
