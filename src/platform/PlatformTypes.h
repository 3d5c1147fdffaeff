#pragma once

namespace tumble {

// Makes the platform's components known by name.
void RegisterPlatformTypes();

} // namespace tumble
