// Taking an arrow, arming it and loosing it.
#include "actors/character/CharacterObject.h"
#include "combat/bullets/BaseArrow.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/GlobalStatic.h"
#include "core/audio/FxManager.h"
#include "core/resources/ObjectPooler.h"

namespace tumble {
namespace {

constexpr const char* kArrowPoolTag = "e0200";

Ref<BaseArrow> ArrowOn(Ref<Entity> aObject)
{
    return aObject ? aObject->GetComponent<BaseArrow>() : nullptr;
}

} // namespace

std::string CharacterObject::AimedArrowShotString() const
{
    // Running matters only for an upward aim. In this class both upward names are the same clip,
    // so the difference shows only in a kind that overrides one of them.
    if (m_fCurrentVerticalValue > 0) {
        return m_bCurrentRuningState ? GetArrowShotUpForwardString() : GetArrowShotUpString();
    }
    return m_fCurrentVerticalValue < 0 ? GetArrowShotDownForwardString() : GetArrowShotString();
}

void CharacterObject::SetForwardShot()
{
    TakeArrow({0.2F, -0.01F}, {1000, 100});
}

void CharacterObject::SetUpForwardShot()
{
    TakeArrow({0.02F, 0.04F}, {600, 500});
}

void CharacterObject::SetUpShot()
{
    TakeArrow({-0.04F, 0.06F}, {0, 800});
}

void CharacterObject::SetDownForwardShot()
{
    TakeArrow({0.25F, -0.1F}, {600, -500});
}

// In both vectors a positive x is forward.
void CharacterObject::TakeArrow(Vec2 aForwardOffset, Vec2 aForwardLaunch)
{
    // GetDir is negated because its sign runs against world x. At GetDir -1 an offset of 0.2 stays
    // 0.2; at 1 it becomes -0.2, and the launch turns with it. The y of both vectors is left
    // alone.
    const Vec2 lToWorld(float(-GetDir()), 1);
    m_ShootedArrow = ObjectPooler::Instance().SpwanFromPool(kArrowPoolTag, GetEntity().GetPosition() +
                                                                               Vec3(aForwardOffset * lToWorld, 0));
    if (const Ref<BaseArrow> lArrow = ArrowOn(m_ShootedArrow)) {
        lArrow->InitArrow(aForwardLaunch * lToWorld, kArrowPoolTag);
    }
}

void CharacterObject::SpwanEquippedBullet()
{
    // The state changes even when no arrow was taken, so the character still takes the archery
    // pose.
    SetState(eOBJECT_STATE::ACHERY);
    if (!m_ShootedArrow) {
        return;
    }
    if (const Ref<BaseArrow> lArrow = ArrowOn(m_ShootedArrow); lArrow && m_LeftHandWeaponContoller) {
        lArrow->OnStartBullet();
        // A held arrow has no speed of its own; ShootArrow sets it going. Its knock-back is the
        // weight of the left-hand weapon, where the bow is held.
        lArrow->m_fMoveSpeed = 0;
        lArrow->SetKnockBackPower(m_LeftHandWeaponContoller->m_Equip.GetItemWithOutInventory()->m_fWeight);
        lArrow->m_nAtkPower = m_LeftHandWeaponContoller->ResultEquipmentsHandAtk(false);
        m_ShootedArrow->SetActive(true);
        lArrow->BelongTo(*this);
    }
    // The arrow follows the character from here on, with or without a left-hand weapon to arm it.
    m_ShootedArrow->SetParent(GetEntity());
}

void CharacterObject::ShootArrow()
{
    if (!m_ShootedArrow) {
        return;
    }
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::PLAYER_ARROW_SHOT);
    // Let go of the parent before the shot, or the arrow would go on moving with the character in
    // flight.
    m_ShootedArrow->SetParent(nullptr);
    if (const Ref<BaseArrow> lArrow = ArrowOn(m_ShootedArrow)) {
        lArrow->ShotArrow();
        m_ShootedArrow = nullptr;
    }
}

void CharacterObject::DisableDamegeStateArrow()
{
    // With no arrow remembered, one that still hangs below the character is taken. A shot arrow is
    // out of reach here, since ShootArrow has detached it.
    const Ref<BaseArrow> lArrow = m_ShootedArrow ? ArrowOn(m_ShootedArrow) : GetEntity().GetComponentBelow<BaseArrow>();
    if (lArrow) {
        ObjectPooler::Instance().BackToThePool(lArrow->m_ObjectPoolTag, lArrow->GetEntity());
    }
    m_ShootedArrow = nullptr;
}

int CharacterObject::GetArrowInventorySlot() const
{
    return GetInventorySlot(GlobalStatic::ITEM_INDEX_ARROW);
}

} // namespace tumble
