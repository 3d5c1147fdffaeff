#pragma once

#include "platform/animation/Tween.h"
#include "ui/UIBase.h"

namespace tumble {

class UiRect;
class UiText;

// The reel that counts down to an advertisement's reward, and then opens the popup that gives it.
class RandomizeItemPopup : public UIBase {
public:
    static constexpr float MAX_COUNT_DOWN_VALUE = 5.99F;

    static void Describe(TypeBuilder<RandomizeItemPopup>& aType);

    void ReelReset();
    Routine ReelOnce();
    void OnComplete();
    static void OnItemLoot();

    void OnFadeInStart() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    // The reel cannot be left before it has paid.
    bool OnBackButton() override { return true; }

    // The column of question marks.
    Ref<UiRect> mQuestionsParents;
    Ref<UiText> mCountDownText;
    float mCountValue = 0;
    bool mIsCounting = false;
    Tween mVerticalReel;
};

} // namespace tumble
