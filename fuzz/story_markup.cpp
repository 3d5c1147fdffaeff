// A talk in the game's story box, typed page by page with the key, in a text rectangle of a size that the first byte
// picks, until the box would close. A story must come to its end, with no more keys than twice its characters.
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "support/FuzzGame.h"
#include "ui/UiObjectUtility.h"
#include "ui/story/StoryBox.h"
#include "world/events/EventObject.h"

#include <array>

using namespace tumble;

namespace {

// As the box's own text rectangle, and smaller ones down to less than one line.
constexpr std::array<Vec2, 4> kBoxes{Vec2(1240, 216), Vec2(1240, 40), Vec2(300, 216), Vec2(30, 20)};

// Opened once, as the talks open it, and never closed: it stays in its fade-in, so the key that ends a story
// only asks the box to close.
StoryBox& GetBox()
{
    static const Ref<StoryBox> sBox = [] {
        UiObjectUtility::Instance().OpenStoryBox("", "", EventObject::kSpeakerColor, EventObject::kTalkFontSize);
        const Ref<StoryBox> lBox = UiObjectUtility::Instance().mCurrentStoryBox;
        Expect(lBox && lBox->mText && lBox->mText->GetComponent<UiRect>(), "the story box does not open");
        return lBox;
    }();
    return *sBox;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    if (aSize == 0) {
        return 0;
    }
    StoryBox& lBox = GetBox();
    lBox.mText->GetComponent<UiRect>()->SetSize(kBoxes[aData[0] % kBoxes.size()]);
    const std::string_view lText = AsText(aData + 1, aSize - 1);
    const bool lHasSpeaker = (aData[0] & 4U) != 0;
    lBox.StartStoryBox(lText, lHasSpeaker ? "Elder" : "", EventObject::kSpeakerColor, EventObject::kTalkFontSize);
    const std::size_t lMostKeys = 2 * lText.size() + 2;
    for (std::size_t lKeys = 0; !UiObjectUtility::Instance().NextStoryBox(); ++lKeys) {
        Expect(lKeys <= lMostKeys, "a story that does not come to its end");
    }
    return 0;
}
