/*
 * Shows a message that fades in, stays, fades out, and then posts an optional event and destroys
 * itself. SetTime supplies the three lengths and the event. OnFrame moves the state forward
 * through Brighten and Dim, which change only the shared colour's alpha, and Redraw then copies
 * that to the text and images.
 */
#include "ui/hud/NoticeMessage.h"

#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "world/events/EventUtility.h"

namespace tumble {

namespace {

// SetTime's lengths are counted in these ticks, so a length of 100 lasts about two seconds.
constexpr float kTicksPerSecond = 50;
// Added or taken once a frame, whatever the frame's length: going from 0 to 1 takes about 100
// frames.
constexpr float kAlphaStep = 0.01F;
constexpr float kSecondsUntilDestroyed = 1;

} // namespace

void NoticeMessage::Describe(TypeBuilder<NoticeMessage>& aType)
{
    aType.Field("m_Image", &NoticeMessage::m_Image)
        .Field("m_BackPanel", &NoticeMessage::m_BackPanel)
        .Field("m_Text", &NoticeMessage::m_Text)
        .Field("m_fAlphaMax", &NoticeMessage::m_fAlphaMax);
}

void NoticeMessage::SetTime(float aFadeInTime, float aVisbleTime, float aFadeOutTime, eEVENT aEvent,
                            EventStrings aArrayStrEvent)
{
    // These three keep the full lengths and are not counted down; the matching Next counters rise
    // until they pass them.
    m_fNoticeFadeInTimeLeft = aFadeInTime;
    m_fNoticeVisbleTimeLeft = aVisbleTime;
    m_fNoticeFadeOutTimeLeft = aFadeOutTime;
    m_eSettedEvent = aEvent;
    m_aArrayStrEvent = std::move(aArrayStrEvent);
}

void NoticeMessage::GiveWay(Vec2 aAt)
{
    // Two lines of large words are about this tall.
    constexpr float kHeight = 100;
    const Ref<UiRect> lRect = GetComponent<UiRect>();
    // A message that carries an event stays, since destroying it early would lose the event.
    // Others go if they are less than 100 away in height: one at 0 gives way to 80, but not to
    // 100.
    if (m_eSettedEvent == eEVENT::NONE && lRect && std::abs(lRect->GetAnchoredPosition().y - aAt.y) < kHeight) {
        GetEntity().Destroy();
    }
}

void NoticeMessage::OnFrame()
{
    switch (m_NOTICE_MESSAGE_STATE) {
    case NOTICE_MESSAGE_STATE::FADE_IN:
        Brighten(m_fNoticeFadeInTimeNext, m_fNoticeFadeInTimeLeft, NOTICE_MESSAGE_STATE::NORMAL);
        break;
    case NOTICE_MESSAGE_STATE::NORMAL:
        Brighten(m_fNoticeVisbleTimeNext, m_fNoticeVisbleTimeLeft, NOTICE_MESSAGE_STATE::FADE_OUT);
        break;
    case NOTICE_MESSAGE_STATE::FADE_OUT:
        Dim();
        break;
    }
    Redraw();
}

void NoticeMessage::Brighten(float& aCounter, float aLength, NOTICE_MESSAGE_STATE aNext)
{
    // The alpha goes on rising in the NORMAL state too, so a short fade-in still reaches
    // m_fAlphaMax if the message stays long enough.
    if (aCounter > aLength) {
        aCounter = 0;
        m_NOTICE_MESSAGE_STATE = aNext;
        return;
    }
    aCounter += kTicksPerSecond * Time::Delta();
    m_Color.a = std::min(m_Color.a + kAlphaStep, m_fAlphaMax);
}

void NoticeMessage::Dim()
{
    // Both the time and the alpha have to run out. With a length of 0, an alpha of 0.5 still takes
    // about 50 frames to fade.
    if (m_fNoticeFadeOutTimeNext <= m_fNoticeFadeOutTimeLeft || m_Color.a > 0) {
        m_fNoticeFadeOutTimeNext += kTicksPerSecond * Time::Delta();
        // OnFrame keeps coming here during the second before the entity is destroyed, so m_bEnded
        // lets the ending through only once.
        m_Color.a = std::max(m_Color.a - kAlphaStep, 0.0F);
    } else if (!std::exchange(m_bEnded, true)) {
        StartRoutine(DestroySoon());
        if (m_eSettedEvent != eEVENT::NONE) {
            EventUtility::Instance().DoEvent(m_eSettedEvent, m_aArrayStrEvent);
        }
    }
}

Routine NoticeMessage::DestroySoon()
{
    co_await GameSeconds{kSecondsUntilDestroyed};
    GetEntity().Destroy();
}

// The text's outline fades with the text.
void NoticeMessage::Redraw() const
{
    if (m_Text) {
        m_Text->SetFontSize(float(m_nFontSzie));
        m_Text->SetColor(m_Color);
    }
    // The images keep their own colours and take only the alpha, while the text takes the whole
    // colour.
    for (const Ref<UiImage>& lImage : {m_Image, m_BackPanel}) {
        if (lImage) {
            lImage->SetAlpha(m_Color.a);
        }
    }
}

} // namespace tumble
