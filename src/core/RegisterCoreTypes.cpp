/*
 * Hands four sprite classes to the type registry in one call; a further class joins through that
 * template list.
 */
#include "GameTypes.h"

#include "core/sprites/KillSpriteAfterTime.h"
#include "core/sprites/OutlineObject.h"
#include "core/sprites/SpriteInstantiater.h"
#include "core/sprites/TestCompression.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void RegisterCoreTypes()
{
    RegisterTypes<OutlineObject, SpriteInstantiater, KillSpriteAfterTime, TestCompression>();
}

} // namespace tumble
