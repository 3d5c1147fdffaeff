/*
 * Keeps a list of notices, each of which is either shown in a popup or waiting. Tell adds one and
 * shows it at once; when the popup goes, its callback removes an answered notice and sets an
 * unanswered one back to waiting. OnFrame picks the first that waits, and either drops it or shows
 * it again. The steps pass numbers and not references, as the list may change between them.
 */
#include "world/rules/StandingNotices.h"

#include "data/ConstStringsManager.h"
#include "ui/UiObjectUtility.h"
#include "ui/dialogs/CommonPopup.h"

#include <algorithm>

namespace tumble {

int StandingNotices::Tell(std::string aText, GameTime aTime, std::function<bool()> aStillTrue)
{
    Notice& lNotice =
        m_listNotices.emplace_back(Notice{++m_nLastNumber, std::move(aText), aTime, std::move(aStillTrue)});
    Show(lNotice);
    return lNotice.number;
}

bool StandingNotices::TakeBackUnread(int aNumber)
{
    const auto lFound = std::ranges::find(m_listNotices, aNumber, &Notice::number);
    if (lFound == m_listNotices.end() || lFound->shown) {
        return false;
    }
    m_listNotices.erase(lFound);
    return true;
}

// One a frame. Checking whether a word still holds may settle it, as a save that works settles the word that saving
// failed, so it is looked up again after the check.
void StandingNotices::OnFrame()
{
    const auto lUnshown = std::ranges::find(m_listNotices, false, &Notice::shown);
    if (lUnshown == m_listNotices.end() || !MayTellNow()) {
        return;
    }
    const int lNumber = lUnshown->number;
    // Copied, because the check may erase the notice that holds it, and a function must not be
    // destroyed while it runs.
    const std::function<bool()> lStillTrue = lUnshown->stillTrue;
    if (lStillTrue && !lStillTrue()) {
        Forget(lNumber);
        return;
    }
    const auto lFound = std::ranges::find(m_listNotices, lNumber, &Notice::number);
    if (lFound != m_listNotices.end() && !lFound->shown) {
        Show(*lFound);
    }
}

void StandingNotices::Show(Notice& aNotice)
{
    aNotice.shown = true;
    UiObjectUtility& lUi = UiObjectUtility::Instance();
    lUi.OpenOkPopup(aNotice.text, ConstString("OK"), eEVENT::NONE, false, {}, aNotice.time == GameTime::Frozen);
    if (const Ref<CommonPopup> lPopup = lUi.GetCommonPopup()) {
        lPopup->SetOnGone([lNumber = aNotice.number](bool aAnswered) {
            aAnswered ? Instance().Forget(lNumber) : Instance().PutAway(lNumber);
        });
    } else {
        // With no popup to report back, the notice goes on waiting and OnFrame tries it again.
        aNotice.shown = false;
    }
}

void StandingNotices::Forget(int aNumber)
{
    std::erase_if(m_listNotices, [&](const Notice& aNotice) { return aNotice.number == aNumber; });
}

void StandingNotices::PutAway(int aNumber)
{
    const auto lFound = std::ranges::find(m_listNotices, aNumber, &Notice::number);
    if (lFound != m_listNotices.end()) {
        lFound->shown = false;
    }
}

} // namespace tumble
