#include "world/rules/PreferencesNotice.h"

#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "platform/objects/Scenes.h"
#include "platform/storage/Preferences.h"
#include "save/PlayerDataManager.h"
#include "ui/screens/SettingPopup.h"
#include "world/events/EventUtility.h"
#include "world/rules/Prompts.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {
namespace {

std::string Reason(DatabaseError::Cause aCause)
{
    switch (aCause) {
    case DatabaseError::Cause::Busy:
        return ConstString("Settings_Busy");
    case DatabaseError::Cause::Full:
        return ConstString("Settings_DiskFull");
    case DatabaseError::Cause::NotAllowed:
        return ConstString("Settings_NotAllowed");
    case DatabaseError::Cause::TooLongPath:
        return Format(ConstString("Settings_PathTooLong"), Database::GetMostPathBytes());
    case DatabaseError::Cause::Damaged:
        return ConstString("Settings_DamagedStays");
    case DatabaseError::Cause::Failed:
        break;
    }
    return ConstString("Settings_DiskFailed");
}

} // namespace

// A message waits for the scene to be in: a scene change would take it away unread, and one that comes while a fade
// is under way could not be answered.
bool PreferencesNotice::MayTell()
{
    const Ref<FadeEventObject> lFade = EventUtility::Instance().GetFadeEventObject();
    return !Scenes::IsLoading() && lFade && lFade->m_eFadeState == eFADE_STATE::END_IN;
}

void PreferencesNotice::OnFrame()
{
    const std::optional<DatabaseError::Cause> lTrouble = Preferences::GetTrouble();
    const bool lRead = Preferences::IsRead();
    if (lRead && !m_bWasRead) {
        BringStoredSettingsIn();
    }
    m_bWasRead = lRead;
    if (lTrouble.has_value() == m_bTold || !MayTell()) {
        return;
    }
    m_bTold = lTrouble.has_value();
    if (!lTrouble) {
        TellPlayer(ConstString("Settings_KeptAgain"));
        return;
    }
    const std::string lSituation = lRead ? ConstString("Settings_CannotKeep") : ConstString("Settings_CannotRead");
    TellPlayer(Format(lSituation, Reason(*lTrouble)));
}

void PreferencesNotice::BringStoredSettingsIn()
{
    PlayerDataManager& lSlots = PlayerDataManager::Instance();
    const eSERVICE_LOCATIONS lLanguage = lSlots.m_SettingData.mLanguageCode;
    lSlots.LoadSettings();
    lSlots.ApplySettings();
    if (lSlots.m_SettingData.mLanguageCode != lLanguage) {
        SettingPopup::OnTextRefresh();
    }
}

} // namespace tumble
