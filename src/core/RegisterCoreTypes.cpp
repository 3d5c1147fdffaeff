#include "GameTypes.h"

#include "platform/objects/TypeBuilder.h"

namespace tumble {

void RegisterCoreTypes() {}

} // namespace tumble
