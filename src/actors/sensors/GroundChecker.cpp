/*
 * Turns the contacts of the feet into the actor's landed flag and current floor. Each new contact
 * goes through LandChecking, while Leave reports the loss of ground only once the contact list is
 * empty.
 */
#include "actors/sensors/GroundChecker.h"

#include "actors/character/CharacterObject.h"
#include "core/GlobalStatic.h"
#include "platform/physics/Contact.h"
#include "world/objects/FloorObject.h"

namespace tumble {

void GroundChecker::OnContactBegin(const Contact& aContact)
{
    const Entity& lTouched = aContact.other.GetEntity();
    mListContactObjects.Add(lTouched);
    LandChecking(lTouched, true);

    const Ref<CharacterObject> lCharacter = m_BaseObject.As<CharacterObject>();
    // LandChecking has to run first, since this test reads the flag it sets. Here the touched
    // object itself must carry the ground tag; a tagged parent is not enough.
    if (lCharacter && lTouched.GetTag() == GlobalStatic::TAG_TILE_GROUND && lCharacter->m_bLandChecker &&
        !lCharacter->IsDown()) {
        lCharacter->DoFallingEnd();
    }
}

void GroundChecker::OnContactEnd(const Contact& aContact)
{
    Leave(aContact.other.GetEntity());
}

void GroundChecker::OnTriggerEnd(Collider& aOther)
{
    Leave(aOther.GetEntity());
}

void GroundChecker::Leave(const Entity& aTouched)
{
    if (mListContactObjects.Remove(aTouched)) {
        LandChecking(aTouched, false);
    }
}

void GroundChecker::LandChecking(const Entity& aTouched, bool aLand)
{
    const Entity& lGround = aTouched.GetParent() ? *aTouched.GetParent() : aTouched;
    if (!m_BaseObject || lGround.GetTag() != GlobalStatic::TAG_TILE_GROUND) {
        return;
    }
    if (const Ref<FloorObject> lFloor = lGround.GetComponent<FloorObject>()) {
        // Ground without a FloorObject leaves the earlier floor in place, and leaving the ground
        // does not clear it either.
        m_BaseObject->m_CurrentFloor = lFloor;
    }
    m_BaseObject->m_bLandChecker = aLand;
    SetNormal();
}

void GroundChecker::SetNormal()
{
    // Outside an air stop the actor's state is left alone.
    if (m_BaseObject && m_BaseObject->m_bAirStop) {
        m_BaseObject->SetState(eOBJECT_STATE::NORMAL);
        m_BaseObject->AirStopEnd();
    }
}

} // namespace tumble
