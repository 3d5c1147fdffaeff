/*
 * Keeps its actor's forward target up to date: another actor that enters becomes the target, a
 * dead one clears it, and so does anything that leaves the trigger.
 */
#include "actors/sensors/ForwardChecker.h"

#include "actors/BaseObject.h"
#include "platform/physics/Collider.h"

namespace tumble {

void ForwardChecker::OnTriggerBegin(Collider& aOther)
{
    const Ref<BaseObject> lOther = aOther.GetEntity().GetComponentAbove<BaseObject>();
    if (m_BaseObject && lOther && lOther != m_BaseObject) {
        m_BaseObject->SetForwardTarget(lOther->GetState() == eOBJECT_STATE::DIE ? nullptr : lOther);
    }
}

void ForwardChecker::OnTriggerEnd(Collider& /*aOther*/)
{
    if (m_BaseObject) {
        m_BaseObject->SetForwardTarget(nullptr);
    }
}

} // namespace tumble
