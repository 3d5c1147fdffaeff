#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// Marks an object as a sample for judging how a picture bakes. It does nothing.
class TestCompression : public Component {};

} // namespace tumble
