/*
 * Posts a configured event to EventUtility when a body that carries a BallObject and is tagged as
 * player, NPC or enemy touches it. Triggers and solid contacts both end in Fire, so one component
 * serves zones and walls alike.
 */
#include "world/events/EventCollider.h"

#include "combat/ball/BallObject.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "world/events/EventUtility.h"

namespace tumble {

void EventCollider::Describe(TypeBuilder<EventCollider>& aType)
{
    aType.Field("m_eEvent", &EventCollider::m_eEvent).Field("mEventStrings", &EventCollider::mEventStrings);
}

void EventCollider::OnTriggerBegin(Collider& aOther)
{
    // The root stands for the whole body, so a touch by a child's collider is judged by the root's
    // tag.
    Fire(*aOther.GetEntity().GetRoot());
}

void EventCollider::OnContactBegin(const Contact& aContact)
{
    Fire(*aContact.other.GetEntity().GetRoot());
}

void EventCollider::Fire(Entity& aToucher) const
{
    if (!aToucher.FindComponent<BallObject>()) {
        return;
    }
    const std::string& lTag = aToucher.GetTag();
    // The player's tag only adds a log line and then goes on to the event, as the other two tags
    // do.
    if (lTag == GlobalStatic::TAG_PLAYER_OBJECT_NAME) {
        LogManager::PushString("### TAG_BALL_OBJECT_NAME ");
    } else if (lTag != GlobalStatic::TAG_NPC_OBJECT_NAME && lTag != GlobalStatic::TAG_ENEMY_OBJECT_NAME) {
        return;
    }
    EventUtility::Instance().DoEvent(m_eEvent, mEventStrings, aToucher);
}

} // namespace tumble
