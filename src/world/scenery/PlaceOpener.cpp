#include "world/scenery/PlaceOpener.h"

#include "platform/objects/TypeBuilder.h"
#include "save/PlayerDataManager.h"
#include "world/events/EventObject.h"

namespace tumble {

void PlaceOpener::Describe(TypeBuilder<PlaceOpener>& aType)
{
    aType.Field("m_ePlace", &PlaceOpener::m_ePlace).Field("m_Talk", &PlaceOpener::m_Talk);
}

// Every frame, because the slot is read from its file while the field starts. The next save keeps the change.
void PlaceOpener::OnFrame()
{
    if (!m_Talk || m_Talk->m_nFlag != 0) {
        PlayerDataManager::Instance().SetWorldMapPoint(m_ePlace, 1);
    }
}

} // namespace tumble
