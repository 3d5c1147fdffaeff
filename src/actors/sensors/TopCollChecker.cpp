/*
 * Sets its actor's m_bHitTopBlock on entry and clears it on exit, but only for objects whose
 * parent carries the ground tag.
 */
#include "actors/sensors/TopCollChecker.h"

#include "actors/BaseObject.h"
#include "core/GlobalStatic.h"
#include "platform/physics/Collider.h"

namespace tumble {

void TopCollChecker::SetHitTopBlock(const Collider& aTouched, bool aHit)
{
    const Ref<Entity> lParent = aTouched.GetEntity().GetParent();
    if (m_BaseObject && lParent && lParent->GetTag() == GlobalStatic::TAG_TILE_GROUND) {
        m_BaseObject->m_bHitTopBlock = aHit;
    }
}

} // namespace tumble
