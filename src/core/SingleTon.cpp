/*
 * Creates the entity behind a manager out of line, so the SingleTon template need name neither
 * World nor TypeInfo.
 */
#include "core/SingleTon.h"

#include "platform/objects/TypeInfo.h"
#include "platform/objects/World.h"

namespace tumble {

Entity& CreateManagerObject(const std::type_info& aManager)
{
    Entity& lObject = *World::Create(TypeInfo::NameOf(aManager));
    lObject.KeepAcrossScenes();
    return lObject;
}

} // namespace tumble
