// Rich text in a UI text, set in lines as the screens set it. The first four bytes pick the face and the switches,
// the size and the rectangle; the rest is the text. With one of the switches, four more bytes are the size as any
// float that a content file could give, however large.
#include "platform/objects/World.h"
#include "platform/text/RichText.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "support/FuzzGame.h"

#include <cmath>
#include <cstring>

using namespace tumble;

namespace {

constexpr std::size_t kSettings = 4;

UiText& GetText()
{
    static const Ref<UiText> sText = [] {
        const Ref<Entity> lObject = World::Create("Text");
        lObject->AddComponent<UiRect>();
        return lObject->AddComponent<UiText>();
    }();
    return *sText;
}

bool IsFinite(Vec2 aSize)
{
    return std::isfinite(aSize.x) && std::isfinite(aSize.y);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    if (aSize < kSettings) {
        return 0;
    }
    const unsigned lSwitches = aData[0];
    const bool lAnySize = (lSwitches & 64U) != 0 && aSize >= kSettings + sizeof(float);
    float lSize = 1 + float(aData[1] % 128);
    if (lAnySize) {
        std::memcpy(&lSize, aData + kSettings, sizeof(float));
    }
    const std::size_t lTextStart = kSettings + (lAnySize ? sizeof(float) : 0);
    const std::string_view lText = AsText(aData + lTextStart, aSize - lTextStart);
    const Vec2 lRoom(float(aData[2]) * 8, float(aData[3]) * 4);

    const TextOptions lOptions{.style = {.family = (lSwitches & 1U) ? FontFamily::Serif : FontFamily::Sans,
                                         .size = lSize,
                                         .bold = (lSwitches & 2U) != 0},
                               .rich = (lSwitches & 4U) == 0,
                               .wrapWidth = (lSwitches & 8U) ? 0 : lRoom.x,
                               .lineSpacing = (lSwitches & 16U) ? 1.5F : 1};
    TextLayout lLayout = TextLayout::Of(lText, lOptions);
    Expect(!lLayout.lines.empty(), "a layout without lines");
    Expect(lAnySize || IsFinite(lLayout.size), "a layout of no finite size");
    lLayout.Truncate(lRoom.y);
    StripRichText(lText);

    UiText& lUiText = GetText();
    lUiText.GetComponent<UiRect>()->SetSize(lRoom);
    lUiText.SetText(lText);
    lUiText.SetFontSize(lOptions.style.size);
    lUiText.SetRich(lOptions.rich);
    lUiText.SetWrap(lOptions.wrapWidth > 0);
    lUiText.SetBestFit((lSwitches & 32U) != 0);
    lUiText.GetPreferredHeight();
    lUiText.IsClipped();
    lUiText.GetCaretRect();
    lUiText.GetPlainText();
    return 0;
}
