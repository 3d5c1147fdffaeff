/*
 * Turns a character and a style into an advance or a coverage bitmap through FreeType. One library
 * object, made at first use, opens faces when they are needed and keeps them; its lookup gives the
 * face and glyph index that the rest works on. An outlined letter is rasterized twice, plain and
 * widened, and the plain one is cut out of the other.
 */
#include "platform/text/Fonts.h"

#include "platform/base/Log.h"
#include "platform/content/Resources.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>

namespace tumble {

namespace {

// The values index both kFaceFiles and the cached faces, so their order must match that of the
// files.
enum FaceIndex : std::size_t { kSans, kSansBold, kSerif };

constexpr std::array kFaceFiles{"Fonts/NanumBarunGothic.ttf", "Fonts/NanumBarunGothicBold.ttf",
                                "Fonts/NanumMyeongjoBold.ttf"};
// FreeType counts in 64ths of a pixel, and its matrices in 65536ths.
constexpr float kSubpixels = 64;
// Moves each point right by 0x3400/0x10000, about 0.2, of its height: 20 pixels above the baseline
// shift by about 4.
constexpr FT_Matrix kItalicSlant{0x10000, 0x3400, 0, 0x10000};

struct FoundGlyph {
    FT_Face face;
    FT_UInt index;
};

class Library {
public:
    static Library& Get()
    {
        static Library sLibrary;
        return sLibrary;
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // A character that the serif face lacks falls back to the sans face that bold selects. Index
    // 0, FreeType's missing glyph, comes back when that lacks it too.
    FoundGlyph Find(char32_t aCode, const TextStyle& aStyle)
    {
        const char32_t lCode = aCode == U'\u00a0' || aCode == U'\t' ? U' ' : aCode;
        if (aStyle.family == FontFamily::Serif) {
            if (const FT_UInt lIndex = FT_Get_Char_Index(Face(kSerif), lCode)) {
                return {Face(kSerif), lIndex};
            }
        }
        FT_Face lFace = Face(aStyle.bold ? kSansBold : kSans);
        return {lFace, FT_Get_Char_Index(lFace, lCode)};
    }

    void Widen(FT_Glyph& aGlyph, float aPixels)
    {
        FT_Stroker_Set(m_Stroker, std::lround(aPixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border alone, a fatter letter filled inside; the last argument frees the
        // old glyph as the new one replaces it.
        FT_Glyph_StrokeBorder(&aGlyph, m_Stroker, 0, 1);
    }

private:
    Library()
    {
        if (FT_Init_FreeType(&m_Library) != 0 || FT_Stroker_New(m_Library, &m_Stroker) != 0) {
            Fail("FreeType could not be started");
        }
    }
    ~Library()
    {
        // The stroker goes before its library; FT_Done_FreeType then closes the faces as well.
        FT_Stroker_Done(m_Stroker);
        FT_Done_FreeType(m_Library);
    }

    FT_Face Face(FaceIndex aIndex)
    {
        FT_Face& lFace = m_Faces.at(aIndex);
        if (!lFace && FT_New_Face(m_Library, Resources::LocateFile(kFaceFiles.at(aIndex)).c_str(), 0, &lFace) != 0) {
            Fail(std::string("cannot open the font ") + kFaceFiles.at(aIndex));
        }
        return lFace;
    }

    FT_Library m_Library = nullptr;
    FT_Stroker m_Stroker = nullptr;
    std::array<FT_Face, kFaceFiles.size()> m_Faces{};
};

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& aGlyph)
{
    const FT_Bitmap& lSource = aGlyph.bitmap;
    GlyphBitmap lBitmap{int(lSource.width), int(lSource.rows), aGlyph.left, aGlyph.top};
    for (std::ptrdiff_t lRow = 0; lRow < lBitmap.height; ++lRow) {
        // Rows may be padded to the pitch; copying just the width lets coverage be indexed by y *
        // width + x.
        const unsigned char* lStart = lSource.buffer + lRow * lSource.pitch;
        lBitmap.coverage.insert(lBitmap.coverage.end(), lStart, lStart + lSource.width);
    }
    return lBitmap;
}

GlyphBitmap Rasterize(char32_t aCode, const TextStyle& aStyle, float aPixelSize, float aOutline)
{
    const FoundGlyph lFound = Library::Get().Find(aCode, aStyle);
    FT_Glyph lGlyph = nullptr;
    // The face is shared and keeps its last size, so each load sets it anew. Zero resolution means
    // 72 dpi, where a point is a pixel.
    if (FT_Set_Char_Size(lFound.face, 0, std::lround(aPixelSize * kSubpixels), 0, 0) != 0 ||
        FT_Load_Glyph(lFound.face, lFound.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(lFound.face->glyph, &lGlyph) != 0) {
        return {};
    }
    if (aStyle.italic) {
        FT_Glyph_Transform(lGlyph, &kItalicSlant, nullptr);
    }
    if (aOutline > 0) {
        Library::Get().Widen(lGlyph, aOutline);
    }
    GlyphBitmap lBitmap;
    if (FT_Glyph_To_Bitmap(&lGlyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        lBitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(lGlyph));
    }
    // After a successful conversion this is the bitmap glyph, otherwise still the outline; both
    // are freed here.
    FT_Done_Glyph(lGlyph);
    return lBitmap;
}

// Clears what the face will cover. Pixels that it covers only in part keep most of theirs, so that no seam opens.
void CutOut(GlyphBitmap& aOutline, const GlyphBitmap& aFace)
{
    for (int y = 0; y < aFace.height; ++y) {
        for (int x = 0; x < aFace.width; ++x) {
            // Both offsets count from the glyph origin, top upwards: with an outline top of 22 and
            // a face top of 20, face row 0 meets outline row 2.
            const int lX = x + aFace.left - aOutline.left;
            const int lY = y + aOutline.top - aFace.top;
            if (lX >= 0 && lY >= 0 && lX < aOutline.width && lY < aOutline.height) {
                const float lCovered = float(aFace.coverage[y * aFace.width + x]) / 255;
                std::uint8_t& lPixel = aOutline.coverage[lY * aOutline.width + lX];
                // Half coverage leaves 7/8 of the outline, full coverage none.
                lPixel = std::uint8_t(float(lPixel) * (1 - lCovered * lCovered * lCovered));
            }
        }
    }
}

} // namespace

bool Fonts::Has(char32_t aCode)
{
    TextStyle lBold;
    lBold.bold = true;
    // Serif needs no check of its own, since its lookup falls back on these two.
    return Library::Get().Find(aCode, {}).index != 0 && Library::Get().Find(aCode, lBold).index != 0;
}

float Fonts::Advance(char32_t aCode, const TextStyle& aStyle)
{
    const FoundGlyph lGlyph = Library::Get().Find(aCode, aStyle);
    FT_Fixed lAdvance = 0;
    // Unscaled advances are in font units: 500 in a face of 1000 per em, at size 20, gives 10.
    FT_Get_Advance(lGlyph.face, lGlyph.index, FT_LOAD_NO_SCALE, &lAdvance);
    return float(lAdvance) * aStyle.size / float(lGlyph.face->units_per_EM);
}

GlyphBitmap Fonts::Render(char32_t aCode, const TextStyle& aStyle, float aPixelSize, float aOutline)
{
    GlyphBitmap lFace = Rasterize(aCode, aStyle, aPixelSize, 0);
    if (aOutline <= 0) {
        return lFace;
    }
    GlyphBitmap lOutline = Rasterize(aCode, aStyle, aPixelSize, aOutline);
    CutOut(lOutline, lFace);
    return lOutline;
}

} // namespace tumble
