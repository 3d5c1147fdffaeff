/*
 * Holds the current player and the world map's player point, and logs when either is absent.
 * InitWorldMapPlayerPointObject has to find the point before GetWorldMapPlayer can return its
 * control.
 */
#include "core/CommonObjectUtility.h"

#include "core/LogManager.h"
#include "platform/objects/World.h"
#include "world/map/PlayerPointControl.h"

namespace tumble {

void CommonObjectUtility::SetPlayerBase(Ref<PlayerBase> aPlayerBase)
{
    // Null is stored too and so clears the player; it is logged as an error.
    m_PlayerObject = aPlayerBase;
    if (m_PlayerObject) {
        LogManager::PushString("The player is set.");
    } else {
        LogManager::PushString("The player is null.", eLogType::Error);
    }
}

void CommonObjectUtility::InitWorldMapPlayerPointObject()
{
    m_PlayerWorldMapObject = World::Find("PlayerPointObject");
    LogManager::PushString(m_PlayerWorldMapObject ? "PlayerPointObject is found." : "PlayerPointObject is null.");
}

// Returns null, with a warning that tells the two cases apart, when the object is absent or lacks
// the component.
Ref<PlayerPointControl> CommonObjectUtility::GetWorldMapPlayer() const
{
    if (!m_PlayerWorldMapObject) {
        LogManager::PushString("PlayerPointControl is null.", eLogType::Warning);
        return nullptr;
    }
    const Ref<PlayerPointControl> lControl = m_PlayerWorldMapObject->GetComponent<PlayerPointControl>();
    if (!lControl) {
        LogManager::PushString("PlayerPointObject has no PlayerPointControl.", eLogType::Warning);
    }
    return lControl;
}

} // namespace tumble
