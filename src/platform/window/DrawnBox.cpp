/*
 * Lays out the message and the button's label, paints both into a pixel buffer in memory, and
 * shows that buffer in a window of its own until an event ends the wait. The layouts come first,
 * since the height of the box follows from the wrapped text. Painting goes from back to front:
 * frame, paper, text, button, label. The picture is painted once, and the wait loop only copies it
 * to the window.
 */
#include "platform/window/DrawnBox.h"

#include "platform/base/Strings.h"
#include "platform/text/Fonts.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <exception>
#include <vector>

namespace tumble {
namespace {

constexpr int kWidth = 560;
constexpr int kMargin = 28;
constexpr int kButtonWidth = 132;
constexpr int kButtonHeight = 42;
constexpr float kTextSize = 17;
constexpr float kButtonTextSize = 18;

// Paper, ink and the blue of the game's buttons, as 0xRRGGBB.
constexpr std::uint32_t kPaper = 0xf4ead5;
constexpr std::uint32_t kFrame = 0x6b4a2f;
constexpr std::uint32_t kInk = 0x2b2321;
constexpr std::uint32_t kButton = 0x2f4a78;
constexpr std::uint32_t kButtonInk = 0xffffff;

// The pixels are 0xRRGGBB in rows from the top, without padding, so (x, y) is at y * m_nWidth + x.
// They start out black.
class Picture {
public:
    Picture(int aWidth, int aHeight) : m_nWidth(aWidth), m_nHeight(aHeight), m_Pixels(std::size_t(aWidth * aHeight)) {}

    // The right and bottom edges are exclusive, and what lies outside the picture is cut off: x =
    // 3 with w = 554 fills columns 3 to 556.
    void Fill(SDL_Rect aRect, std::uint32_t aColor)
    {
        for (int y = std::max(aRect.y, 0); y < std::min(aRect.y + aRect.h, m_nHeight); ++y) {
            for (int x = std::max(aRect.x, 0); x < std::min(aRect.x + aRect.w, m_nWidth); ++x) {
                m_Pixels[std::size_t(y * m_nWidth + x)] = aColor;
            }
        }
    }

    // The text's top left corner at aAt, each line centred in aWidth when aCentred.
    void Write(const TextLayout& aLayout, const TextStyle& aStyle, SDL_Point aAt, int aWidth, bool aCentred,
               std::uint32_t aColor)
    {
        for (const TextLine& lLine : aLayout.lines) {
            const float lStart = aCentred ? (float(aWidth) - lLine.width) / 2 : 0;
            for (const PlacedCharacter& lCharacter : lLine.characters) {
                const GlyphBitmap lGlyph = Fonts::Render(lCharacter.code, aStyle, aStyle.size, 0);
                const int lLeft = aAt.x + int(std::lround(lStart + lCharacter.x)) + lGlyph.left;
                // The glyph's top counts upwards from the baseline, so it is taken off: a baseline
                // at 20 and a top of 13 put the first row 7 below aAt.y.
                const int lTop = aAt.y + int(std::lround(lLine.baseline)) - lGlyph.top;
                Blend(lGlyph, lLeft, lTop, aColor);
            }
        }
    }

    // SDL does not copy the pixels, so the surface must be freed before this picture goes. The
    // pitch is four bytes a pixel.
    SDL_Surface* AsSurface()
    {
        return SDL_CreateRGBSurfaceWithFormatFrom(m_Pixels.data(), m_nWidth, m_nHeight, 32, m_nWidth * 4,
                                                  SDL_PIXELFORMAT_RGB888);
    }

private:
    void Blend(const GlyphBitmap& aGlyph, int aLeft, int aTop, std::uint32_t aColor)
    {
        for (int y = 0; y < aGlyph.height; ++y) {
            for (int x = 0; x < aGlyph.width; ++x) {
                const int lX = aLeft + x;
                const int lY = aTop + y;
                if (lX < 0 || lY < 0 || lX >= m_nWidth || lY >= m_nHeight) {
                    continue;
                }
                const std::uint32_t lCover = aGlyph.coverage[std::size_t(y * aGlyph.width + x)];
                std::uint32_t& lPixel = m_Pixels[std::size_t(lY * m_nWidth + lX)];
                std::uint32_t lMixed = 0;
                // Each channel is mixed by itself, and as a weighted mean it stays within 255 and
                // cannot spill into the next. Ink 0x2b over paper 0xf4 at a cover of 128 gives (43
                // * 128 + 244 * 127) / 255 = 143.
                for (const int lShift : {0, 8, 16}) {
                    const std::uint32_t lOver = (aColor >> lShift) & 0xff;
                    const std::uint32_t lUnder = (lPixel >> lShift) & 0xff;
                    lMixed |= ((lOver * lCover + lUnder * (255 - lCover)) / 255) << lShift;
                }
                lPixel = lMixed;
            }
        }
    }

