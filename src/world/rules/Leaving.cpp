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
// question. While a scene changes, the question would be put away unanswered: it waits until the next scene is in, and
// the save is tried once more first.
void Leaving::LeaveGame()
{
    Leaving& lLeaving = Instance();
    if (lLeaving.m_bAsking) {
        return;
    }
    const std::string_view lWhy = PlayerDataManager::Instance().SaveBeforeQuit();
    lLeaving.m_bWaiting = false;
    if (lWhy.empty()) {
        World::RequestQuit();
    } else if (!MayTellNow()) {
        lLeaving.m_bWaiting = true;
    } else {
        lLeaving.Ask(lWhy);
    }
}

void Leaving::Ask(std::string_view aWhy)
{
    UiObjectUtility& lUi = UiObjectUtility::Instance();
    const std::string_view lText =
        PlayerDataManager::Instance().WasAnySlotAheadSaved() ? "Quit_CannotSave" : "Quit_CannotSaveNeverSaved";
    lUi.OpenYesOrNoPopup(Format(ConstString(lText), ConstString(aWhy)), ConstString("Quit_GoBack"),
                         ConstString("Quit_Anyway"), eEVENT::NONE, false, {}, true, {}, World::RequestQuit);
    if (const Ref<CommonPopup> lQuestion = lUi.GetCommonPopup()) {
        m_bAsking = true;
        // Put away unanswered, by a scene change that came all the same, it is asked again once the next is in.
        lQuestion->SetOnGone([](bool aAnswered) {
            Instance().m_bAsking = false;
            Instance().m_bWaiting = !aAnswered;
        });
    }
}

void Leaving::OnFrame()
{
    if (m_bWaiting && MayTellNow()) {
        LeaveGame();
    }
}

} // namespace tumble
