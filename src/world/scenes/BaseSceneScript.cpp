/*
 * Takes a scene from its first frame to play. Initialize readies the fade panel and starts
 * DoLoading, which sets up the engine and its data across two frame ends; the scene's own
 * DoSceneDataLoading follows, and its callback OnSceneLoadingIsDoneLetsStart turns the panel to
 * fade in. The stages are chained by callbacks, so one starts when the one before has reported
 * back. Once the shared stage is over, OnFrame passes frames on to OnUpdate. The fade panel is
 * reached through EventUtility and outlives the scene.
 */
#include "world/scenes/BaseSceneScript.h"

#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/graphics/TimeCycleUtility.h"
#include "core/resources/DynamicBatchUtility.h"
#include "core/resources/ResourceLoader.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/content/Template.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteView.h"
#include "platform/ui/UiCanvas.h"
#include "ui/UIManager.h"
#include "ui/UiObjectUtility.h"
#include "world/camera/CameraUtility.h"
#include "world/events/EventUtility.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

void BaseSceneScript::Initialize()
{
    UIManager::Instance();
    mIsBaseDataLoadingDone = false;
    SetFadeEventControl();
    UiObjectUtility::Instance().InitLoadingUI();
    StartRoutine(DoLoading([lScene = Ref(this)] { lScene->OnBaseDataLoadingDone(); }));
}

void BaseSceneScript::SetFadeEventControl()
{
    EventUtility& lEvents = EventUtility::Instance();
    if (lEvents.mCurrentFadeEventObject) {
        return;
    }
    const auto lTemplate = ResourceLoader::Instance().LoadFromAsset<Template>("Game/Gui/Prefabs/FadePanel");
    if (!lTemplate) {
        Fail("the fade panel's template is missing");
    }
    const Ref<Entity> lPanel = lTemplate->Instantiate(UIManager::Instance().RootCanvas()->GetEntity());
    lPanel->SetName(GlobalStatic::UI_FADE_PANEL);
    // OnSceneLoadingIsDoneLetsStart, PollFade and HasFadedIn use this reference without a check,
    // so it has to be set before any loading starts.
    lEvents.mCurrentFadeEventObject = lPanel->GetComponent<FadeEventObject>();
}

Routine BaseSceneScript::DoLoading(VoidType aOnDone)
{
#ifndef NDEBUG
    LogManager::PushString("######## This is a debug build! ##########");
#endif
    CommonGameEngine::Instance().Init();
    co_await EndOfFrame{};
    CommonGameEngine::Instance().LoadData();
    TimeCycleUtility::Instance().SetTime();
    co_await EndOfFrame{};
    aOnDone();
}

void BaseSceneScript::OnBaseDataLoadingDone()
{
    // From here OnUpdate runs although the scene's own loading has yet to finish, so an override
    // must cope with members that OnSceneLoadingIsDoneLetsStart has not set. The title, for one,
    // tests its sky before it moves it.
    mIsBaseDataLoadingDone = true;
    DoSceneDataLoadingStart();
}

void BaseSceneScript::DoSceneDataLoadingStart()
{
    StartRoutine(DoSceneDataLoading([lScene = Ref(this)] { lScene->OnSceneLoadingIsDoneLetsStart(); }));
}

Routine BaseSceneScript::CallBackNextFrame(VoidType aSceneLoadingIsDoneLetsStart)
{
    co_await NextFrame{};
    aSceneLoadingIsDoneLetsStart();
}

void BaseSceneScript::OnSceneLoadingIsDoneLetsStart()
{
    CommonGameEngine::Instance().SetBaseScene(this);
    // After a scene change the panel is still opaque and directed outwards. Without this turn it
    // would stay so, and keep input off.
    EventUtility::Instance().mCurrentFadeEventObject->BeginFade(eFADE_DIR::FADE_DIR_IN);
    CameraUtility::Instance().SetCamera(7.5F);
}

void BaseSceneScript::OnFrame()
{
    if (mIsBaseDataLoadingDone) {
        OnUpdate();
    }
}

void BaseSceneScript::OnUpdate()
{
    KeyInputUpdate();
}

void BaseSceneScript::KeyInputUpdate()
{
    if (!UIManager::Instance().GetLastUIBase() && !CommonGameEngine::Instance().mIsPlayerInputBreak) {
        SceneInputUpdate();
    }
}

void BaseSceneScript::PollFade()
{
    EventUtility::Instance().mCurrentFadeEventObject->ReserveMoveEventUpdate();
}

bool BaseSceneScript::HasFadedIn()
{
    // The panel sets END_IN only at an alpha of exactly 0, so a fade that is nearly over does not
    // count.
    return EventUtility::Instance().mCurrentFadeEventObject->m_eFadeState == eFADE_STATE::END_IN;
}

Ref<Entity> BaseSceneScript::BatchSun()
{
    return DynamicBatchUtility::Instance().BatchingLignt(LightKind::DIRECTIONAL, colors::kWhite, "Generated Dir Light",
                                                         Vec3(0, 10, 0), Vec3(0, 0, 0), 0.8F);
}

Ref<Entity> BaseSceneScript::BatchSky(const std::string& aName, std::string_view aBaseSprite,
                                      std::initializer_list<const char*> aLayerSprites)
{
    const auto lPaint = [](const Ref<Entity>& aLayer, std::string_view aSprite) {
        aLayer->GetComponent<SpriteView>()->sprite =
            ResourceLoader::Instance().LoadFromAsset<Sprite>(Format("Game/Bg/{0}", aSprite));
    };
    const auto lTemplate = ResourceLoader::Instance().LoadFromAsset<Template>("Game/Bg/" + aName);
    if (!lTemplate) {
        Fail("there is no sky '" + aName + "'");
    }
    const Ref<Entity> lSky = lTemplate->Instantiate();
    lPaint(lSky, aBaseSprite);
    lSky->SetActive(true);
    // Sprites go to children by their place in the list: {"Cloud"} puts Game/Bg/Cloud on the child
    // Bg0, and a second sprite would go on Bg1. The template needs a child for each sprite given.
    int lNumber = 0;
    for (const char* lSprite : aLayerSprites) {
        lPaint(lSky->FindChild(Format("Bg{0}", lNumber++)), lSprite);
    }
    return lSky;
}

} // namespace tumble
