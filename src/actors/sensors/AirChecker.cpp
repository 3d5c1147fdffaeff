/*
 * Clears its actor's m_bAirChecker whenever ground enters the trigger, and sets it again only when
 * the last listed contact has left and that contact was ground.
 */
#include "actors/sensors/AirChecker.h"

#include "actors/BaseObject.h"
#include "core/GlobalStatic.h"
#include "platform/physics/Collider.h"

namespace tumble {

void AirChecker::OnTriggerBegin(Collider& aOther)
{
    mListContactObjects.Add(aOther.GetEntity());
    AirChecking(aOther, false);
}

void AirChecker::OnTriggerEnd(Collider& aOther)
{
    if (mListContactObjects.Remove(aOther.GetEntity())) {
        AirChecking(aOther, true);
    }
}

void AirChecker::AirChecking(const Collider& aTouched, bool aAir)
{
    const Entity& lTouched = aTouched.GetEntity();
    // The ground tag is normally looked for on the parent; a usable object, or one without a
    // parent, is judged by its own tag.
    const bool lByParent = lTouched.GetTag() != GlobalStatic::TAG_USE_ABLE_OBJECT && lTouched.GetParent();
    if (m_BaseObject && (lByParent ? *lTouched.GetParent() : lTouched).GetTag() == GlobalStatic::TAG_TILE_GROUND) {
        m_BaseObject->m_bAirChecker = aAir;
    }
}

} // namespace tumble
