/*
 * Holds the common life of a monster: set-up on the first frame, thinking on later ones, harm by
 * touch, and death. OnFirstFrame ends in SetEnemyInfo and OnFrame calls AiUpdate once there is a
 * player; EyeMon and Drauven extend both and call their base first. Killed enters DIE through
 * SetState, where EnterDeath strips the physics and pays the reward, and AfterDie lets the entity
 * vanish.
 */
#include "actors/enemies/EnemyBase.h"

#include "actors/player/PlayerBase.h"
#include "combat/bullets/CommonBulletControl.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/graphics/GraphicsUtility.h"
#include "core/resources/ResourceLoader.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/content/Template.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Body.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Contact.h"

namespace tumble {
namespace {

Ref<PlayerBase> Player()
{
    return CommonObjectUtility::Instance().GetPlayerBase();
}

} // namespace

void EnemyBase::Describe(TypeBuilder<EnemyBase>& aType)
{
    aType.Base<BaseObject>()
        .Method("BeSetStateNormal", &EnemyBase::BeSetStateNormal)
        .Method("ChangeState", &EnemyBase::ChangeState);
}

void EnemyBase::OnFirstFrame()
{
    BaseObject::OnFirstFrame();
    if (const Ref<Collider> lShape = FindSolidShape()) {
        lShape->SetTrigger(false);
    }
    // The animator must be found before SetState, since flags set without one are lost and Drauven
    // ignores the change altogether. SetEnemyInfo comes last so that a derived class can override
    // what is set up here.
    m_Animator = GetComponent<AnimationPlayer>();
    SetState(eOBJECT_STATE::NORMAL);
    m_bContactDamage = false;
    SetEnemyInfo();
}

void EnemyBase::SetEnemyInfo()
{
    // These are defaults; a derived class calls this first and then replaces what differs, as
    // EyeMon does with its HP, attack and experience.
    SetName(GetEntity().GetName());
    SetFullHP(20);
    SetAtk(5);
    SetDfn(1);
    SetKnockBackPowerFromEnemy(1);
    SetGold(100);
    SetExp(1);
    SetMaxStamina(100);
    SetStamina(100);
}

void EnemyBase::SetFullHP(int aHp)
{
    SetMaxHP(aHp);
    SetHP(aHp);
}

void EnemyBase::OnFrame()
{
    BaseObject::OnFrame();
    // The player comes into a field some frames after its monsters.
    if (Player()) {
        AiUpdate();
    }
}

void EnemyBase::AiUpdate()
{
    // Player() is used unchecked here, so this may be called only after OnFrame has found a
    // player. Only x and y count, and depth is left out.
    m_fTargetDistance = glm::distance(Vec2(GetEntity().GetPosition()), Vec2(Player()->GetEntity().GetPosition()));
}

int EnemyBase::GetAiDir() const
{
    const float lAway = Player() ? Player()->GetEntity().GetPosition().x - GetEntity().GetPosition().x : 0;
    // With the monster at x = 5 and the player at 3, lAway is -2 and the result is 0 - 1 = -1. The
    // same x, or no player, gives 0.
    return int(lAway > 0) - int(lAway < 0);
}

float EnemyBase::GetKnockBackPowerFromEnemy() const
{
    // When both stand at the same x there is no side to push to, so the way the player faces
    // decides. Without a player the power stays positive.
    const int lSide = GetAiDir() != 0 || !Player() ? GetAiDir() : Player()->GetDir();
    return lSide < 0 ? -m_ObjectData.mKnockBackPower : m_ObjectData.mKnockBackPower;
}

void EnemyBase::SetKnockBackPowerFromEnemy(float aKnockBackPower)
{
    // Kept at 0 or more because the getter adds the sign; a negative value here would turn the
    // push round.
    m_ObjectData.mKnockBackPower = std::max(aKnockBackPower, 0.0F);
}

void EnemyBase::SetAnimatorFlag(std::string_view aFlag, bool aOn) const
{
    if (m_Animator) {
        m_Animator->SetFlag(aFlag, aOn);
    }
}

void EnemyBase::SetState(eOBJECT_STATE aEnemyStat)
{
    if (IsDead()) {
        return;
    }
    // Stored before EnterDeath runs, so a further SetState from within it is refused and death is
    // handled once. States other than NORMAL, DAMEGED and DIE leave the flags alone here.
    m_eObjectState = aEnemyStat;
    if (aEnemyStat == eOBJECT_STATE::NORMAL || aEnemyStat == eOBJECT_STATE::DAMEGED) {
        SetAnimatorFlag("Damege", aEnemyStat == eOBJECT_STATE::DAMEGED);
        SetAnimatorFlag("Die", false);
        SetAnimatorFlag("Normal", aEnemyStat == eOBJECT_STATE::NORMAL);
    } else if (aEnemyStat == eOBJECT_STATE::DIE) {
        EnterDeath();
    }
}

Ref<Collider> EnemyBase::FindSolidShape() const
{
    // The order circle, box, polygon decides which one counts if there are several; the set-up and
    // EnterDeath both go by it.
    if (const Ref<Collider> lCircle = GetComponent<CircleCollider>()) {
        return lCircle;
    }
    const Ref<Collider> lBox = GetComponent<BoxCollider>();
    return lBox ? lBox : Ref<Collider>(GetComponent<PolygonCollider>());
}

void EnemyBase::EnterDeath()
{
    // With the shape and the body gone, the corpse no longer touches anything through them and
    // physics no longer moves it.
    if (const Ref<Collider> lShape = FindSolidShape()) {
        lShape->DestroyComponent();
    }
    if (const Ref<Body> lBody = GetComponent<Body>()) {
        lBody->DestroyComponent();
    }
    SetAnimatorFlag("Normal", false);
    SetAnimatorFlag("Damege", false);
    SpwanItem();
    if (Player()) {
        Player()->SetAddExp(GetExp());
    }
    Die();
}

void EnemyBase::Hited()
{
    GraphicsUtility::Instance().SpwanParticle(GetEntity().GetPosition(), "Bleeding");
}

void EnemyBase::Die()
{
    GraphicsUtility::Instance().SpwanParticle(GetEntity().GetPosition(), "DyingEffect");
}

void EnemyBase::AfterDie()
{
    StartRoutine(Vanish());
}

Routine EnemyBase::Vanish()
{
    // The wait suspends only this routine, so AfterDie returns at once and the dying effect has
    // time to show.
    co_await GameSeconds{2};
    GetEntity().Destroy();
}

void EnemyBase::OnContactBegin(const Contact& aContact)
{
    const Entity& lTouched = aContact.other.GetEntity();
    const Ref<PlayerBase> lPlayer = lTouched.GetComponentAbove<PlayerBase>();
    // Being part of the player is not enough: the touched entity itself must carry the player's
    // tag, so a differently tagged child does not count. Touch does no harm until
    // SetIsContactDamage has switched it on.
    if (!m_bContactDamage || IsDead() || !lPlayer || lTouched.GetTag() != GlobalStatic::TAG_PLAYER_OBJECT_NAME) {
        return;
    }
    if (lPlayer->GetState() == eOBJECT_STATE::ACHERY && lPlayer->m_ShootedArrow) {
        lPlayer->m_ShootedArrow->SetActive(false);
    }
    lPlayer->SetState(eOBJECT_STATE::DAMEGED);
    lPlayer->HitBack(GetKnockBackPowerFromEnemy());
    lPlayer->Damege(GetAtk() - lPlayer->ResultEquipmentsDef(), {1, 0.3F, 0.3F, 1}, true);
}

Ref<CommonBulletControl> EnemyBase::FireMissile(std::string_view aTemplatePath, Vec3 aPosition)
{
    const AssetRef<Template> lTemplate = ResourceLoader::Instance().LoadFromAsset<Template>(aTemplatePath);
    const Ref<CommonBulletControl> lMissile =
        lTemplate ? lTemplate->Instantiate(aPosition, 0)->GetComponent<CommonBulletControl>() : nullptr;
    // A template that did not load and one without a CommonBulletControl both end here, with the
    // path in the message.
    if (!lMissile) {
        Fail(Format("'{0}' is no missile", aTemplatePath));
    }
    lMissile->BelongTo(*this);
    return lMissile;
}

} // namespace tumble
