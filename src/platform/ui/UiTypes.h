#pragma once

namespace tumble {

// Makes the components of the UI and of text known by name.
void RegisterUiToolkitTypes();

} // namespace tumble
