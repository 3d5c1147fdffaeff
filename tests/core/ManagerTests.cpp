/*
 * Exercises the shared services that the rest of the game leans on: delayed calls, common rules,
 * child lookup, resource loading, object pools, screen effects and the day cycle. They are
 * singletons reached through Instance(), so a test first puts them in a known state, for instance
 * by swapping the PooledPrefabList table and then calling LoadPoolingDataLoad and SetPrefabs, in
 * that order. Time is stepped by RunSeconds and RunFrames, and a time scale of zero separates what
 * follows game time from what runs on regardless.
 */
#include "actors/sensors/SpawnArea.h"
#include "combat/ball/BallObject.h"
#include "core/GlobalStatic.h"
#include "core/UIAutoLinkBase.h"
#include "core/audio/MusicManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "core/graphics/TimeCycleUtility.h"
#include "core/resources/DynamicBatchUtility.h"
#include "core/resources/ObjectPooler.h"
#include "core/resources/ResourceLoader.h"
#include "platform/base/Clock.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/text/WorldText.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"
#include "support/TablesTest.h"
#include "ui/hud/MiniGuageControl.h"
#include "ui/hud/MiniInfoTextControl.h"
#include "world/events/EventUtility.h"
#include "world/objects/CoinBase.h"

namespace tumble {

namespace {

using Managers = TablesTest;

// A screen whose fields are bound to the objects of its template that bear their names.
class LinkedPanel final : public UIAutoLinkBase {
public:
    // The names given here serve twice: a template can set a field by its name, and the automatic
    // linking looks for an object so named.
    static void Describe(TypeBuilder<LinkedPanel>& aType)
    {
        aType.Base<UIAutoLinkBase>()
            .Field("Lamp", &LinkedPanel::Lamp)
            .Field("Glow", &LinkedPanel::Glow)
            .Field("Kept", &LinkedPanel::Kept);
    }

