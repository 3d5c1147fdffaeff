#include "platform/PlatformTypes.h"

#include "platform/objects/TypeBuilder.h"

namespace tumble {

void RegisterPlatformTypes()
{
    RegisterTypes<Component>();
}

} // namespace tumble
