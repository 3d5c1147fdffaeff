/*
 * Turns touches of a body zone into blows by the creature that owns it. OnContactBegin finds the
 * actor and lets it through once, CollisionContact decides whether and how it is struck, and
 * SetIsContactDamage starts the count afresh. The list of those already touched lives in the
 * owner, so its zones share it.
 */
#include "actors/enemies/DamegePoint.h"

#include "actors/player/PlayerBase.h"
#include "combat/HitList.h"
#include "core/CommonObjectUtility.h"
#include "core/Saturating.h"
#include "core/audio/FxSoundClip.h"
#include "platform/base/Random.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Contact.h"

namespace tumble {

void DamegePoint::Describe(TypeBuilder<DamegePoint>& aType)
{
    aType.Field("m_nDamege", &DamegePoint::m_nDamege);
}

void DamegePoint::OnFirstFrame()
{
    m_UsingObject = GetEntity().GetComponentAbove<BaseObject>();
}

void DamegePoint::SetIsContactDamage(bool aContactDamage)
{
    // Clearing the owner's list affects its other zones too: after this, an actor that one of them
    // has struck can be struck again.
    if (m_UsingObject) {
        m_UsingObject->m_listAttackingCollisionGameObjects.clear();
    }
    m_bContactDamage = aContactDamage;
}

void DamegePoint::OnContactBegin(const Contact& aContact)
{
    const Ref<BaseObject> lActor = aContact.other.GetEntity().GetComponentAbove<BaseObject>();
    // An actor touched by the skull and then by the jaws of one owner passes only the first time.
    // It is listed before CollisionContact tests it, so a touch during a dash also counts until
    // the list is cleared.
    if (lActor && m_UsingObject && AddOnce(m_UsingObject->m_listAttackingCollisionGameObjects, lActor->GetEntity())) {
        CollisionContact(lActor, Vec3(aContact.point, 0));
    }
}

void DamegePoint::CollisionContact(Ref<BaseObject> aActor, Vec3 aContactPoint)
{
    // A zone without an owner skips the pact test, since it has no pact to compare.
    if (!aActor || !m_bContactDamage || (m_UsingObject && aActor->m_nPactNumber == m_UsingObject->m_nPactNumber)) {
        return;
    }
    const Ref<CharacterObject> lCharacter = aActor.As<CharacterObject>();
    // An actor hit while it draws its bow loses the arrow from view, as the blow ends that state.
    if (aActor->GetState() == eOBJECT_STATE::ACHERY && lCharacter && lCharacter->m_ShootedArrow) {
        lCharacter->m_ShootedArrow->SetActive(false);
    }
    if (aActor->GetState() != eOBJECT_STATE::DASH) {
        aActor->SetState(eOBJECT_STATE::DAMEGED);
        aActor->AttackDone(m_UsingObject, SaturatingAdd(m_nDamege, Random::Range(0, 3)), GetKnockBackPower(),
                           eFX_SOUND_CLIP::WEAPON_GREAT_SWORD, aContactPoint, true);
    }
}

// The sign follows the way the player faces, not the side of the zone. A damage of 30 gives 1.5,
// or -1.5 while the player's direction is negative; without a player it stays positive.
float DamegePoint::GetKnockBackPower() const
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    return float(m_nDamege) / (lPlayer && lPlayer->GetDir() < 0 ? -20.0F : 20.0F);
}

} // namespace tumble
