#pragma once

#include "actors/sensors/ActorProbe.h"

namespace tumble {

// Marks the side to which its actor faces.
class DirChecker : public ActorProbe {};

} // namespace tumble
