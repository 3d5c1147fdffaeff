#include "world/rules/Leaving.h"

#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "platform/objects/World.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "ui/dialogs/CommonPopup.h"
#include "world/rules/Prompts.h"

namespace tumble {

// Asked again while the question is open, the game goes on asking. Going back is the first answer, which the confirm
// key gives, and the back key too: only a tap quits with what cannot be saved. Game time stands still under the
// question, unless a fade is under way, which would then never end and let the question be answered.
void Leaving::LeaveGame()
{
    Leaving& lLeaving = Instance();
    if (lLeaving.m_bAsking) {
        return;
    }
    const std::string_view lWhy = PlayerDataManager::Instance().SaveBeforeQuit();
    if (lWhy.empty()) {
        World::RequestQuit();
        return;
    }
    UiObjectUtility& lUi = UiObjectUtility::Instance();
    lUi.OpenYesOrNoPopup(Format(ConstString("Quit_CannotSave"), ConstString(lWhy)), ConstString("Quit_GoBack"),
                         ConstString("Quit_Anyway"), eEVENT::NONE, false, {}, MayTellNow(), {}, World::RequestQuit);
    if (const Ref<CommonPopup> lQuestion = lUi.GetCommonPopup()) {
        lLeaving.m_bAsking = true;
        lQuestion->SetOnGone([](bool /*aAnswered*/) { Instance().m_bAsking = false; });
    }
}

} // namespace tumble
