/*
 * Builds small scenes, captures what the renderer draws and compares single pixels with colours
 * worked out by hand. Shows captures the picture afresh, so a view changed between two checks is
 * seen changed in the second. World y points up and pixel y down, so one unit up is 100 pixels
 * less. The last two tests check baked sprites and the coding of pixels instead.
 */
#include "platform/content/Resources.h"
#include "platform/graphics/BakedArt.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Painter.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteView.h"
#include "platform/graphics/Stage.h"
#include "platform/graphics/TileMap.h"
#include "support/WorldTest.h"

namespace tumble {
namespace {

constexpr Vec2 kCenter{480, 320};

// The camera shows 100 pixels to the unit, on black.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() { Make("{tag: MainCamera, Camera: {size: 3.2}}"); }

    // One unit square, of upright stripes in the given colours.
    static Ref<SpriteView> Square(const std::vector<Color>& aStripes, const std::string& aYaml = "SpriteView: {}")
    {
        constexpr int kSide = 20;
        const auto lTexture = std::make_shared<Texture>(kSide, kSide);
        for (int i = 0; i < kSide * kSide; ++i) {
            // Multiplying before dividing shares the columns out evenly: of two colours, column 9
            // takes 18 / 20 = 0 and column 10 takes 20 / 20 = 1. The list must not be empty.
            lTexture->SetPixel(i % kSide, i / kSide, aStripes[i % kSide * aStripes.size() / kSide]);
        }
        const Ref<SpriteView> lView = Make(aYaml)->GetComponent<SpriteView>();
        lView->sprite = std::make_shared<Sprite>(lTexture, Vec2(0.5F), kSide);
        return lView;
    }

    static Color At(Vec2 aPlace) { return Renderer::Get().Capture().GetPixel(int(aPlace.x), int(aPlace.y)); }

