// A talk as the story box types it: page by page, at a size of box that the first byte picks, with the keys pressed
// until the box closes. A story must come to its end, with no more keys than twice its characters.
#include "platform/text/TextLayout.h"
#include "support/FuzzGame.h"
#include "ui/story/StoryMarkup.h"

#include <array>

using namespace tumble;

namespace {

// As the box's own text, and smaller ones down to less than one line.
constexpr std::array<Vec2, 4> kBoxes{Vec2(1240, 216), Vec2(1240, 40), Vec2(300, 216), Vec2(30, 20)};
constexpr float kHeightSlack = 0.01F;

// The story box with its text, measured as its UiText measures it.
class Box {
public:
    Box(std::string_view aText, std::string_view aHeader, Vec2 aSize) : m_Markup(aText, aHeader), m_vSize(aSize)
    {
        Show(std::string(aHeader));
    }

    // The key: false until it closes the box.
    bool Next()
    {
        if (!m_bTyping && m_Markup.IsAtEnd()) {
            return true;
        }
        if (!m_bTyping) {
            if (m_bPageFull) {
                m_Markup.TurnPage();
                Show(m_Markup.GetPageText());
            }
            m_Markup.ClearBreak();
            m_bTyping = true;
        }
        while (m_bTyping) {
            TypeStep();
        }
        return false;
    }

private:
    TextLayout LayOut(const std::string& aText) const
    {
        return TextLayout::Of(
            aText, {.style = {.family = FontFamily::Serif, .size = 40}, .wrapWidth = m_vSize.x, .lineSpacing = 1.12F});
    }

    // What the text shows, set in lines once as the UiText keeps them.
    void Show(const std::string& aText) { m_ShownLayout = LayOut(aText); }

    void TypeStep()
    {
        m_Markup.ParsingTalkingCharacters();
        if (const std::string lWord = m_Markup.GetComingWord(); !lWord.empty()) {
            if (LayOut(m_Markup.GetPageText(lWord)).lines.size() > m_ShownLayout.lines.size()) {
                m_Markup.BreakLineAtBlank();
            }
        }
        Show(m_Markup.GetPageText());
        m_bPageFull = m_ShownLayout.size.y > m_vSize.y + kHeightSlack;
        if (m_bPageFull) {
            m_Markup.TakeBack();
            Show(m_Markup.GetPageText());
        }
        m_bTyping = !m_Markup.IsAtEnd() && !m_bPageFull && !m_Markup.IsBreak();
    }

    StoryMarkup m_Markup;
    Vec2 m_vSize;
    TextLayout m_ShownLayout;
    bool m_bTyping = true;
    bool m_bPageFull = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    if (aSize == 0) {
        return 0;
    }
    const std::string_view lText = AsText(aData + 1, aSize - 1);
    const bool lHasSpeaker = (aData[0] & 4U) != 0;
    Box lBox(lText, lHasSpeaker ? "[ <color=orange>Elder</color> ]\n" : "", kBoxes[aData[0] % kBoxes.size()]);
    const std::size_t lMostKeys = 2 * lText.size() + 2;
    for (std::size_t lKeys = 0; !lBox.Next(); ++lKeys) {
        Expect(lKeys <= lMostKeys, "a story that does not come to its end");
    }
    return 0;
}
