/*
 * Keeps track of which floor a character stands on. Contact records the floor and can end the air
 * animations; the end of contact, or the feet trigger leaving, clears it again through
 * SetFloorToAir. DropDown sets the falling flag, which SetFloorToAir resets once the character has
 * left the floor.
 */
#include "world/objects/FloorObject.h"

#include "actors/character/CharacterObject.h"
#include "core/ObjectSearch.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/physics/Body.h"
#include "platform/physics/Contact.h"

namespace tumble {

void FloorObject::SetFloorToAir(Ref<Entity> aObject)
{
    if (const Ref<CharacterObject> lCharacter = GetPart<CharacterObject>(aObject)) {
        lCharacter->SetFalling(false);
        lCharacter->m_bLandChecker = false;
        lCharacter->m_CurrentFloor = nullptr;
    }
}

void FloorObject::DropDown(BaseObject& aBaseObject)
{
    if (auto* lCharacter = dynamic_cast<CharacterObject*>(&aBaseObject)) {
        lCharacter->SetFalling(true);
    }
    // Runs for every object, while the falling flag is for characters alone.
    aBaseObject.m_CurrentFloor = nullptr;
}

void FloorObject::OnContactBegin(const Contact& aContact)
{
    const Ref<CharacterObject> lCharacter = aContact.other.GetOwner().GetComponent<CharacterObject>();
    if (!lCharacter) {
        return;
    }
    // A floor touched while on a ladder does not become the current one.
    if (!lCharacter->m_CurrentLadder) {
        lCharacter->m_CurrentFloor = this;
    }
    const Ref<Body> lBody = aContact.other.GetBody();
    // Upward speed means a jump is still under way, so the flags stay: at y 3 nothing changes, at
    // 0 or -2 all three are cleared.
    if (lCharacter->m_Animator && lBody && lBody->GetVelocity().y <= 0) {
        for (const char* lFlag : {"Jump", "Fall", "Climb"}) {
            lCharacter->m_Animator->SetFlag(lFlag, false);
        }
    }
}

void FloorObject::OnContactEnd(const Contact& aContact)
{
    SetFloorToAir(aContact.other.GetOwner());
}

// The feet of a character that drops through are a trigger on a child of it. Its other probes are triggers too, but
// say nothing about where it stands.
void FloorObject::OnTriggerEnd(Collider& aOther)
{
    const Ref<Entity> lParent = aOther.GetEntity().GetParent();
    const Ref<CharacterObject> lCharacter = GetPart<CharacterObject>(lParent);
    if (lCharacter && lCharacter->m_GroundChecker == &aOther.GetEntity()) {
        SetFloorToAir(lParent);
    }
}

} // namespace tumble
