#include "world/rules/Prompts.h"

#include "data/ConstStringsManager.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

void TellPlayer(const std::string& aText, GameTime aTime)
{
    UiObjectUtility::Instance().OpenOkPopup(aText, ConstString("OK"), eEVENT::NONE, false, {},
                                            aTime == GameTime::Frozen);
}

void TellPlayerPlainly(const std::string& aText)
{
    UiObjectUtility::Instance().OpenOkPopup(aText, "OK", eEVENT::NONE, false, {}, true);
}

void AskPlayer(const std::string& aText, eEVENT aEvent, EventStrings aStrings, GameTime aTime)
{
    UiObjectUtility::Instance().OpenYesOrNoPopup(aText, ConstString("OK"), ConstString("NO"), aEvent, false,
                                                 std::move(aStrings), aTime == GameTime::Frozen, {}, {});
}

void AskPlayer(const std::string& aText, VoidType aOnYes, GameTime aTime)
{
    UiObjectUtility::Instance().OpenYesOrNoPopup(aText, ConstString("OK"), ConstString("NO"), eEVENT::NONE, false, {},
                                                 aTime == GameTime::Frozen, std::move(aOnYes), {});
}

} // namespace tumble
