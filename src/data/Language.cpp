/*
 * Chooses texts by language. The current language is read from the player's settings at each call,
 * so a changed setting counts from the next lookup on.
 */
#include "data/Language.h"

#include "platform/base/Device.h"
#include "save/PlayerDataManager.h"

namespace tumble {

eSERVICE_LOCATIONS GetCurrentLanguage()
{
    return PlayerDataManager::Instance().m_SettingData.mLanguageCode;
}

eSERVICE_LOCATIONS GetDeviceLanguage()
{
    // Any system language but Korean falls to English.
    return Device::Get().language == "ko" ? eSERVICE_LOCATIONS::KOR : eSERVICE_LOCATIONS::ENG;
}

const std::string& InLanguage(const LocalText& aText, eSERVICE_LOCATIONS aLanguage)
{
    // MAX is no language: at() throws for it instead of reading past the array.
    return aText.at(static_cast<std::size_t>(aLanguage));
}

const std::string& InCurrentLanguage(const LocalText& aText)
{
    return InLanguage(aText, GetCurrentLanguage());
}

} // namespace tumble
