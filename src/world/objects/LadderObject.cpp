/*
 * Marks a character as being at this ladder when the two begin to touch or overlap, and takes the
 * mark away when they part. Contacts and triggers end in the same two helpers, so a solid ladder
 * and a trigger volume behave alike. The ladder holds no state of its own: what changes is written
 * to the character.
 */
#include "world/objects/LadderObject.h"

#include "actors/character/CharacterObject.h"
#include "actors/sensors/GroundChecker.h"
#include "core/ObjectSearch.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/physics/Contact.h"

namespace tumble {
namespace {

void Reach(LadderObject& aLadder, const Entity& aObject)
{
    const Ref<CharacterObject> lCharacter = aObject.GetComponent<CharacterObject>();
    // One who is attacking on arrival is not given the ladder, and since only the begin events
    // give it, must leave and touch it anew.
    if (lCharacter && lCharacter->m_Animator && !lCharacter->m_Animator->GetFlag("Attacking")) {
        lCharacter->m_CurrentLadder = aLadder;
    }
}

void Leave(const Entity& aObject)
{
    if (const Ref<CharacterObject> lCharacter = aObject.GetComponent<CharacterObject>()) {
        lCharacter->m_CurrentLadder = nullptr;
        // One who walks past the foot of a ladder is still on the ground, and the feet will not say so again.
        const Ref<GroundChecker> lFeet = GetPart<GroundChecker>(lCharacter->m_GroundChecker);
        lCharacter->m_bLandChecker = lCharacter->m_bLandChecker && lFeet && lFeet->IsTouching();
    }
}

} // namespace

void LadderObject::OnContactBegin(const Contact& aContact)
{
    Reach(*this, aContact.other.GetOwner());
}

void LadderObject::OnContactEnd(const Contact& aContact)
{
    Leave(aContact.other.GetOwner());
}

void LadderObject::OnTriggerBegin(Collider& aOther)
{
    Reach(*this, aOther.GetEntity());
}

void LadderObject::OnTriggerEnd(Collider& aOther)
{
    Leave(aOther.GetEntity());
}

} // namespace tumble
