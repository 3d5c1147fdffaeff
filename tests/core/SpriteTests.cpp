/*
 * Tests the outline built round a sprite and the trail left by a moving object. Each case makes an
 * entity from YAML text, runs frames or calls Regenerate, then reads what the component produced.
 * An outline ends up as the sprite of a child entity named Outline, so it has to be generated
 * before ViewOf can reach it. Trails are judged by counting the live KillSpriteAfterTime objects.
 */
#include "core/sprites/KillSpriteAfterTime.h"
#include "core/sprites/OutlineObject.h"
#include "core/sprites/SpriteInstantiater.h"
#include "platform/graphics/SpriteView.h"
#include "support/TablesTest.h"

namespace tumble {

namespace {

class Sprites : public TablesTest {
protected:
    // A solid square of one unit.
    static AssetRef<Sprite> MakeSquare()
    {
        return std::make_shared<Sprite>(std::make_shared<Texture>(32, 32, std::vector<Pixel>(32 * 32, ~0U)), Vec2(0.5F),
                                        32);
    }

    // Sprites and material are set after Make but before the caller runs a frame, so an outline
    // that generates on start already finds them.
    static Ref<OutlineObject> MakeOutlined(const std::string& aYaml)
    {
        const Ref<Entity> lObject = Make(aYaml);
        for (const Ref<SpriteView>& lView : lObject->GetComponentsBelow<SpriteView>()) {
            lView->sprite = MakeSquare();
        }
        const Ref<OutlineObject> lOutline = lObject->GetComponent<OutlineObject>();
        lOutline->outlineMaterial = std::make_shared<Material>(Shading::OUTLINE);
        return lOutline;
    }

    static SpriteView& ViewOf(const Ref<OutlineObject>& aOutline)
    {
        return *aOutline->GetEntity().FindChild("Outline")->GetComponent<SpriteView>();
    }
};

TEST_F(Sprites, AnOutlineHasAMarginAndSitsBehindWhateverThePose)
{
    const Ref<OutlineObject> lOutline = MakeOutlined("{position: [3, 4], rotation: 30, scale: 2, SpriteView: {order: "
                                                     "5}, OutlineObject: {outlineSize: 2, generatesOnStart: true}}");
    RunFrames();
    const Texture& lTexture = *ViewOf(lOutline).sprite->GetTexture();
    // The margin of 2 goes on both sides, 32 + 2 * 2 = 36, so the square fills pixels 2 to 33 on
    // each axis. Scale and rotation must not change that size.
    EXPECT_EQ(std::pair(lTexture.GetWidth(), lTexture.GetHeight()), std::pair(36, 36));
    EXPECT_EQ((std::array{lTexture.GetPixel(1, 2).a, lTexture.GetPixel(2, 2).a, lTexture.GetPixel(33, 33).a,
                          lTexture.GetPixel(33, 34).a}),
              (std::array{0.F, 1.F, 1.F, 0.F}));
    EXPECT_EQ(ViewOf(lOutline).sprite->GetPivot(), Vec2(0.5F));
    EXPECT_EQ(ViewOf(lOutline).GetOrder(), 4);
    EXPECT_EQ(lOutline->GetEntity().GetLocalRotation(), 30);

    // An isometric outline shares the sprite's order 5 and is set apart by z = 1 instead of by
    // order 4.
    lOutline->isIsometric = true;
    RunFrames();
    EXPECT_EQ(ViewOf(lOutline).GetOrder(), 5);
    EXPECT_EQ(ViewOf(lOutline).GetEntity().GetLocalPosition().z, 1);
}

TEST_F(Sprites, AnOutlineTakesInTheChildrenOfItsLayers)
{
    // The hat lies at -5 + 6 = 1 across and 1 up from the root, so the two squares span 2 units, 2
    // * 32 + 2 = 66 pixels. Its parent on layer 4 would widen that if it were counted, yet the
    // search still goes on below it.
    const Ref<OutlineObject> lOutline = MakeOutlined(R"(
SpriteView: {order: 5}
OutlineObject: {includeChildren: true}
children:
  Ignored:
    layer: 4
    position: [-5, 0]
    SpriteView: {}
    children: {Hat: {layer: 0, position: [6, 1], SpriteView: {order: 2}}})");
    lOutline->Regenerate();
    const Texture& lTexture = *ViewOf(lOutline).sprite->GetTexture();
    EXPECT_EQ(std::pair(lTexture.GetWidth(), lTexture.GetHeight()), std::pair(66, 66));
    EXPECT_EQ(std::pair(lTexture.GetPixel(50, 10).a, lTexture.GetPixel(10, 10).a), std::pair(1.F, 0.F));
    // One less than the lowest order taken in, which is the hat's 2 and not the root's 5.
    EXPECT_EQ(ViewOf(lOutline).GetOrder(), 1);
}

TEST_F(Sprites, AnAnimatedOutlineIsBuiltOncePerFrameOfTheSprite)
{
    const Ref<OutlineObject> lOutline = MakeOutlined("{SpriteView: {}, OutlineObject: {isAnimated: true}}");
    const std::array lFrames{MakeSquare(), MakeSquare()};
    // Holding the built sprites keeps their addresses from being reused, so equal references
    // really mean the same sprite.
    std::vector<AssetRef<Sprite>> lShown;
    for (std::size_t i = 0; i < 3; ++i) {
        lOutline->GetComponent<SpriteView>()->sprite = lFrames[i % 2];
        RunFrames();
        lShown.push_back(ViewOf(lOutline).sprite);
    }
    EXPECT_NE(lShown[0], lShown[1]);
    EXPECT_EQ(lShown[0], lShown[2]);
}

TEST_F(Sprites, ATrailIsLeftOnlyWhileMovingAndFadesAway)
{
    const Ref<Entity> lRunner = Make("{position: [1, 1], SpriteInstantiater: {spriteAliveTime: 2}}");
    RunSeconds(1);
    EXPECT_TRUE(World::FindAll<KillSpriteAfterTime>().empty());
    for (int i = 0; i < 60; ++i) {
        lRunner->SetPosition(Vec2(i, 0));
        RunFrames();
    }
    const std::vector<Ref<KillSpriteAfterTime>> lCopies = World::FindAll<KillSpriteAfterTime>();
    EXPECT_NEAR(double(lCopies.size()), 10, 1);
    // The front copy is the oldest, about halfway through its life of 2 and so half faded.
    EXPECT_NEAR(lCopies.front()->sr->color.a, 0.5F, 0.03F);
    RunSeconds(2.1F);
    EXPECT_TRUE(World::FindAll<KillSpriteAfterTime>().empty());
}

} // namespace

} // namespace tumble