    int m_nWidth;
    int m_nHeight;
    std::vector<std::uint32_t> m_Pixels;
};

bool IsInside(SDL_Rect aRect, int aX, int aY)
{
    const SDL_Point lPoint{aX, aY};
    return SDL_PointInRect(&lPoint, &aRect) == SDL_TRUE;
}

// aButton is in the picture's coordinates, which match the mouse's because the window is created
// at the picture's size.
bool EndsTheBox(const SDL_Event& aEvent, SDL_Rect aButton)
{
    switch (aEvent.type) {
    case SDL_QUIT:
        return true;
    case SDL_WINDOWEVENT:
        return aEvent.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN:
        return aEvent.key.keysym.sym == SDLK_RETURN || aEvent.key.keysym.sym == SDLK_KP_ENTER ||
               aEvent.key.keysym.sym == SDLK_ESCAPE || aEvent.key.keysym.sym == SDLK_SPACE;
    // The release alone decides, wherever the button was pressed.
    case SDL_MOUSEBUTTONUP:
        return aEvent.button.button == SDL_BUTTON_LEFT && IsInside(aButton, aEvent.button.x, aEvent.button.y);
    default:
        return false;
    }
}

} // namespace

bool ShowDrawnBox(const std::string& aTitle, const std::string& aText, const std::string& aButton)
{
    // Without the typeface, as in a copy that lost its content, the desktop's own box has to do.
    TextLayout lText;
    TextLayout lLabel;
    const TextStyle lTextStyle{.size = kTextSize};
    const TextStyle lButtonStyle{.size = kButtonTextSize, .bold = true};
    try {
        lText = TextLayout::Of(
            aText, {.style = lTextStyle, .rich = false, .wrapWidth = kWidth - 2 * kMargin, .lineSpacing = 1.2F});
        lLabel = TextLayout::Of(aButton, {.style = lButtonStyle, .rich = false});
        // The glyph is thrown away: this is a trial, so that a failure to render is caught here,
        // before there is a window. Write renders outside the try.
        Fonts::Render(U'A', lTextStyle, kTextSize, 0);
    } catch (const std::exception&) {
        return false;
    }

    const int lTextHeight = int(std::ceil(lText.size.y));
    // With text 60 high the box is 28 + 60 + 28 + 42 + 28 = 186, and the button's top is at 186 -
    // 28 - 42 = 116.
    const int lHeight = kMargin + lTextHeight + kMargin + kButtonHeight + kMargin;
    const SDL_Rect lButton{(kWidth - kButtonWidth) / 2, lHeight - kMargin - kButtonHeight, kButtonWidth, kButtonHeight};
    Picture lPicture(kWidth, lHeight);
    lPicture.Fill({0, 0, kWidth, lHeight}, kFrame);
    // Paper laid 3 pixels in from each side leaves the frame's colour as a border.
    lPicture.Fill({3, 3, kWidth - 6, lHeight - 6}, kPaper);
    lPicture.Write(lText, lTextStyle, {kMargin, kMargin}, kWidth - 2 * kMargin, false, kInk);
    lPicture.Fill(lButton, kButton);
    const int lLabelTop = lButton.y + (kButtonHeight - int(std::lround(lLabel.size.y))) / 2;
    lPicture.Write(lLabel, lButtonStyle, {lButton.x, lLabelTop}, kButtonWidth, true, kButtonInk);

    SDL_Window* lWindow = SDL_CreateWindow(aTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                           lHeight, SDL_WINDOW_SHOWN);
    SDL_Surface* lSurface = lPicture.AsSurface();
    if (!lWindow || !lSurface) {
        // SDL_FreeSurface takes null, so only the window needs a check. On false, ShowMessageBox
        // goes on to the desktop's own box.
        SDL_FreeSurface(lSurface);
        if (lWindow) {
            SDL_DestroyWindow(lWindow);
        }
        return false;
    }
    SDL_RaiseWindow(lWindow);
    SDL_Event lEvent{};
    do {
        // Painted before the first wait and again after each event that does not end the box,
        // which also restores a window that was covered. The window's surface is asked for each
        // time, as SDL may replace it, and it belongs to the window, so it is not freed here.
        if (SDL_Surface* lScreen = SDL_GetWindowSurface(lWindow)) {
            SDL_BlitSurface(lSurface, nullptr, lScreen, nullptr);
            SDL_UpdateWindowSurface(lWindow);
        }
    } while (SDL_WaitEvent(&lEvent) != 0 && !EndsTheBox(lEvent, lButton));
    SDL_FreeSurface(lSurface);
    SDL_DestroyWindow(lWindow);
    return true;
}

} // namespace tumble
