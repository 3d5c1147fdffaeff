/*
 * Lowers its actor's top speed when the body probe of an actor with another pact number enters,
 * and restores it when such a probe leaves. Nothing is changed until SetSpeed has recorded the
 * normal speed.
 */
#include "actors/sensors/CollChecker.h"

#include "actors/BaseObject.h"
#include "platform/physics/Collider.h"

namespace tumble {

void CollChecker::SetSpeed()
{
    if (m_BaseObject) {
        m_fOrgMaxMoveSpeed = m_BaseObject->GetMaxMoveSpeed();
        // A normal top speed of 8 becomes 2.
        m_fModifyMaxMoveSpeed = m_fOrgMaxMoveSpeed * 0.25F;
        m_bKnowsSpeed = true;
    }
}

void CollChecker::OnFrame()
{
    // With no collider remembered, the normal speed is written again each frame, so a lasting
    // change of top speed has to be followed by SetSpeed.
    if (!m_LastCollider && IsWired()) {
        m_BaseObject->SetMaxMoveSpeed(m_fOrgMaxMoveSpeed);
    }
}

void CollChecker::OnTriggerBegin(Collider& aOther)
{
    m_LastCollider = aOther;
    const Ref<BaseObject> lOther = aOther.GetEntity().GetComponentAbove<BaseObject>();
    if (IsWired() && lOther && !IsFriend(lOther) && aOther.GetComponent<CollChecker>()) {
        m_BaseObject->SetMaxMoveSpeed(m_fModifyMaxMoveSpeed);
    }
}

void CollChecker::OnTriggerEnd(Collider& aOther)
{
    m_LastCollider = nullptr;
    if (IsWired() && aOther.GetComponent<CollChecker>() &&
        !IsFriend(aOther.GetEntity().GetComponentAbove<BaseObject>())) {
        m_BaseObject->SetMaxMoveSpeed(m_fOrgMaxMoveSpeed);
        m_BaseObject->m_fDashSpeed = m_BaseObject->m_fOrgDashSpeed;
    }
}

// Reads m_BaseObject unchecked, so callers test IsWired first. A null actor is no friend.
bool CollChecker::IsFriend(Ref<BaseObject> aOther) const
{
    return aOther && aOther->m_nPactNumber == m_BaseObject->m_nPactNumber;
}

} // namespace tumble
