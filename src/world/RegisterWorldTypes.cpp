#include "GameTypes.h"

#include "platform/objects/TypeBuilder.h"
#include "world/objects/BoxObject.h"
#include "world/objects/CoinBase.h"
#include "world/objects/FloorObject.h"
#include "world/objects/LadderObject.h"
#include "world/scenery/DayTint.h"
#include "world/scenery/ParallaxLayer.h"
#include "world/scenery/PlaceOpener.h"
#include "world/scenery/SkyOrbit.h"
#include "world/scenery/Sway.h"

namespace tumble {

void RegisterWorldTypes()
{
    RegisterTypes<BoxObject, CoinBase, FloorObject, LadderObject>();
    RegisterTypes<DayTint, ParallaxLayer, PlaceOpener, SkyOrbit, Sway>();
}

} // namespace tumble
