#include "GameTypes.h"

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
    RegisterTypes<NpcPlayerLoader, NpcPlayer, NpcPlayer_Reborn, Citizen, Noble, Slave, Slave_Move, Slave_female,
                  GiantHuman, RedKnight, NpcArcher>();
}

} // namespace tumble
