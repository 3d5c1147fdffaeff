/*
 * Switches the sleeper on when an object with the player's tag enters; other objects, or an empty
 * m_Sleeper, change nothing.
 */
#include "world/scenery/Lair.h"

#include "core/GlobalStatic.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Collider.h"

namespace tumble {

void Lair::Describe(TypeBuilder<Lair>& aType)
{
    aType.Field("m_Sleeper", &Lair::m_Sleeper);
}

void Lair::OnTriggerBegin(Collider& aOther)
{
    if (m_Sleeper && aOther.GetEntity().GetTag() == GlobalStatic::TAG_PLAYER_OBJECT_NAME) {
        m_Sleeper->SetActive(true);
    }
}

} // namespace tumble