    Ref<Entity> Lamp;
    Ref<Light> Glow;
    // No object in the test's template is called Kept, so this shows that a value set by the
    // template survives the linking.
    Ref<Entity> Kept;
};

TEST_F(Managers, DelayedCallsOutliveTheSceneAndFrozenTime)
{
    CommonGameEngine& lHub = CommonGameEngine::Instance();
    std::string lCalls;
    lHub.CallAfterSec([&] { lCalls += "late "; }, 1);
    lHub.CallAfterFrame([&](const CallbackParams& aParams) { lCalls += std::any_cast<const char*>(aParams[0]); },
                        {"soon "});
    // Both calls are queued before time is frozen and the scene replaced, so they must depend on
    // neither.
    Time::SetScale(0);
    Resources::AddFile("Scenes/Bare.yaml", "children: {}");
    Scenes::Load("Bare");

    // 0.9 and then 0.2 seconds put the one-second mark between the two checks.
    RunSeconds(0.9F);
    EXPECT_EQ(lCalls, "soon ");
    RunSeconds(0.2F);
    EXPECT_EQ(lCalls, "soon late ");
    EXPECT_EQ(World::Find("CommonGameEngine"), &lHub.GetEntity());
}

TEST_F(Managers, SharedRulesHoldAtTheirLimits)
{
    using enum ePARAM_GRADE;
    ParamGrades lGrades{S, NONE, S, A};
    // For DARK the first and fourth grades trade places here: S, NONE, S, A becomes A, NONE, S, S.
    EXPECT_EQ(CommonGameEngine::ConvertGrade(lGrades, eENCHANT_TYPE::DARK), (ParamGrades{A, NONE, S, S}));
    EXPECT_EQ(CommonGameEngine::GetKnockBackWeight(0), 100);
    EXPECT_EQ(CommonGameEngine::GetKnockBackWeight(3), 200);

    ItemBase lItem;
    lItem.m_nRequireStats = {10, 12, 0, 0};
    EXPECT_TRUE(CommonGameEngine::GetEquipCondition(lItem, {10, 12, 0, 0}));
    // Meeting a requirement exactly is enough, but one stat a single point short (11 for 12)
    // refuses the item, however high the others are.
    EXPECT_FALSE(CommonGameEngine::GetEquipCondition(lItem, {99, 11, 99, 99}));

    EXPECT_EQ(CommonGameEngine::GetGenderText(2), "");
    EXPECT_EQ(CommonGameEngine::CreateEquipResultValueString(10, -2), "10<color=red>(-2)</color>");
    EXPECT_EQ(CommonGameEngine::GetWeightString(8, 10), "<color=#ff5555ff>8.0</color>");
    EXPECT_EQ(GlobalStatic::GetMaxValue<eWEAPON_TYPE>(), eWEAPON_TYPE::NO_WEAPON);
    // Columns are count, width and expected lines. The division rounds up, so 10 by 4 gives 3
    // while 8 by 4 stays at 2. An empty list or a width of zero still gives one line.
    for (const auto& [lCount, lWidth, lLines] : {std::tuple(0, 4, 1), {5, 0, 1}, {5, 4, 2}, {8, 4, 2}, {10, 4, 3}}) {
        EXPECT_EQ(GlobalStatic::GetListLineSize(lCount, lWidth), lLines) << lCount << " by " << lWidth;
    }
}

TEST_F(Managers, ChildrenAreFoundCopiedAndResized)
{
    const Ref<Entity> lRoot = Make("children: {Lamp: {Light: {range: 7}}, Box: {active: false, children: {Lamp: {}}}}");
    // Of two objects named Lamp the later one wins, even though it lies inside an inactive box.
    EXPECT_EQ(GlobalStatic::GetFindChildComponent<Entity>(*lRoot, "Lamp"), lRoot->FindChild("Box/Lamp"));
    // The search does not fall back to the earlier Lamp, which does have a light.
    EXPECT_FALSE(GlobalStatic::GetFindChildComponent<Light>(*lRoot, "Lamp"));

    EXPECT_EQ(GlobalStatic::ResizeChildren<Light>(*lRoot, 3).size(), 3U);
    // Shrinking keeps the surplus light in the returned list but stops it, so callers must not
    // take the list's size for the number in use.
    const std::vector<Ref<Light>> lLamps = GlobalStatic::ResizeChildren<Light>(*lRoot, 2);
    EXPECT_TRUE(lLamps.at(1)->IsRunning());
    EXPECT_FALSE(lLamps.at(2)->IsRunning());
    EXPECT_EQ(CommonGameEngine::CopyComponent(*lLamps[2], *lRoot)->range, 7);

    EXPECT_EQ(GlobalStatic::CreateGameObject<Light>(lLamps[0]->GetEntity(), 5).size(), 5U);
    RunFrames();
    EXPECT_EQ(lRoot->GetChildCount(), 6);
}

TEST_F(Managers, AScreenBindsTheLastNamesakeOfEachFieldAndKeepsWhatHasNone)
{
    RegisterTypes<LinkedPanel>();
    // Lamp and Glow both occur twice. The last Glow is the bare one at the end, so the field stays
    // empty although the Glow inside the box has a light.
    const Ref<Entity> lPanel = Make(R"(
LinkedPanel: {Kept: Spare}
children:
  Lamp: {}
  Box: {active: false, children: {Lamp: {}, Glow: {Light: {}}}}
  Spare: {}
  Glow: {})");
    const Ref<LinkedPanel> lLinks = lPanel->GetComponent<LinkedPanel>();
    EXPECT_EQ(lLinks->Lamp, lPanel->FindChild("Box/Lamp"));
    EXPECT_FALSE(lLinks->Glow) << "the last object named Glow has no light";
    EXPECT_EQ(lLinks->Kept, lPanel->FindChild("Spare"));
}

TEST_F(Managers, TheGameHasNoBundleAndWhatIsAskedOfItIsAbsent)
{
    ResourceLoader& lLoader = ResourceLoader::Instance();
    CommonGameEngine::Instance().ResourceLoad();
    EXPECT_TRUE(lLoader.GetAssetBundleLoading());
    // Loading ends within two frames without a bundle, so the end of loading must not be read as a
    // bundle being there.
    RunFrames(2);
    EXPECT_FALSE(lLoader.GetAssetBundleLoading());
    EXPECT_FALSE(lLoader.GetAssetBundleLoaded());
    EXPECT_EQ(lLoader.GetWWWProgressString(), "0%");

    EXPECT_TRUE(lLoader.LoadFromAsset<Sprite>("Game/Gui/DefaultIcon"));
    // The same path that was just found gives nothing once the last argument is true.
    EXPECT_FALSE(lLoader.LoadFromAsset<Sprite>("Game/Gui/DefaultIcon", true));
    EXPECT_FALSE(lLoader.LoadSpritesSheetFromAsset("Game/Objects/HairStyles").empty());
    EXPECT_TRUE(lLoader.LoadSpritesSheetFromAsset("Game/Objects/HairStyles", true).empty());
    CommonGameEngine::Instance().BGMPlay("Game/Sound/music/title");
    EXPECT_FALSE(MusicManager::Instance().IsBGMPlaying());
}

TEST_F(Managers, APoolIsARingThatOnlyShrinksWhenACopyIsDestroyed)
{
    Resources::AddFile("Test/Pebble.yaml", "scale: 2");
    ReplaceTable("PooledPrefabList", "NameTag,Size,Path\nPebble,3,Test/Pebble");
    ObjectPooler& lPools = ObjectPooler::Instance();
    lPools.LoadPoolingDataLoad();
    lPools.SetPrefabs();
    // The table says Pebble and the request says pebble: pool names are matched without regard to
    // case.
    const auto lSpawn = [&](float aX) { return lPools.SpwanFromPool("pebble", {aX, 0, 0}); };

    // The pool holds three, so the fourth request takes the first copy back, though it is still in
    // use, and moves it to x = 4.
    const std::array lCopies{lSpawn(1), lSpawn(2), lSpawn(3), lSpawn(4)};
    EXPECT_EQ(lCopies[2]->GetName(), "Pebble_Pooled(2)");
    EXPECT_EQ(lCopies[3], lCopies[0]);
    EXPECT_EQ(lCopies[0]->GetPosition().x, 4);

    lCopies[1]->Destroy();
    GraphicsUtility::BackToParticleObject({lCopies[2]});
    RunFrames();
    EXPECT_FALSE(lCopies[2]->IsActive());
    EXPECT_EQ(lCopies[2]->GetParent()->GetName(), "ObjectPoolList");
    // The ring's next turn falls on the destroyed copy, so this request comes back empty and the
    // copy leaves the ring. The two that remain then alternate: 2, 0, 2.
    EXPECT_FALSE(lSpawn(5));
    EXPECT_EQ((std::array{lSpawn(6), lSpawn(7), lSpawn(8)}), (std::array{lCopies[2], lCopies[0], lCopies[2]}));
    EXPECT_TRUE(lCopies[2]->IsActive());
    EXPECT_FALSE(lPools.SpwanFromPool("Boulder", {}));

    // A name that differs only in case, a missing template and a fractional size are each refused.
    // The throw comes from SetPrefabs, after the table has been read.
    for (const char* lBadRow : {"PEBBLE,1,Test/Pebble", "Rock,1,Test/NoSuchThing", "Rock,1.5,Test/Pebble"}) {
        ReplaceTable("PooledPrefabList", std::string("NameTag,Size,Path\nPebble,3,Test/Pebble\n") + lBadRow);
        lPools.LoadPoolingDataLoad();
        EXPECT_ANY_THROW(lPools.SetPrefabs()) << lBadRow;
    }
}

TEST_F(Managers, FloatingTextsGaugesAndCoinsComeFromTheirPoolsAsAsked)
{
    ObjectPooler::Instance().SetPrefabs();
    DynamicBatchUtility& lBatch = DynamicBatchUtility::Instance();
    const Ref<Entity> lEnemy = Make("position: [2, 1]");

    const Ref<Entity> lText = lBatch.SpwanMiniInfoText("-12", {1, 1, 0}, colors::kRed, true, nullptr, 2);
    ASSERT_TRUE(lText);
    EXPECT_TRUE(lText->GetName().starts_with("MiniCaptionInfoText_Pooled"));
    // The text is placed 0.25 above the point asked for.
    EXPECT_EQ(lText->GetPosition(), Vec3(1, 1.25F, 0));
    const Ref<WorldText> lWords = lText->GetComponent<WorldText>();
    EXPECT_EQ(std::tuple(lWords->text, lWords->size, lWords->color), std::tuple("-12", 15, colors::kRed));
    EXPECT_EQ(lText->GetComponent<MiniInfoTextControl>()->m_fScroll, 2);

    lBatch.SpwanMiniGuage(*lEnemy, 0.5F);
    const Ref<MiniGuageControl> lGuage = World::FindFirst<MiniGuageControl>();
    ASSERT_TRUE(lGuage);
    EXPECT_EQ(lGuage->m_FallowObject, lEnemy);
    EXPECT_EQ(lGuage->GetEntity().GetLocalScale(), Vec3(1.25F, 0.2F, 1));
    // The gauge hangs 0.3 above the enemy, which stands at y = 1.
    EXPECT_NEAR(lGuage->GetEntity().GetPosition().y, 1.3F, 1e-5F);

    lBatch.CoinBatching({3, 4}, 25);
    const Ref<Entity> lCoin = World::Find("SpawnedCoin");
    ASSERT_TRUE(lCoin);
    EXPECT_EQ(lCoin->GetPosition(), Vec3(3, 4, 0));
    // The amount is held by a component below the spawned object, not on the object itself.
    EXPECT_EQ(lCoin->GetComponentBelow<CoinBase>()->GetGoldAmount(), 25);
}

TEST_F(Managers, WhatLacksThePartsItIsUsedForIsPassedOverAndTheCallGoesOn)
{
    // A root has no parent to hold copies of it.
    const Ref<Entity> lLone = Make("Light: {}");
    EXPECT_TRUE(GlobalStatic::CreateGameObject<Light>(*lLone, 3).empty());
    EXPECT_TRUE(lLone->IsActiveSelf());

    // An area without its box gives its own place.
    const Ref<Entity> lArea = Make("position: [4, 2]\nSpawnArea: {}");
    EXPECT_EQ(lArea->GetComponent<SpawnArea>()->GetStartingPos(), Vec3(4, 2, 0));

    // Pools of bare pebbles in place of the texts, the gauges and the coins.
    Resources::AddFile("Test/Pebble.yaml", "scale: 2");
    // The pools keep the names that the callers ask for, but their copies lack the text, gauge and
    // coin components.
    ReplaceTable("PooledPrefabList", "NameTag,Size,Path\nMiniInfoText,1,Test/Pebble\nEnemyMiniGuage,1,Test/Pebble\n"
                                     "CoinSet,1,Test/Pebble");
    ObjectPooler::Instance().LoadPoolingDataLoad();
    ObjectPooler::Instance().SetPrefabs();
    DynamicBatchUtility& lBatch = DynamicBatchUtility::Instance();
    // The caller gets nothing back here, so the result has to be checked before use.
    EXPECT_FALSE(lBatch.SpwanMiniInfoText("-12", {1, 1, 0}, colors::kRed, false, nullptr, 2));
    lBatch.SpwanMiniGuage(*Make("position: [2, 1]"), 0.5F);
    // The copy was taken from its pool but keeps the pebble's own scale of 2, as the gauge's
    // sizing was skipped.
    EXPECT_EQ(World::Find("EnemyMiniGuage_Pooled(0)")->GetLocalScale(), Vec3(2));
    lBatch.CoinBatching({3, 4}, 25);
    EXPECT_EQ(World::Find("SpawnedCoin")->GetPosition(), Vec3(3, 4, 0));
}

TEST_F(Managers, TheSurfaceShakesAndChangesToneOnGameTime)
{
    const Ref<Entity> lRoot = Make("{name: BuiltInUIRoot, UiCanvas: {}, children: {Hud: {}}}");
    GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    lGraphics.SetGameRenderTexture();
    // Hud was the only child before the call; the surface now comes ahead of it as child 0.
    const Ref<UiSurface> lSurface = lRoot->GetChild(0)->GetComponent<UiSurface>();
    Time::SetScale(0);
    RunFrames();

    lGraphics.ChangeScreenTone(colors::kWhite, colors::kRed, 2);
    lGraphics.DoScreenShake(0.5F, 3);
    RunSeconds(1);
    EXPECT_EQ(lSurface->GetColor(), colors::kWhite);
    // The lower bound of 0.001 rules out a surface at rest: with game time frozen, the shake's
    // offset stays where it is.
    EXPECT_TRUE((Rect{0.001F, 0.001F, 3, 3}).Contains(lSurface->GetComponent<UiRect>()->GetAnchoredPosition()));
    Time::SetScale(1);
    RunSeconds(1);
    // One second into a two-second change from white to red, green has gone halfway from 1 to 0.
    // The half-second shake is over by then and has put the surface back at zero.
    EXPECT_NEAR(lSurface->GetColor().g, 0.5F, 0.02F);
    EXPECT_EQ(lSurface->GetComponent<UiRect>()->GetAnchoredPosition(), Vec2(0));
}

TEST_F(Managers, TheHourLightsTheField)
{
    GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    // The base layer itself is the day sky, Bg0 the night and Bg3 the clouds.
    lGraphics.mBgBaseLayer = Make("{SpriteView: {}, children: {Bg0: {SpriteView: {}}, Bg3: {SpriteView: {}}}}");
    lGraphics.mMainBatchedDirLignt = Make("Light: {}");
    lGraphics.mBallObjectPointLight = Make("Light: {}");
    const auto lAlphaOf = [&](const char* aPath) {
        return lGraphics.mBgBaseLayer->FindChild(aPath)->GetComponent<SpriteView>()->color.a;
    };

    // The lamp falls by 0.25 an hour from 1.5 at midnight to -1.5 at noon, then climbs at the same
    // rate. At 07:30 that is 1.5 - 7.5 × 0.25 = -0.375, and at 18:42 it is -1.5 + 6.7 × 0.25 =
    // 0.175. It passes below zero without being held there.
    const std::tuple<const char*, float, float, float, float> lCases[] = {
        // time, night, clouds, sun, lamp
        {"00:00:00", 1, 0, 0, 1.5F},
        {"03:00:00", 0.675F, 0, 0.5F, 0.75F},
        {"07:30:00", 0.1875F, 0.5F, 0.9F, -0.375F},
        {"12:00:00", 0, 1, 0.9F, -1.5F},
        {"18:42:00", 0.4258F, 0.5F, 0.8833F, 0.175F},
        {"21:00:00", 0.675F, 0, 0.5F, 0.75F},
    };
    for (const auto& [lTime, lNight, lClouds, lSun, lLamp] : lCases) {
        SCOPED_TRACE(lTime);
        // The clock has to be replaced before SetTime, which takes the hour from it.
        Clock::Replace(DateTime::Parse(std::string("2026-05-01 ") + lTime));
        TimeCycleUtility::Instance().SetTime();
        RunFrames();
        EXPECT_NEAR(lAlphaOf("Bg0"), lNight, 0.001F);
        // Day and night fade into each other, so their alphas add up to 1.
        EXPECT_NEAR(lAlphaOf("."), 1 - lNight, 0.001F);
        EXPECT_NEAR(lAlphaOf("Bg3"), lClouds, 0.001F);
        EXPECT_NEAR(lGraphics.mMainBatchedDirLignt->GetComponent<Light>()->intensity, lSun, 0.001F);
        EXPECT_NEAR(lGraphics.mBallObjectPointLight->GetComponent<Light>()->intensity, lLamp, 0.001F);
    }
}

TEST_F(Managers, TheDayRacesFromTheLaunchToTheFirstBounce)
{
    // The ball is inactive, so the test sets its state by hand instead of letting it fly.
    const Ref<BallObject> lBall = Make("active: false")->AddComponent<BallObject>();
    EventUtility::Instance().mCurrentBallObject = lBall;
    TimeCycleUtility& lClock = TimeCycleUtility::Instance();
    lClock.SetTime();
    Time::SetScale(0);
    RunSeconds(10);
    // Noon is 43200, and ten seconds were added at the normal pace although game time is frozen.
    EXPECT_NEAR(lClock.mOneDayCycleSec, 43210, 0.05F);

    CommonGameEngine::Instance().mGameShotState = eSHOT_STATE::AFTER_SHOT;
    RunSeconds(5);
    lBall->m_bFirstBound = true;
    RunSeconds(1);
    // Five seconds between launch and bounce pass 10000 clock seconds each; the second after the
    // bounce adds nothing to this sum.
    EXPECT_NEAR(lBall->mPassingTime, 50000, 1);
    // 43210 + 50000 = 93210, which is past the 86400 seconds of a day, so one day is counted.
    EXPECT_EQ(lClock.mDays, 1);
}

} // namespace

} // namespace tumble