    static testing::AssertionResult Shows(Vec2 aPlace, const Color& aExpected)
    {
        const Color lSeen = At(aPlace);
        // One distance over red, green and blue together; alpha is not compared.
        const float lError = glm::length(Vec3(lSeen.r - aExpected.r, lSeen.g - aExpected.g, lSeen.b - aExpected.b));
        return testing::AssertionResult(lError < 0.02F) << "seen " << lSeen.r << ' ' << lSeen.g << ' ' << lSeen.b;
    }
};

class PaintedOverlay : public Overlay {
public:
    explicit PaintedOverlay(std::function<void(Painter&)> aPaint) : m_Paint(std::move(aPaint))
    {
        Stage::Get().SetOverlay(this);
    }
    void Draw(Painter& aPainter) override { m_Paint(aPainter); }
    bool ShowsWorld() const override { return true; }

private:
    std::function<void(Painter&)> m_Paint;
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenDepth)
{
    // Each square wins by a stronger rule against a weaker one: the Player layer despite order -5,
    // then order 1 despite depth 9, then depth -1 over the cyan square's 0.
    const auto lLayer = Square({colors::kRed}, "SpriteView: {sortingLayer: Player, order: -5}");
    const auto lOrder = Square({colors::kGreen}, "{position: [0, 0, 9], SpriteView: {order: 1}}");
    const auto lNear = Square({colors::kBlue}, "{position: [0, 0, -1], SpriteView: {}}");
    Square({colors::kCyan});

    for (const auto& lFront : {lLayer, lOrder, lNear}) {
        EXPECT_TRUE(Shows(kCenter, lFront->sprite->GetTexture()->GetPixel(0, 0)));
        lFront->SetEnabled(false);
    }
    EXPECT_TRUE(Shows(kCenter, colors::kCyan));
}

TEST_F(DrawingTest, ALaterGroupCoversAnEarlierOneWhateverTheirOrders)
{
    Square({colors::kRed}, "{DrawGroup: {}, SpriteView: {order: 9}}");
    Square({colors::kGreen}, "{DrawGroup: {}, SpriteView: {order: -9}}");
    EXPECT_TRUE(Shows(kCenter, colors::kGreen));
}

TEST_F(DrawingTest, AWeakDyeLeavesThePictureVisible)
{
    // The strength mixes each channel on its own from the white picture towards the black dye, so
    // red keeps 1 - 0.25 = 0.75.
    Square({colors::kWhite}, "SpriteView: {color: [0, 0, 0, 1], colorStrength: [0.25, 0.5, 1]}");
    EXPECT_TRUE(Shows(kCenter, {0.75F, 0.5F, 0}));
}

TEST_F(DrawingTest, MirrorsScrollsAndRepeatsASprite)
{
    const auto lView = Square({colors::kRed, colors::kBlue}, "{position: [0, 1], SpriteView: {}}");
    const Vec2 lLeft = kCenter + Vec2(-25, -100);
    EXPECT_TRUE(Shows(lLeft, colors::kRed));
    lView->flipX = true;
    EXPECT_TRUE(Shows(lLeft, colors::kBlue));

    lView->flipX = false;
    // Only the fraction of the offset counts. The place checked is a quarter into the picture, and
    // half a picture further on it is blue.
    lView->material.textureOffset.x = -7.5F;
    EXPECT_TRUE(Shows(lLeft, colors::kBlue));

    lView->material.textureOffset.x = 0;
    // The picture repeats and is not stretched. The place is 2.75 units right of the pivot, or
    // 2003.25 pictures from the left edge at -2000.5, which is a quarter again and red. Stretched,
    // it would lie just past the middle, in blue.
    lView->size = {4001, 0};
    EXPECT_TRUE(Shows(lLeft + Vec2(300, 0), colors::kRed));
}

TEST_F(DrawingTest, ShadingsBlendAsNamed)
{
    Square({{0.25F, 0.25F, 0.25F}});
    const auto lView = Square({{0.4F, 0, 0}});
    lView->color.a = 0.5F;
    // At alpha 0.5, UNLIT mixes red to 0.2 + 0.125 = 0.325. GLOW and BLAZE add the whole colour to
    // the halved backdrop, 0.4 + 0.125, while ADDITIVE adds half the colour to the whole backdrop,
    // 0.2 + 0.25.
    const std::pair<Shading, Color> lCases[] = {{Shading::UNLIT, {0.325F, 0.125F, 0.125F}},
                                                {Shading::GLOW, {0.525F, 0.125F, 0.125F}},
                                                {Shading::ADDITIVE, {0.45F, 0.25F, 0.25F}},
                                                {Shading::BLAZE, {0.525F, 0.125F, 0.125F}}};
    for (const auto& [lShading, lExpected] : lCases) {
        lView->material.shading = lShading;
        EXPECT_TRUE(Shows(kCenter, lExpected)) << int(lShading);
    }
}

TEST_F(DrawingTest, NightDimsWhatIsLitAndALampBrightensIt)
{
    Square({colors::kWhite}, "{scale: 8, SpriteView: {}}");
    Square({colors::kWhite}, "{position: [-3, 0], SpriteView: {shading: UNLIT}}");
    Make("{position: [3, 0], Light: {range: 1}}");
    EXPECT_TRUE(Shows(kCenter, colors::kWhite));

    // Until a directional light exists, lit pictures keep their full colour, lamp or no lamp. At
    // intensity 0 a dim bluish light is still left.
    Make("Light: {kind: DIRECTIONAL, intensity: 0}");
    const Color lNight = At(kCenter);
    EXPECT_GT(lNight.r, 0.3F);
    EXPECT_LT(lNight.r, lNight.b);
    EXPECT_GT(At(kCenter + Vec2(300, 0)).r, lNight.r + 0.3F);
    EXPECT_TRUE(Shows(kCenter - Vec2(300, 0), colors::kWhite));
}

TEST_F(DrawingTest, AnOverlayShowsTheWorldMovedTintedAndClipped)
{
    Square({colors::kWhite});
    const PaintedOverlay lOverlay([](Painter& aPainter) {
        // The clip keeps the upper 320 rows. Moved by 200 pixels, the square covers x from 630 to
        // 730, so row 300 shows it in red and row 340 is cut off. Its unmoved place at x = 480
        // must stay empty.
        aPainter.Clip({0, 0, 960, 320});
        aPainter.DrawWorld({200, 0, 960, 640}, colors::kRed);
    });

    EXPECT_TRUE(Shows({680, 300}, colors::kRed));
    EXPECT_TRUE(Shows({680, 340}, colors::kBlack));
    EXPECT_TRUE(Shows({480, 300}, colors::kBlack));
}

TEST_F(DrawingTest, ManyTexturesAndShadingsTakeOneDrawCall)
{
    for (int i = 0; i < 200; ++i) {
        Square({colors::kGreen})->material.shading = i % 2 == 0 ? Shading::LIT : Shading::ADDITIVE;
    }
    Make("SpriteView: {sprite: Game/Effects/Puff}");
    Renderer::Get().Capture();
    EXPECT_EQ(Renderer::Get().GetDrawCalls(), 1);
}

TEST_F(DrawingTest, AChangedTextureShowsAndAnOutlineGrowsAroundIt)
{
    const auto lTexture = std::make_shared<Texture>(9, 9);
    const auto lView = Make("SpriteView: {}")->GetComponent<SpriteView>();
    lView->sprite = std::make_shared<Sprite>(lTexture, Vec2(0.5F), 1);
    // The blank texture is drawn once first, so that the pixel set next has to reach a texture
    // already in use.
    EXPECT_TRUE(Shows(kCenter, colors::kBlack));
    lTexture->SetPixel(4, 4, colors::kRed);
    EXPECT_TRUE(Shows(kCenter, colors::kRed));

    lView->material.shading = Shading::OUTLINE;
    lView->material.outlineSize = 2;
    lView->material.outlineColor = colors::kGreen;
    // Each texture pixel is 100 screen pixels wide. An outline of 2 around pixel 4 ends 250 from
    // the centre, so 305 is beyond it, though still inside the texture.
    EXPECT_TRUE(Shows(kCenter + Vec2(195, 0), colors::kGreen));
    EXPECT_TRUE(Shows(kCenter + Vec2(305, 0), colors::kBlack));
}

TEST_F(DrawingTest, ATileMapCountsRowsFromTheBottomAndCanBeChanged)
{
    const auto lMap = Make(R"(
TileMap:
  cellSize: [1, 1]
  legend: {"#": {sprite: Game/Effects/Star, solid: true}, "/": {heights: [0, 0.5]}}
  rows: ["#", "../"]
)")
                          ->GetComponent<TileMap>();
    EXPECT_FLOAT_EQ(lMap->GetTile(2, 0)->rightHeight, 0.5F);
    EXPECT_EQ(lMap->GetTile(2, 1), nullptr);
    EXPECT_TRUE(Shows(kCenter + Vec2(50, -150), colors::kWhite));

    // An index of -1 empties a cell, and 0 sets the first legend entry, even past the end of a
    // short row. The third call is outside the map and changes nothing, so the revision is 2.
    lMap->SetTile(0, 1, -1);
    lMap->SetTile(2, 1, 0);
    lMap->SetTile(99, 99, 0);
    EXPECT_EQ(lMap->GetRevision(), 2U);
    EXPECT_TRUE(Shows(kCenter + Vec2(50, -150), colors::kBlack));
    EXPECT_TRUE(Shows(kCenter + Vec2(250, -150), colors::kWhite));

    Make(R"(TileMap: {rows: ["?"]})");
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(DrawingTest, BakedSpritesKeepTheirOrderSizeAndPivot)
{
    const auto lSheet = Resources::Load<SpriteSheet>("game/effects");
    ASSERT_TRUE(lSheet);
    EXPECT_EQ(lSheet->sprites[1], Resources::Load<Sprite>("Game/Effects/Spark"));
    EXPECT_FALSE(Resources::Load<SpriteSheet>("Game/Effects/Nothing"));

    const auto lFlame = Resources::Load<Sprite>("Game/Effects/Flame");
    EXPECT_EQ(lFlame->GetName(), "Flame");
    EXPECT_NEAR(lFlame->GetBounds().y, -0.07F, 1e-5F);
    EXPECT_NEAR(lFlame->GetBounds().h, 0.22F, 1e-5F);
    const std::vector<Vec2>& lHull = lFlame->GetHull();
    ASSERT_EQ(lHull.size(), 8U);
    // A positive determinant of two successive edges is a left turn, so the hull runs
    // anticlockwise with y up. The extra brackets keep the commas in the braces from splitting the
    // macro's arguments.
    EXPECT_GT((Affine{lHull[1] - lHull[0], lHull[2] - lHull[1]}.Determinant()), 0);
}

TEST(BakedArtTest, PixelsSurviveCodingAndDamageIsNoticed)
{
    // Mixes single pixels with runs of two, three and four. The pixel with all bits set also has
    // the bit that marks a run, and must still come back as a pixel.
    const std::vector<Pixel> lPixels{1, 2, 2, 3, 3, 3, 3, 0xffffffffU, 0, 0, 0};
    std::vector<std::uint32_t> lWords = baked::EncodePixels(lPixels);
    std::vector<Pixel> lDecoded(lPixels.size());
    EXPECT_TRUE(baked::DecodePixels(lWords, lDecoded));
    EXPECT_EQ(lDecoded, lPixels);

    lWords.pop_back();
    EXPECT_FALSE(baked::DecodePixels(lWords, lDecoded));
    // A run of 99 does not fit the 11 places of the buffer and has to be refused.
    EXPECT_FALSE(baked::DecodePixels(std::vector<std::uint32_t>{baked::kRunBit | 99, 7}, lDecoded));
}

} // namespace
} // namespace tumble
