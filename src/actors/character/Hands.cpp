// The two hands during an attack: their colliders, trails, sorting and frames.
#include "actors/character/CharacterObject.h"
#include "combat/equipment/BowWeaponControl.h"
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/graphics/SpriteView.h"
#include "platform/graphics/TrailView.h"
#include "platform/physics/Collider.h"

namespace tumble {
namespace {

// The share of the attack's clip for which its trail shows.
constexpr float kTrailShare = 0.2F;

// A shield hangs on the far arm, behind the body.
const char* RestingLayerOfLeft(const HandEquipControl& aHand)
{
    return IsShieldType(aHand.m_Equip.m_eWeaponType) ? GlobalStatic::SORTING_LAYER_LEFT_HAND_EQUIP
                                                     : GlobalStatic::SORTING_LAYER_RIGHT_HAND_EQUIP;
}

} // namespace

// Puts item aNumber into a hand, then derives the tag, layer and order from it. ChangeEquipment
// has to come first, since the weapon type read afterwards must be that of the new item. A left
// hand is given order -1, while a right hand is sorted without naming an order.
void CharacterObject::ShowInHand(Ref<HandEquipControl> aHand, int aNumber, bool aIsNpc)
{
    if (!aHand) {
        return;
    }
    aHand->ChangeEquipment(aNumber, aIsNpc);
    const bool lShield = IsShieldType(aHand->m_Equip.m_eWeaponType);
    aHand->GetEntity().SetTag(lShield ? GlobalStatic::TAG_GUARD : GlobalStatic::TAG_EQUIPMENTS);
    if (aHand->m_eHandType == eHAND_TYPE::LEFT) {
        SortHand(aHand, RestingLayerOfLeft(*aHand), -1);
    } else {
        SortHand(aHand, GlobalStatic::SORTING_LAYER_RIGHT_HAND_EQUIP);
    }
}

// Starts an attack with one hand. The idle hand's collider goes off first, so that only the
// striking hand can touch a target. A caster, or no hand at all, gets no collider, no trail and no
// stamina charge here.
void CharacterObject::DoHandAction(Ref<HandEquipControl> aUsingHand, Ref<HandEquipControl> aNotusingHand)
{
    ReadyToAttack();
    SetHandEquipmentsColliding(aNotusingHand, false);
    if (!aUsingHand || aUsingHand->IsCaster()) {
        SetHandEquipmentsColliding(aUsingHand, false);
        return;
    }
    ShowHandTrail(aUsingHand, aUsingHand->m_Equip.m_eEnchantType, false);
    SetHandEquipmentsColliding(aUsingHand, true);
    UseStamina(aUsingHand);
}

// The single switch for hand colliders. In the DIE state it changes nothing, neither on nor off,
// so colliders that should be off must be turned off before that state is entered. A missing hand
// logs a warning, a hand without a collider is passed over silently.
void CharacterObject::SetHandEquipmentsColliding(Ref<HandEquipControl> aHandEquipControll, bool aOn)
{
    if (m_eObjectState == eOBJECT_STATE::DIE) {
        return;
    }
    if (!aHandEquipControll) {
        LogManager::PushString("aHandEquipControll is null", eLogType::Warning);
    } else if (const Ref<Collider> lCollider = aHandEquipControll->GetCollider()) {
        lCollider->SetEnabled(aOn);
    }
}

void CharacterObject::AttackPointRelease()
{
    SetHandEquipmentsColliding(m_LeftHandWeaponContoller, false);
    SetHandEquipmentsColliding(m_RightHandWeaponContoller, false);
}

// Starts the trail and books its end. Without an animator there is no clip length to reckon from,
// so no end is booked.
void CharacterObject::ShowHandTrail(Ref<HandEquipControl> aUsingHand, eENCHANT_TYPE aEnchantType, bool aEtcHandSkill)
{
    ShowHandTrailEffect(aUsingHand, aEnchantType);
    if (!aUsingHand || !aUsingHand->m_SwingTrailRender || !m_Animator) {
        return;
    }
    if (aEtcHandSkill) {
        aUsingHand->m_SwingTrailRender->colors = Gradient::Between(colors::kBlack, colors::kWhite);
    }
    // The call runs later, when the character may be gone, hence the test of lSelf before it is
    // used.
    const auto lEnd = [lSelf = Ref(*this), aUsingHand] {
        if (lSelf) {
            lSelf->SetTrailDisable(aUsingHand);
        }
    };
    // A clip of 1.5 seconds shows its trail for 0.2 x 1.5 = 0.3 seconds.
    CommonGameEngine::Instance().CallAfterSec(lEnd, kTrailShare * m_Animator->GetClipLength());
}

void CharacterObject::ShowHandTrailEffect(Ref<HandEquipControl> aHandEquipControl, eENCHANT_TYPE aEnchant)
{
    if (aHandEquipControl && aHandEquipControl->m_SwingTrailRender) {
        // Drops what is left of the previous swing, so the new trail does not join on to it.
        aHandEquipControl->m_SwingTrailRender->Clear();
        aHandEquipControl->SetTrailActive(!IsShieldType(aHandEquipControl->m_Equip.m_eWeaponType), aEnchant, false);
    }
}

void CharacterObject::SetHandControlTrailRender(Ref<HandEquipControl> aHand, bool aIsEnable)
{
    if (aHand && aHand->m_SwingTrailRender) {
        // A shield never shows a trail: asking for true with a shield in hand still disables it.
        aHand->m_SwingTrailRender->SetEnabled(aIsEnable && !IsShieldType(aHand->m_Equip.m_eWeaponType));
    }
}

void CharacterObject::DisableLeftTrailRenderInvoke()
{
    EndTrail(m_LeftHandWeaponContoller, "DisableLeftTrailRender");
}

void CharacterObject::DisableRightTrailRenderInvoke()
{
    EndTrail(m_RightHandWeaponContoller, "DisableRightTrailRender");
}

// Ends a swing in two steps. The collider goes off at once, while the named method is called only
// after the trail's own time, 0.4 seconds for a trail with time 0.4. A hand without a trail gets
// no delayed call, so its animator speed is not reset by this route.
void CharacterObject::EndTrail(Ref<HandEquipControl> aHand, std::string_view aMethodAfterTrail)
{
    if (!aHand) {
        return;
    }
    if (aHand->m_SwingTrailRender) {
        CallLater(aMethodAfterTrail, aHand->m_SwingTrailRender->time);
    }
    SetHandEquipmentsColliding(aHand, false);
}

// Puts the animator back to the character's normal speed. EndTrail delays this until the trail has
// had its time.
void CharacterObject::DisableLeftTrailRender()
{
    SetAnimatorSpeed(m_fAnimationSpeed);
}

void CharacterObject::DisableRightTrailRender()
{
    SetAnimatorSpeed(m_fAnimationSpeed);
}

void CharacterObject::DisableAllHandParticle()
{
    m_bBreakHandAction = false;
    DisableLeftTrailRenderInvoke();
    DisableRightTrailRenderInvoke();
    HandParticleOff();
}

// Moves a hand's sprite to a layer. An empty aOrder keeps the present order: a view at 3 stays at
// 3, while passing -1 makes it -1. A missing hand or view is ignored.
void CharacterObject::SortHand(Ref<HandEquipControl> aHand, std::string_view aSortingLayer, std::optional<int> aOrder)
{
    if (const Ref<SpriteView> lView = aHand ? aHand->GetView() : nullptr) {
        lView->SetSortingLayer(aSortingLayer);
        lView->SetOrder(aOrder.value_or(lView->GetOrder()));
    }
}

// Brings the left hand back to the same place ShowInHand gives it, which undoes
// SetLeftHandSortChange. BreakGuard relies on it when a blow interrupts a clip.
void CharacterObject::SetLeftHandSort()
{
    if (m_LeftHandWeaponContoller) {
        SortHand(m_LeftHandWeaponContoller, RestingLayerOfLeft(*m_LeftHandWeaponContoller), -1);
    }
}

// Acts only for LEFT, when the right hand gives way by taking order -1 on its own layer. Any other
// value leaves it untouched.
void CharacterObject::SetRightHandSortChange(eHAND_TYPE aHandType)
{
    if (aHandType == eHAND_TYPE::LEFT) {
        SortHand(m_RightHandWeaponContoller, GlobalStatic::SORTING_LAYER_RIGHT_HAND_EQUIP, -1);
    }
}

// The counterpart for RIGHT: the left hand joins the right hand's layer, with no order named.
void CharacterObject::SetLeftHandSortChange(eHAND_TYPE aHandType)
{
    if (aHandType == eHAND_TYPE::RIGHT) {
        SortHand(m_LeftHandWeaponContoller, GlobalStatic::SORTING_LAYER_RIGHT_HAND_EQUIP);
    }
}

void CharacterObject::DoChangeNextSpriteLeftHand()
{
    if (m_LeftHandWeaponContoller) {
        m_LeftHandWeaponContoller->SetNextSprite();
    }
}

void CharacterObject::DoChangePreviousSpriteLeftHand()
{
    if (m_LeftHandWeaponContoller) {
        m_LeftHandWeaponContoller->SetPreviousSprite();
    }
}

void CharacterObject::DoChangeFirstSpriteLeftHand()
{
    if (m_LeftHandWeaponContoller) {
        m_LeftHandWeaponContoller->SetFirstSprite();
    }
}

// The component is looked up afresh on each call. An unset object and an object without a
// BowWeaponControl end in the same error message, so check both when it appears in the log.
void CharacterObject::DoChangeBow(int aItemIndex)
{
    const Ref<BowWeaponControl> lBow =
        m_BowWeaponContoller ? m_BowWeaponContoller->GetComponent<BowWeaponControl>() : nullptr;
    if (lBow) {
        lBow->ChangeEquipment(aItemIndex, false);
    } else {
        LogManager::PushString("m_BowWeaponContoller == null", eLogType::Error);
    }
}

} // namespace tumble
