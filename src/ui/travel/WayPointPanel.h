#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class UiText;

// One camp in the list of way points.
class WayPointPanel : public Component {
public:
    static void Describe(TypeBuilder<WayPointPanel>& aType);

    void OnClick();
    // Enters the place on which the world map's token stands, at this camp.
    void GoSelectedWayPoint() const;
    // Warps to a camp of the present field.
    static void WarpWayPoint(int aIndex);

    int mIndex = 0;
    bool mWorldMap = false;
    Ref<UiText> mPointNameText;
};

} // namespace tumble
