/*
 * Makes TextSetter known to the object system through RegisterTypes.
 */
#include "GameTypes.h"

#include "data/TextSetter.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void RegisterDataTypes()
{
    RegisterTypes<TextSetter>();
}

} // namespace tumble
