#pragma once

#include "actors/sensors/ActorProbe.h"

namespace tumble {

// The trigger that marks an actor's body for others to see. It slows the actor while a stranger's body is in it.
class CollChecker : public ActorProbe {
public:
    // Takes the actor's present top speed as its normal one.
    void SetSpeed();
    Ref<Collider> GetLastCollider() const { return m_LastCollider; }

private:
    void OnFrame() override;
    void OnTriggerBegin(Collider& aOther) override;
    void OnTriggerEnd(Collider& aOther) override;
    bool IsFriend(Ref<BaseObject> aOther) const;
    // Until it has been told the speed it has none to restore.
    bool IsWired() const { return m_bKnowsSpeed && m_BaseObject; }

    bool m_bKnowsSpeed = false;
    float m_fOrgMaxMoveSpeed = 0;
    float m_fModifyMaxMoveSpeed = 0;
    Ref<Collider> m_LastCollider;
};

} // namespace tumble
