/*
 * Registers the world's types, in groups that follow the source folders: objects, scenery, scenes,
 * events, map and camera. RegisterWorldTypes names each type as a template argument, so a new type
 * needs both its declaration here and its name in one of the lists.
 */
#include "GameTypes.h"

#include "platform/objects/TypeBuilder.h"
#include "world/camera/CameraStopZone.h"
#include "world/camera/CameraUtility.h"
#include "world/camera/Camerafollow.h"
#include "world/events/DoorObject.h"
#include "world/events/EventCollider.h"
#include "world/events/EventUtility.h"
#include "world/events/WayPointCampObject.h"
#include "world/map/LocalPointControl.h"
#include "world/map/PlayerPointControl.h"
#include "world/map/WorldMapInputBase.h"
#include "world/map/WorldMapSceneScript.h"
#include "world/objects/BoxObject.h"
#include "world/objects/CoinBase.h"
#include "world/objects/FloorObject.h"
#include "world/objects/LadderObject.h"
#include "world/scenery/DayTint.h"
#include "world/scenery/Lair.h"
#include "world/scenery/ParallaxLayer.h"
#include "world/scenery/PlaceOpener.h"
#include "world/scenery/SkyOrbit.h"
#include "world/scenery/Sway.h"
#include "world/scenes/BaseFieldSceneScript.h"
#include "world/scenes/CharCreateSceneScript.h"
#include "world/scenes/FadeEventObject.h"
#include "world/scenes/GameOverSceneScript.h"
#include "world/scenes/LogoSceneScript.h"
#include "world/scenes/TitleSceneScript.h"
#include "world/scenes/TutorialSceneScript.h"

namespace tumble {

void RegisterWorldTypes()
{
    RegisterTypes<BoxObject, CoinBase, FloorObject, LadderObject>();
    RegisterTypes<DayTint, Lair, ParallaxLayer, PlaceOpener, SkyOrbit, Sway>();
    RegisterTypes<LogoSceneScript, TitleSceneScript, TutorialSceneScript, CharCreateSceneScript, GameOverSceneScript>();
    RegisterTypes<BaseFieldSceneScript, FadeEventObject>();
    // EventObject has no include line of its own above. Its declaration comes in through another
    // header, so removing an include that looks unneeded can break this line.
    RegisterTypes<EventUtility, EventObject, EventCollider, DoorObject, WayPointCampObject>();
    RegisterTypes<WorldMapSceneScript, LocalPointControl, PlayerPointControl, WorldMapInputBase>();
    // CameraUtility is a singleton that declares no Describe in its class, unlike the two
    // components beside it.
    RegisterTypes<CameraUtility, Camerafollow, CameraStopZone>();
}

} // namespace tumble
