/*
 * Opens the pop-ups that tell the player something or ask a yes-or-no question, and answers
 * whether the moment suits one. The functions that open them do not check that themselves, so a
 * caller to whom it matters asks MayTellNow first.
 */
#include "world/rules/Prompts.h"

#include "data/ConstStringsManager.h"
#include "platform/objects/Scenes.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

bool MayTellNow()
{
    const Ref<FadeEventObject> lFade = EventUtility::Instance().GetFadeEventObject();
    // A missing fade object counts as a no, just as a scene still loading does.
    return !Scenes::IsLoading() && lFade && lFade->m_eFadeState == eFADE_STATE::END_IN;
}

void TellPlayer(const std::string& aText, GameTime aTime)
{
    UiObjectUtility::Instance().OpenOkPopup(aText, ConstString("OK"), eEVENT::NONE, false, {},
                                            aTime == GameTime::Frozen);
}

void TellPlayerPlainly(const std::string& aText)
{
    // The label is fixed, not looked up among the game's texts as in TellPlayer.
    UiObjectUtility::Instance().OpenOkPopup(aText, "OK", eEVENT::NONE, false, {}, true);
}

void AskPlayer(const std::string& aText, eEVENT aEvent, EventStrings aStrings, GameTime aTime)
{
    UiObjectUtility::Instance().OpenYesOrNoPopup(aText, ConstString("OK"), ConstString("NO"), aEvent, false,
                                                 std::move(aStrings), aTime == GameTime::Frozen, {}, {});
}

// Runs a function on yes, where the overload above passes an event.
void AskPlayer(const std::string& aText, VoidType aOnYes, GameTime aTime)
{
    UiObjectUtility::Instance().OpenYesOrNoPopup(aText, ConstString("OK"), ConstString("NO"), eEVENT::NONE, false, {},
                                                 aTime == GameTime::Frozen, std::move(aOnYes), {});
}

} // namespace tumble
