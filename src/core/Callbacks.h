#pragma once

#include <any>
#include <functional>
#include <vector>

namespace tumble {

// A callback may run after the object that gave it is gone, so it captures a Ref and never `this`.
using VoidType = std::function<void()>;

using CallbackParams = std::vector<std::any>;
using VoidTypeParams = std::function<void(const CallbackParams& aParams)>;

} // namespace tumble
