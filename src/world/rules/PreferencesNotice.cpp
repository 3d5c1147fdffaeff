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

void PreferencesNotice::OnFrame()
{
    std::optional<DatabaseError::Cause> lTrouble = Preferences::GetTrouble();
    const bool lRead = Preferences::IsRead();
    if (lRead && !m_bWasRead) {
        BringStoredSettingsIn();
    }
    m_bWasRead = lRead;
    if (lTrouble.has_value() == m_bTold || !MayTellNow()) {
        return;
    }
    // A full disk that only keeps the settings from being made, on a first start, or stored again as they were read,
    // loses nothing until the first save: its word tells the full disk for both, once, and stands until it is
    // answered. A change of the player's that cannot be kept is told at once.
    const PlayerDataManager& lSlots = PlayerDataManager::Instance();
    const bool lNothingLost = !lRead || lSlots.m_SettingData == lSlots.m_ReadSettingData;
    if (lTrouble == DatabaseError::Cause::Full && lNothingLost && !lSlots.IsSaveFailing()) {
        return;
    }
    // The word waited for its turn, and what it says may no longer hold: the disk may have room again.
    if (lTrouble) {
        Preferences::Refresh();
        lTrouble = Preferences::GetTrouble();
        if (!lTrouble) {
            return;
        }
    }
    m_bTold = lTrouble.has_value();
    if (!lTrouble) {
        if (!std::exchange(m_bToldBySave, false)) {
            TellPlayer(ConstString("Settings_KeptAgain"));
        }
        return;
    }
    // The save's word for a full disk says it for the settings too.
    if (*lTrouble == DatabaseError::Cause::Full) {
        m_bToldBySave = true;
        PlayerDataManager::Instance().TellDiskFull();
        return;
    }
    const std::string lSituation =
        Preferences::IsRead() ? ConstString("Settings_CannotKeep") : ConstString("Settings_CannotRead");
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
