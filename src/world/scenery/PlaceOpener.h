#pragma once

#include "platform/objects/Component.h"
#include "world/map/WorldLocal.h"

namespace tumble {

class EventObject;

// Opens a place of the world map for the character in the field: at once, or when a certain talk has been had.
class PlaceOpener : public Component {
public:
    static void Describe(TypeBuilder<PlaceOpener>& aType);

    eWORLD_LOCAL m_ePlace = eWORLD_LOCAL::LandOfResistance;
    Ref<EventObject> m_Talk;

private:
    void OnFrame() override;
};

} // namespace tumble
