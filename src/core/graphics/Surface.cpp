/*
 * Creates the UI surface that shows the world and changes its colour and position. Tone changes
 * and shakes are routines that take one step a frame and reach the surface through mGameRenderer.
 * SetGameRenderTexture must have run for them to show.
 */
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "core/resources/ResourceLoader.h"
#include "platform/base/Random.h"
#include "platform/content/Template.h"
#include "platform/graphics/Renderer.h"
#include "platform/objects/World.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"

namespace tumble {

void GraphicsUtility::SetGameRenderTexture()
{
    const AssetRef<Template> lTemplate = ResourceLoader::Instance().LoadFromAsset<Template>("Game/GameRender");
    if (!lTemplate) {
        Fail("there is no template 'Game/GameRender'");
    }
    const Ref<Entity> lRoot = World::Find(GlobalStatic::UI_BUILT_IN_ROOT_NAME);
    // The surface is made and remembered even without a root; naming and ordering need the root.
    mGameRenderer = lTemplate->Instantiate(lRoot);
    if (!lRoot) {
        LogManager::PushString("BuiltInUIRoot is null", eLogType::Error);
        return;
    }
    LogManager::PushString("BuiltInUIRoot is.");
    mGameRenderer->SetName(GlobalStatic::UI_GAME_RENDER_TEXTURE);
    mGameRenderer->MoveToFirstSibling();
}

void GraphicsUtility::SetResolutions()
{
    mResloutions = Renderer::Get().GetWindowSizes();
}

void GraphicsUtility::SetGameRendererColor(Color aColor)
{
    if (!mGameRenderer) {
        LogManager::PushString("m_GameRenderer is null", eLogType::Error);
        return;
    }
    mGameRenderer->GetComponent<UiSurface>()->SetColor(aColor);
}

void GraphicsUtility::ChangeScreenTone(Color aSourceColor, Color aDestColor, float aTime)
{
    StartRoutine(RunScreenTone(aSourceColor, aDestColor, aTime));
}

void GraphicsUtility::DoScreenShake(float aTime, float aPower)
{
    StartRoutine(RunScreenShake(aTime, aPower));
}

// The parameters are values because the routine goes on after ChangeScreenTone has returned, when
// references to its arguments would dangle.
Routine GraphicsUtility::RunScreenTone(Color aSourceColor, Color aDestColor, float aTime)
{
    float lElapsed = 0;
    // A time of zero or less never enters the loop, which also keeps the division below from
    // meeting zero.
    while (lElapsed < aTime) {
        SetGameRendererColor(Lerp(aSourceColor, aDestColor, lElapsed / aTime));
        lElapsed += Time::Delta();
        co_await EndOfFrame{};
    }
}

Routine GraphicsUtility::RunScreenShake(float aTime, float aPower)
{
    float lElapsed = 0;
    while (lElapsed < aTime) {
        // Each offset replaces the last one instead of adding to it, so the surface cannot drift.
        // Both axes range from 0 up to aPower.
        MoveGameRenderer({Random::Range(0.0F, aPower), Random::Range(0.0F, aPower)});
        lElapsed += Time::Delta();
        co_await EndOfFrame{};
    }
    // Puts the surface back in place after the last random offset.
    MoveGameRenderer({0, 0});
}

// A shake may outlast its scene, and the next one may have no surface.
void GraphicsUtility::MoveGameRenderer(Vec2 aOffset) const
{
    if (mGameRenderer) {
        mGameRenderer->GetComponent<UiRect>()->SetAnchoredPosition(aOffset);
    }
}

} // namespace tumble
