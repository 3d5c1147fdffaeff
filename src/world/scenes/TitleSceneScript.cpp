/*
 * Sets up the title once its loading is done, signs the player in and lets the clouds drift.
 * SignIn ends in OnLoginComplete or OnLoginFailed, either at once or later by callback; success
 * hides the login button and opens the cloud data, failure shows the button. The login callbacks
 * are static and reach the button through UiObjectUtility, so they need no scene object.
 */
#include "world/scenes/TitleSceneScript.h"

#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/MusicManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/base/Device.h"
#include "platform/graphics/View.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"
#include "platform/ui/UiText.h"
#include "services/GPGSUtility.h"
#include "ui/UIManager.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

namespace {

void ShowLoginButton(bool aShow)
{
    if (const Ref<Entity> lButton = UiObjectUtility::Instance().mLoginbutton) {
        lButton->SetActive(aShow);
    }
}

void SignIn()
{
    const std::string lName = GlobalStatic::UI_IN_GAME_LOGIN_BUTTON;
    UiObjectUtility& lUi = UiObjectUtility::Instance();
    // Made before the login is tried, because both outcomes switch this button.
    lUi.mLoginbutton = lUi.SetGameUIButtons(lName, "Game/Gui/Prefabs/" + lName, {}, Vec2(-25, -25), false);

    GPGSUtility& lServices = GPGSUtility::Instance();
    // A player who is signed in already skips DoLogin. When DoLogin answers true, completion is
    // handled here; otherwise it is left to the callbacks.
    if (lServices.mIsLogIn || lServices.DoLogin(TitleSceneScript::OnLoginComplete, TitleSceneScript::OnLoginFailed)) {
        TitleSceneScript::OnLoginComplete();
    }
}

} // namespace

void TitleSceneScript::Describe(TypeBuilder<TitleSceneScript>& aType)
{
    aType.Base<PlainSceneScript>().Field("mVersion", &TitleSceneScript::mVersion);
}

void TitleSceneScript::OnSceneLoadingIsDoneLetsStart()
{
    BaseSceneScript::OnSceneLoadingIsDoneLetsStart();
    // Levels above 4 are kept as they are.
    if (Device::Get().qualityLevel <= 4) {
        Device::Get().qualityLevel = kBestQuality;
    }
    SignIn();
    MusicManager::Instance().BGMPlay("Game/Sound/music/title");
    CommonGameEngine::Instance().mGameState = eGAME_STATE::TITLE;
    GraphicsUtility::Instance().SetGameRenderTexture();
    mVersion->SetText(std::string("v ") + GlobalStatic::VERSION);
    SetBackGround();
}

void TitleSceneScript::SetBackGround()
{
    m_BgBaseLayerObject = BatchSky("TitleBgBaseLayer", "BlueSkyBase", {"Cloud"});
}

void TitleSceneScript::OnLoginComplete()
{
    ShowLoginButton(false);
    GPGSUtility::Instance().OpenCloudData(false, false, OpenCloudSuccess, OpenCloudFailed);
}

void TitleSceneScript::OnLoginFailed()
{
    ShowLoginButton(true);
}

void TitleSceneScript::OpenCloudSuccess()
{
    LogManager::PushString("## OpenCloudSuccess");
    // Both outcomes of opening the cloud data end the loading state, so a failure does not hold up
    // the title.
    CommonGameEngine::Instance().SetLoading(false);
}

void TitleSceneScript::OpenCloudFailed(const CallbackParams& /*aPrams*/)
{
    LogManager::PushString("## OpenCloudFailed");
    CommonGameEngine::Instance().SetLoading(false);
}

void TitleSceneScript::OnUpdate()
{
    PlainSceneScript::OnUpdate();
    DriftBackGround();
}

void TitleSceneScript::DriftBackGround()
{
    // Frames arrive before SetBackGround has run, while the scene is still loading.
    if (!m_BgBaseLayerObject) {
        return;
    }
    for (const Entity* lLayer : m_BgBaseLayerObject->GetChildren()) {
        if (View* lView = lLayer->FindComponent<View>()) {
            // The shift is the same each frame, however long the frame took: a step of 0.02 would
            // give 0.0004. Only the children move, so the base sprite stands still.
            lView->material.textureOffset.x += Time::kPhysicsStep * Time::kPhysicsStep;
        }
    }
}

void TitleSceneScript::OnSceneExit()
{
    UiObjectUtility::Instance().CloseLastUI();
    UIManager::Instance().Clear(false);
}

} // namespace tumble
