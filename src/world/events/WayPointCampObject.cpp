/*
 * A camp that records itself as the player's way point when used. The first use after the scene
 * starts lights its fire, and later uses open the way point popup.
 */
#include "world/events/WayPointCampObject.h"

#include "core/GlobalStatic.h"
#include "platform/audio/SoundSource.h"
#include "platform/base/Strings.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/TypeBuilder.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

void WayPointCampObject::Describe(TypeBuilder<WayPointCampObject>& aType)
{
    aType.Base<EventObject>().Field("m_nCampIndex", &WayPointCampObject::m_nCampIndex);
}

void WayPointCampObject::OnFirstFrame()
{
    m_CampFire = GetEntity().FindChild(GlobalStatic::CAMP_FIRE_OBJECT_STRING);
    m_CampFire->SetActive(false);
    m_CampSound = GetPart<SoundSource>(m_CampFire->FindChild("CampFireSound"));

    // The scene's name and the index set on the object hold unless the entity's name has an
    // underscore. Forest_3 gives map Forest and camp 3, and Forest_x gives camp 0.
    m_strMapName = Scenes::GetActiveName();
    if (const std::vector<std::string> lPieces = Split(GetEntity().GetName(), "_"); lPieces.size() >= 2) {
        m_strMapName = lPieces[0];
        m_nCampIndex = ParseInt(lPieces[1]).value_or(0);
    }
}

void WayPointCampObject::OnFrame()
{
    if (m_CampSound) {
        m_CampSound->volume = PlayerDataManager::Instance().m_SettingData.m_fSoundFX;
    }
}

bool WayPointCampObject::StartEventContents()
{
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    lSave.SaveWayPoint(m_strMapName, m_nCampIndex);
    // Map and number are joined without a separator, as in Forest3. Both points are set before
    // SavePlayData so that the file includes them.
    lSave.SaveLastWayPoint(m_strMapName + ToText(m_nCampIndex));
    lSave.SavePlayData();

    if (m_CampFire->IsActiveSelf()) {
        UiObjectUtility::Instance().OpenWayPointPopup();
    } else {
        m_CampFire->SetActive(true);
        EventUtility::Instance().mCurrentFadeEventObject->CampFireWithFade();
    }
    return true;
}

} // namespace tumble
