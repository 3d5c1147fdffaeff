/*
 * Hands the platform's component classes to the type registry in groups: sound, physics,
 * animation, adverts and graphics through RegisterTypes, and those of the UI through
 * RegisterUiToolkitTypes. A further component has to be added to one of these lists, with its
 * header included above, to become known here.
 */
#include "platform/PlatformTypes.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawGroup.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/LineView.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/graphics/SpriteView.h"
#include "platform/graphics/TileMap.h"
#include "platform/graphics/TrailView.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/online/AdvertScreen.h"
#include "platform/physics/Body.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Hinge.h"
#include "platform/ui/UiTypes.h"

namespace tumble {

void RegisterPlatformTypes()
{
    RegisterTypes<SoundSource>();
    RegisterTypes<Body, Hinge, BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider, EdgeCollider,
                  TileMapCollider>();
    RegisterTypes<AnimationPlayer>();
    RegisterUiToolkitTypes();
    RegisterTypes<AdvertBoard, AdvertScreen>();
    RegisterTypes<Camera, DrawGroup, Light, LineView, ParticleEmitter, SpriteView, TileMap, TrailView>();
}

} // namespace tumble
