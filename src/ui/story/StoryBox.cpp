/*
 * Types a story text into the box one character at a time and waits for a key at a break, a full
 * page or the end. StartStoryBox prepares the text and OnEnter starts the routine that calls
 * TypeStep while mIsStreamCondition holds; after that the marker blinks. A key leads to DoNext,
 * which asks the talker to go on or, without one, calls SetNextString. Once the box has faded out,
 * DoEventReserved opens the next line of the talk or posts its event.
 */
#include "ui/story/StoryBox.h"

#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventObject.h"
#include "world/events/EventUtility.h"

namespace tumble {

namespace {

constexpr float kBlinkSeconds = 0.35F;
// A line that fills the box exactly is still drawn, so it has not overflowed.
constexpr float kHeightSlack = 0.01F;

void PlayClick()
{
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::UI_BUTTON_OK);
}

} // namespace

void StoryBox::Describe(TypeBuilder<StoryBox>& aType)
{
    aType.Base<UIBase>()
        .Field("mText", &StoryBox::mText)
        .Field("mEndPointBlinkText", &StoryBox::mEndPointBlinkText)
        .Field("m_StoryBoxPanel", &StoryBox::m_StoryBoxPanel)
        .Method("DoNext", &StoryBox::DoNext);
}

void StoryBox::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    UiObjectUtility::Instance().mCurrentStoryBox = this;
    OnReflesh();
}

void StoryBox::OnReflesh()
{
    UIBase::OnReflesh();
    if (m_StoryBoxPanel) {
        mText->SetText("");
        ShowMarker(false);
    } else {
        LogManager::PushString("StoryBoxPanel was not Found.");
    }
    // A refresh drops the text and the talker, so it has to come before StartStoryBox and not
    // after it.
    m_Markup = {};
    m_Talker = nullptr;
}

void StoryBox::StartStoryBox(std::string_view aString, std::string_view aName, std::string_view aRichTextColor,
                             int aFontSize, Ref<EventObject> aTalker)
{
    ResetBoxValues();
    // The name Ann in red becomes "[ <color=red>Ann</color> ]" and a line break; an empty name
    // gives no header.
    mName = aName.empty() ? std::string() : Format("[ <color={0}>{1}</color> ]\n", aRichTextColor, aName);
    // The header goes in as the start of the page and not as part of the source, or its bracket
    // would be read as a command.
    m_Markup = StoryMarkup(aString, mName);
    m_Talker = aTalker;
    mText->SetFontSize(float(aFontSize));
    mText->SetWrap(true);
    mText->SetTruncate(true);
    mText->SetText(mName);

    PlayClick();
    GetEntity().SetActive(true);
    Time::SetScale(GlobalStatic::FREEZE_TIME_SCALE);
}

void StoryBox::ResetBoxValues()
{
    mIsStreamCondition = true;
    m_bPageFull = false;
    // Without a rectangle the box keeps the size it had before.
    if (const Ref<UiRect> lRect = mText->GetComponent<UiRect>()) {
        mWidth = lRect->GetExtent().x;
        mHeight = lRect->GetExtent().y;
    }
}

// Typing

void StoryBox::OnEnter()
{
    UIBase::OnEnter();
    StartTyping();
}

void StoryBox::StartTyping()
{
    // A break left standing would end the typing again after a single step.
    m_Markup.ClearBreak();
    mIsStreamCondition = true;
    // The earlier routine may still be blinking the marker, and two of them would work on the same
    // box.
    StopRoutine(m_Typing);
    m_Typing = StartRoutine(UpdateStoryBox());
}

void StoryBox::KeepComingWordWhole()
{
    const std::string lWord = m_Markup.GetComingWord();
    if (lWord.empty()) {
        return;
    }
    // Counted on the text still shown, which lacks the blank just read. If the page with the blank
    // and the whole coming word needs more lines, the word would jump down halfway through its
    // typing, so the line is broken beforehand.
    const std::size_t lLines = mText->GetLineCount();
    mText->SetText(m_Markup.GetPageText(lWord));
    if (mText->GetLineCount() > lLines) {
        m_Markup.BreakLineAtBlank();
    }
}

void StoryBox::TypeStep()
{
    m_Markup.ParsingTalkingCharacters();
    KeepComingWordWhole();
    mText->SetText(m_Markup.GetPageText());
    // At a height of 535, a text of 535.005 still fits and one of 540 does not. The character that
    // overflowed is taken back and typed again on the next page.
    m_bPageFull = mText->GetPreferredHeight() > mHeight + kHeightSlack;
    if (m_bPageFull) {
        m_Markup.TakeBack();
        mText->SetText(m_Markup.GetPageText());
    }
    mIsStreamCondition = !m_Markup.IsAtEnd() && !m_bPageFull && !m_Markup.IsBreak();
}

