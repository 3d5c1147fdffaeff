#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// Puts its object's particles on a sorting layer.
class ParticleControl : public Component {
public:
    static void Describe(TypeBuilder<ParticleControl>& aType);

    std::string SortingLayerName = "Default";

private:
    void OnFirstFrame() override;
};

} // namespace tumble
