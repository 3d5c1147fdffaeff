#pragma once

#include "platform/content/Node.h"

#include <optional>

namespace tumble {

// The settings in Project.yaml, which hold for every scene.
class Project {
public:
    static const Node& Settings();
    // From the map `layers`.
    static std::optional<int> FindLayer(std::string_view aName);
    // A layer's name or number as written in a file.
    static int ReadLayer(const Node& aNode);
};

} // namespace tumble
