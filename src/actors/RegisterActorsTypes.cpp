#include "GameTypes.h"

#include "actors/people/Champions.h"
#include "actors/people/NpcArcher.h"
#include "actors/people/NpcPlayerLoader.h"
#include "actors/people/NpcPlayer_Reborn.h"
#include "actors/people/Townsfolk.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void RegisterActorsTypes()
{
    RegisterTypes<NpcPlayerLoader, NpcPlayer, NpcPlayer_Reborn, Citizen, Noble, Slave, Slave_Move, Slave_female,
                  GiantHuman, RedKnight, NpcArcher>();
}

} // namespace tumble
