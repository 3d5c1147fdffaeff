/*
 * Registers the screens and components of the services in one call; a new one must join the list.
 */
#include "GameTypes.h"

#include "platform/objects/TypeBuilder.h"
#include "services/ADbutton.h"
#include "services/DataSyncMenu.h"
#include "services/WorldRanking.h"
#include "services/WorldRankingNode.h"

namespace tumble {

void RegisterServicesTypes()
{
    RegisterTypes<WorldRanking, WorldRankingNode, DataSyncMenu, ADbutton>();
}

} // namespace tumble
