#pragma once

namespace tumble {

// How a change is spread over its time.
enum class Ease { Linear, In, Out, InOut, Back, Step };

// How much of the change is made when that fraction of the time has passed.
float Eased(Ease aEase, float aFraction);

} // namespace tumble
