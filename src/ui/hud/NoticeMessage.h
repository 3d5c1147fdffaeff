#pragma once

#include "platform/objects/Component.h"
#include "world/events/GameEvent.h"

namespace tumble {

class UiImage;
class UiText;

enum class NOTICE_MESSAGE_STATE { FADE_IN, NORMAL, FADE_OUT };

// A message over the field that fades in, stays, fades out and removes itself, and may then post an event.
// Its phases run on game time, in fiftieths of a second; its alpha moves by the frame.
class NoticeMessage : public Component {
public:
    static void Describe(TypeBuilder<NoticeMessage>& aType);

    void SetTime(float aFadeInTime, float aVisbleTime, float aFadeOutTime, eEVENT aEvent, EventStrings aArrayStrEvent);
    // Makes room for a message that matters more and is shown at aAt: a notice that posts nothing and would
    // stand in its way goes at once.
    void GiveWay(Vec2 aAt);

    Ref<UiImage> m_Image;
    Ref<UiImage> m_BackPanel;
    Ref<UiText> m_Text;
    // The text's colour, with the whole notice's present alpha.
    Color m_Color = colors::kClear;
    int m_nFontSzie = 20;

private:
    void OnFrame() override;

    void Brighten(float& aCounter, float aLength, NOTICE_MESSAGE_STATE aNext);
    void Dim();
    Routine DestroySoon();
    void Redraw() const;

    float m_fAlphaMax = 0.8F;
    float m_fNoticeFadeInTimeLeft = 0;
    float m_fNoticeVisbleTimeLeft = 0;
    float m_fNoticeFadeOutTimeLeft = 0;
    float m_fNoticeFadeInTimeNext = 0;
    float m_fNoticeVisbleTimeNext = 0;
    float m_fNoticeFadeOutTimeNext = 0;
    NOTICE_MESSAGE_STATE m_NOTICE_MESSAGE_STATE = NOTICE_MESSAGE_STATE::FADE_IN;
    bool m_bEnded = false;
    eEVENT m_eSettedEvent = eEVENT::NONE;
    EventStrings m_aArrayStrEvent;
};

} // namespace tumble
