/*
 * Finds sprites in a tab-separated index of baked art and builds each from its line. The index is
 * read once, at the first request, into one map from paths to lines and another from sheets to
 * paths. Loading a sheet asks the index for its paths and loads each as a sprite through
 * Resources. Keys are kept and looked up in lower case, so the case of a path does not matter.
 */
#include "platform/graphics/Sprite.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/content/Resources.h"
#include "platform/graphics/BakedArt.h"

#include <sstream>
#include <unordered_map>

namespace tumble {

// The baked sprites by path. A line of the index is parsed only when its sprite is asked for.
class ArtIndex {
public:
    static const ArtIndex& Get()
    {
        static const ArtIndex sIndex;
        return sIndex;
    }

    AssetRef<Sprite> MakeSprite(std::string_view aPath) const
    {
        const auto lLine = m_Lines.find(ToLower(aPath));
        // An unknown path gives null, while a damaged line fails in Parse.
        return lLine == m_Lines.end() ? nullptr : Parse(lLine->second);
    }

    std::vector<std::string> ListSheet(std::string_view aPath) const
    {
        const auto lSheet = m_Sheets.find(ToLower(aPath));
        // A path that names no sheet comes back as a list of itself, so a lone sprite can be
        // loaded as a sheet of one.
        return lSheet == m_Sheets.end() ? std::vector{std::string(aPath)} : lSheet->second;
    }

private:
    // The order is that of the columns in the index, and kFieldCount is the number a line must
    // have.
    enum Field { kPath, kSheet, kPixelFile, kNumbers, kFieldCount };
    using Line = std::vector<std::string>;

    ArtIndex()
    {
        // A missing index reads as empty text and leaves both maps empty. Lines with another
        // number of columns are skipped.
        for (const std::string& lText : Split(Resources::ReadFile(baked::kArtIndex).value_or(""), "\n")) {
            if (const Line lLine = Split(lText, "\t"); lLine.size() == kFieldCount) {
                // A sheet keeps its sprites in the order of the index lines.
                m_Sheets[ToLower(lLine[kSheet])].push_back(lLine[kPath]);
                m_Lines[ToLower(lLine[kPath])] = lLine;
            }
        }
    }

    static AssetRef<Sprite> Parse(const Line& aLine)
    {
        Texture::Source lSource{aLine[kPixelFile]};
        int lWidth = 0;
        int lHeight = 0;
        Vec2 lSize;
        Vec2 lPivot;
        Sprite::Border lBorder;
        std::istringstream lNumbers(aLine[kNumbers]);
        // The order of these reads is the file's format. One missing or malformed number leaves
        // the stream failed, which the next test catches.
        lNumbers >> lSource.offset >> lSource.length >> lWidth >> lHeight >> lSize.x >> lSize.y >> lPivot.x >>
            lPivot.y >> lBorder.left >> lBorder.top >> lBorder.right >> lBorder.bottom >> lSource.repeats;
        if (!lNumbers || lWidth <= 0 || lHeight <= 0) {
            Fail(Format("{0}: the line of '{1}' is damaged", baked::kArtIndex, aLine[kPath]));
        }

        // The index measures the pivot from the top left, and the sprite wants fractions with y
        // up: (50, 20) in a size of 100 by 80 becomes (0.5, 0.75).
        const auto lSprite = std::make_shared<Sprite>(std::make_shared<Texture>(lWidth, lHeight, std::move(lSource)),
                                                      Vec2(lPivot.x / lSize.x, 1 - lPivot.y / lSize.y), 1,
                                                      Split(aLine[kPath], "/").back());
        // Replaces the size in pixels that the constructor worked out, and must come before the
        // hull, which is scaled by it.
        lSprite->m_vSize = lSize / kReferenceUnitsPerWorldUnit;
        lSprite->m_Border = lBorder;
        // Whatever numbers remain are hull corners in pixels, read in pairs to the end; there may
        // be none. With that pivot, the top right corner becomes the fraction (1, 1), and then
        // (0.5, 0.25) of the size away from the pivot.
        for (Vec2 lCorner; lNumbers >> lCorner.x >> lCorner.y;) {
            const Vec2 lFraction(lCorner.x / float(lWidth), 1 - lCorner.y / float(lHeight));
            lSprite->m_listHull.push_back((lFraction - lSprite->m_vPivot) * lSprite->m_vSize);
        }
        // Turning y up has turned the winding round.
        std::reverse(lSprite->m_listHull.begin(), lSprite->m_listHull.end());
        return lSprite;
    }

    std::unordered_map<std::string, Line> m_Lines;
    std::unordered_map<std::string, std::vector<std::string>> m_Sheets;
};

AssetRef<Sprite> Sprite::LoadAsset(std::string_view aPath)
{
    return ArtIndex::Get().MakeSprite(aPath);
}

// The size is taken from m_Texture because aTexture has been moved from by then, so m_Texture must
// be declared before m_vSize. The texture must not be null.
Sprite::Sprite(AssetRef<Texture> aTexture, Vec2 aPivot, float aPixelsPerUnit, std::string aName)
    : m_strName(std::move(aName)), m_Texture(std::move(aTexture)), m_vPivot(aPivot),
      m_vSize(Vec2(m_Texture->GetWidth(), m_Texture->GetHeight()) / aPixelsPerUnit)
{
}

AssetRef<SpriteSheet> SpriteSheet::LoadAsset(std::string_view aPath)
{
    const auto lSheet = std::make_shared<SpriteSheet>();
    for (const std::string& lPath : ArtIndex::Get().ListSheet(aPath)) {
        // Sprites that do not load are left out, and a sheet with none left is null.
        if (AssetRef<Sprite> lSprite = Resources::Load<Sprite>(lPath)) {
            lSheet->sprites.push_back(std::move(lSprite));
        }
    }
    return lSheet->sprites.empty() ? nullptr : lSheet;
}

} // namespace tumble