Routine StoryBox::UpdateStoryBox()
{
    while (mIsStreamCondition) {
        TypeStep();
        ShowMarker(false);
        // Waits in real seconds, because StartStoryBox has frozen game time.
        co_await RealSeconds{mSpeed};
    }
    LogManager::PushString("## PAGE END ##");
    co_await UpdateBlinkString();
}

Routine StoryBox::UpdateBlinkString()
{
    for (bool lShown = true; !mIsStreamCondition; lShown = !lShown) {
        ShowMarker(lShown);
        co_await RealSeconds{kBlinkSeconds};
    }
}

void StoryBox::ShowMarker(bool aShow) const
{
    if (mEndPointBlinkText) {
        mEndPointBlinkText->GetEntity().SetActive(aShow);
    }
}

// Keys

bool StoryBox::SetNextString()
{
    // Tested before the click sound and the other cases: a text that has been read to its end has
    // nothing left to release.
    if (!mIsStreamCondition && m_Markup.IsAtEnd()) {
        CloseStoryBox();
        return true;
    }
    PlayClick();
    if (!mIsStreamCondition) {
        ReleaseBreak();
        return false;
    }
    // Types the rest of the page within this one call. The routine finds the condition false when
    // it next wakes and goes on to the marker.
    while (mIsStreamCondition) {
        TypeStep();
    }
    return false;
}

void StoryBox::ReleaseBreak()
{
    // Only a full page is cleared. After a break command the text goes on below what is already
    // there.
    if (m_bPageFull) {
        m_Markup.TurnPage();
        mText->SetText(m_Markup.GetPageText());
    }
    StartTyping();
}

void StoryBox::CloseStoryBox()
{
    UiObjectUtility::Instance().CloseLastUI();
}

bool StoryBox::OnEnterButton()
{
    DoNext();
    return true;
}

bool StoryBox::OnBackButton()
{
    DoNext();
    return true;
}

// The talk

Ref<EventObject> StoryBox::GetTalker() const
{
    return m_Talker == EventUtility::Instance().mCurrentEventObject ? m_Talker : nullptr;
}

void StoryBox::DoNext()
{
    // Another box may have come and gone above this one, and taken the launcher's reference with it.
    UiObjectUtility::Instance().mCurrentStoryBox = this;
    const Ref<EventObject> lTalker = GetTalker();
    // Without a current talker the box steps through its own text; otherwise the talker decides,
    // and the game is saved when NextTalking returns true.
    if (!lTalker) {
        SetNextString();
    } else if (lTalker->NextTalking()) {
        PlayerDataManager::Instance().SavePlayData();
    }
}

void StoryBox::OnExit()
{
    UIBase::OnExit();
    Forget(UiObjectUtility::Instance().mCurrentStoryBox);
}

void StoryBox::OnFadeOutEnd()
{
    UIBase::OnFadeOutEnd();
    DoEventReserved();
}

void StoryBox::DoEventReserved()
{
    const Ref<EventObject> lTalker = GetTalker();
    // Let go once it is in lTalker, so that the same line cannot be followed up twice.
    m_Talker = nullptr;
    const eOBJECT_TALKING_EVENT lNext = lTalker ? lTalker->GetTalkingEvent() : eOBJECT_TALKING_EVENT::NONE;
    if (lNext == eOBJECT_TALKING_EVENT::NEXT_TALKING) {
        // The index moves on before the texts are fetched, so that they belong to the next line.
        ++lTalker->m_nIndex;
        UiObjectUtility::Instance().OpenStoryBox(lTalker->GetTalkingText(), lTalker->GetTalkerName(),
                                                 EventObject::kSpeakerColor, EventObject::kTalkFontSize, lTalker);
    } else if (lNext != eOBJECT_TALKING_EVENT::NONE) {
        // The event is fetched before the index returns to 0, since it belongs to the line that
        // has just ended.
        EventUtility::Instance().DoEvent(lTalker->GetEvent());
        lTalker->m_nIndex = 0;
        if (lNext == eOBJECT_TALKING_EVENT::END_TALKING_AND_NEXT_INDEX) {
            ++lTalker->m_nTalkBoxindex;
        }
    }
}

} // namespace tumble
