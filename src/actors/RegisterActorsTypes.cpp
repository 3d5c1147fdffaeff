/*
 * Passes the concrete actor classes to RegisterTypes, grouped as the player with its sensors, the
 * creatures, the enemies and the people. The includes bring in the class definitions that the
 * template arguments refer to, so a new actor needs both its header above and its name in one of
 * the lists.
 */
#include "GameTypes.h"

#include "actors/creatures/InfestedArcher.h"
#include "actors/creatures/InfestedCitizen_Reborn.h"
#include "actors/creatures/InfestedDog.h"
#include "actors/creatures/InfestedSolider.h"
#include "actors/enemies/DamegePoint.h"
#include "actors/enemies/Drauven.h"
#include "actors/enemies/EyeMon.h"
#include "actors/people/Champions.h"
#include "actors/people/NpcArcher.h"
#include "actors/people/NpcPlayerLoader.h"
#include "actors/people/NpcPlayer_Reborn.h"
#include "actors/people/Townsfolk.h"
#include "actors/player/PlayerBase.h"
#include "actors/sensors/AirChecker.h"
#include "actors/sensors/CollChecker.h"
#include "actors/sensors/DirChecker.h"
#include "actors/sensors/ForwardChecker.h"
#include "actors/sensors/GroundChecker.h"
#include "actors/sensors/SightChecker.h"
#include "actors/sensors/SpawnArea.h"
#include "actors/sensors/TopCollChecker.h"
#include "actors/sensors/TopLimit.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void RegisterActorsTypes()
{
    RegisterTypes<PlayerBase, GroundChecker, AirChecker, TopCollChecker, ForwardChecker, SightChecker, CollChecker,
                  DirChecker, TopLimit, SpawnArea>();
    // InfestedCitizen and FourLegsObjectBase have no include named after them; their declarations
    // come in through the other headers, as do those of Boss and NpcPlayer below.
    RegisterTypes<InfestedCitizen, InfestedCitizen_Reborn, InfestedArcher, InfestedSolider, FourLegsObjectBase,
                  InfestedDog>();
    RegisterTypes<DamegePoint, Boss, Drauven, EyeMon>();
    RegisterTypes<NpcPlayerLoader, NpcPlayer, NpcPlayer_Reborn, Citizen, Noble, Slave, Slave_Move, Slave_female,
                  GiantHuman, RedKnight, NpcArcher>();
}

} // namespace tumble
