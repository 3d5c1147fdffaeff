#pragma once

#include "ui/UIBase.h"
#include "ui/story/StoryMarkup.h"

namespace tumble {

class EventObject;
class UiText;

// The dialogue screen. It types a text out in real time, page by page, with game time frozen. When the text was a
// line of somebody's talk, the closed box hands on to the next line or posts the line's event.
class StoryBox : public UIBase {
public:
    static void Describe(TypeBuilder<StoryBox>& aType);

    // Typing begins when the box has faded in. aTalker is the event object whose talk this is, if it is one.
    void StartStoryBox(std::string_view aString, std::string_view aName, std::string_view aRichTextColor, int aFontSize,
                       Ref<EventObject> aTalker = {});
    // Finishes the page, goes on, or closes the box; true for the last.
    bool SetNextString();
    bool NextStoryBox() { return SetNextString(); }
    void CloseStoryBox();
    // What a tap, the confirm key and the back key do.
    virtual void DoNext();
    void DoEventReserved();

    void OnFadeInStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnFadeOutEnd() override;
    void OnReflesh() override;
    bool OnEnterButton() override;
    bool OnBackButton() override;

    Ref<UiText> mText;
    Ref<UiText> mEndPointBlinkText;
    Ref<Entity> m_StoryBoxPanel;

private:
    void ResetBoxValues();
    void ReleaseBreak();
    void StartTyping();
    // After a blank, starts a new line when the next word would not fit on this one.
    void KeepComingWordWhole();
    void TypeStep();
    Routine UpdateStoryBox();
    Routine UpdateBlinkString();
    void ShowMarker(bool aShow) const;
    // Absent unless the talker is still the current event object.
    Ref<EventObject> GetTalker() const;

    StoryMarkup m_Markup;
    Ref<EventObject> m_Talker;
    // The header with the speaker's name.
    std::string mName;
    // False while the box waits for a key.
    bool mIsStreamCondition = false;
    bool m_bPageFull = false;
    // Real seconds to a character.
    float mSpeed = 0.01F;
    // Of the text's rectangle. A page ends at its height.
    float mWidth = 860;
    float mHeight = 535;
    RoutineId m_Typing = 0;
};

} // namespace tumble
