#include "GameTypes.h"

#include "platform/objects/TypeBuilder.h"

namespace tumble {

void RegisterSaveTypes() {}

} // namespace tumble
