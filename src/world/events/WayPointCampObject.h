#pragma once

#include "world/events/EventObject.h"

namespace tumble {

class SoundSource;

// A camp, named "<scene>_<number>". Using it lights its fire and makes it the place where the next life starts;
// using it again offers the way to the scene's other lit camps.
class WayPointCampObject : public EventObject {
public:
    static void Describe(TypeBuilder<WayPointCampObject>& aType);

    bool StartEventContents() override;

    std::string m_strMapName;
    int m_nCampIndex = 0;
    Ref<Entity> m_CampFire;
    Ref<SoundSource> m_CampSound;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace tumble
