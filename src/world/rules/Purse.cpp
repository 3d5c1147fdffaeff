/*
 * Reads and changes gold on the player when there is one and otherwise on the save data, and puts
 * amounts of coins into words.
 */
#include "world/rules/Purse.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "save/PlayerDataManager.h"

namespace tumble {

int GetPurse()
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    return lPlayer ? lPlayer->GetGold() : PlayerDataManager::Instance().GetGold();
}

void PayPlayer(int aGold)
{
    if (const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase()) {
        lPlayer->SetAddGold(aGold);
    } else {
        PlayerDataManager::Instance().SetAddGold(aGold);
    }
    PlayerDataManager::Instance().SaveGold();
}

std::string CoinsText(long long aCoins)
{
    // Minus one takes the singular as well, while 0 and 2 both take "CoinsMany".
    return Format(ConstString(aCoins == 1 || aCoins == -1 ? "CoinsOne" : "CoinsMany"), ToText(aCoins, "#,##0"));
}

} // namespace tumble
