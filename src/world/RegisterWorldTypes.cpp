#include "GameTypes.h"

#include "platform/objects/TypeBuilder.h"
#include "world/objects/BoxObject.h"
#include "world/objects/CoinBase.h"
#include "world/objects/FloorObject.h"
#include "world/objects/LadderObject.h"

namespace tumble {

void RegisterWorldTypes()
{
    RegisterTypes<BoxObject, CoinBase, FloorObject, LadderObject>();
}

} // namespace tumble
