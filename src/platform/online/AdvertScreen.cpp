/*
 * Shows an advertisement's notices by turns, and runs a screen that halts the game until its
 * seconds are up or it is closed. Enabling the screen saves the time scale and holds back actions;
 * both ways out meet in End, which undoes this before it reports.
 */
#include "platform/online/AdvertScreen.h"

#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"

namespace tumble {

namespace {

bool IsBackKey(const InputEvent& aEvent)
{
    return aEvent.kind == InputEvent::Kind::KeyDown && aEvent.text == "escape";
}

} // namespace

void AdvertBoard::Describe(TypeBuilder<AdvertBoard>& aType)
{
    aType.Field("notices", &AdvertBoard::m_Notices);
}

void AdvertBoard::ShowNotice(int aTurn)
{
    const int lCount = m_Notices->GetChildCount();
    for (int i = 0; i < lCount; ++i) {
        // The remainder wraps round: with 3 notices, turn 4 shows the one at index 1. Without
        // notices the loop body, and so the division, is never reached.
        m_Notices->GetChild(i)->SetActive(i == aTurn % lCount);
    }
}

void AdvertScreen::Describe(TypeBuilder<AdvertScreen>& aType)
{
    aType.Base<AdvertBoard>()
        .Field("seconds", &AdvertScreen::m_fSecondsLeft)
        .Field("countdown", &AdvertScreen::m_Countdown)
        .Method("Close", &AdvertScreen::Close);
}

void AdvertScreen::OnEnable()
{
    m_fGameTimeScale = Time::GetScale();
    Time::SetScale(0);
    Input::HoldBackActions(true);
}

void AdvertScreen::OnFrame()
{
    m_fSecondsLeft -= Time::RealDelta();
    // Rounded up, so that 4.2 seconds left reads 5, and 0 appears only once the time is up.
    m_Countdown->SetText(ToText(TruncateToInt(std::ceil(m_fSecondsLeft))));
    if (m_fSecondsLeft <= 0) {
        End(true);
    } else if (std::ranges::any_of(Input::GetEvents(), IsBackKey)) {
        Close();
    }
}

void AdvertScreen::End(bool aWatchedToEnd)
{
    // Whichever ending comes first counts; a later one must not report again.
    if (GetEntity().IsDoomed()) {
        return;
    }
    GetEntity().Destroy();
    // The game may have set a pace of its own meanwhile.
    if (Time::GetScale() == 0) {
        Time::SetScale(m_fGameTimeScale);
    }
    Input::HoldBackActions(false);
    if (onEnd) {
        onEnd(aWatchedToEnd);
    }
}

} // namespace tumble
