/*
 * Watches for the body probes of other actors and reports them to its own actor as the sight
 * object. Each frame the shape of the trigger follows whether that actor has a target, and
 * SeenActor filters what enters and leaves.
 */
#include "actors/sensors/SightChecker.h"

#include "actors/BaseObject.h"
#include "actors/sensors/CollChecker.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Colliders.h"

namespace tumble {

void SightChecker::Describe(TypeBuilder<SightChecker>& aType)
{
    aType.Field("m_PatrolModePoints", &SightChecker::m_PatrolModePoints)
        .Field("m_TargetModePoints", &SightChecker::m_TargetModePoints);
}

void SightChecker::OnFirstFrame()
{
    // The base version finds m_BaseObject; without it neither the shape nor the sight object would
    // be updated.
    ActorProbe::OnFirstFrame();
    m_Shape = GetComponent<PolygonCollider>();
}

void SightChecker::OnFrame()
{
    if (m_Shape && m_BaseObject) {
        m_Shape->SetPoints(m_BaseObject->m_TargetBaseObject ? m_TargetModePoints : m_PatrolModePoints);
    }
}

void SightChecker::OnTriggerBegin(Collider& aOther)
{
    const Ref<BaseObject> lSeen = SeenActor(aOther);
    if (lSeen && lSeen->GetState() != eOBJECT_STATE::DIE) {
        // m_BaseObject needs no check here, because SeenActor returns null when it is missing.
        m_BaseObject->SetSightObject(lSeen);
    }
}

void SightChecker::OnTriggerEnd(Collider& aOther)
{
    if (SeenActor(aOther)) {
        m_BaseObject->SetSightObject(nullptr);
    }
}

Ref<BaseObject> SightChecker::SeenActor(const Collider& aOther) const
{
    if (!m_BaseObject || !aOther.GetEntity().GetComponentAbove<CollChecker>()) {
        return {};
    }
    const Ref<BaseObject> lSeen = aOther.GetEntity().GetComponentAbove<BaseObject>();
    // The actor's own body lies within reach of the trigger too and must not count as seen.
    return lSeen == m_BaseObject ? nullptr : lSeen;
}

} // namespace tumble
