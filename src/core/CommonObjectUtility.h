#pragma once

#include "core/SingleTon.h"
#include "save/LibraryData.h"

namespace tumble {

class PlayerBase;
class PlayerPointControl;

// Knows who the player is in the current scene, and which past characters walk the fields again.
class CommonObjectUtility : public SingleTon<CommonObjectUtility> {
public:
    // Absent outside a field.
    Ref<PlayerBase> GetPlayerBase() const { return m_PlayerObject; }
    void SetPlayerBase(Ref<PlayerBase> aPlayerBase);

    void InitWorldMapPlayerPointObject();
    Ref<PlayerPointControl> GetWorldMapPlayer() const;

    // The reborn records. Every save takes them from here, and every load puts the slot's here.
    LibraryList mRealTimeSpwanObjectData;

private:
    Ref<PlayerBase> m_PlayerObject;
    Ref<Entity> m_PlayerWorldMapObject;
};

} // namespace tumble
