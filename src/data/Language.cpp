#include "data/Language.h"

#include "save/PlayerDataManager.h"

namespace tumble {

eSERVICE_LOCATIONS GetCurrentLanguage()
{
    return PlayerDataManager::Instance().m_SettingData.mLanguageCode;
}

const std::string& InLanguage(const LocalText& aText, eSERVICE_LOCATIONS aLanguage)
{
    return aText.at(static_cast<std::size_t>(aLanguage));
}

const std::string& InCurrentLanguage(const LocalText& aText)
{
    return InLanguage(aText, GetCurrentLanguage());
}

} // namespace tumble
