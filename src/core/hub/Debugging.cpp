/*
 * Sets up the debug buttons and carries the engine's requests for music, quitting and loading the
 * asset bundle. The music calls pass on to MusicManager once ResourceLoader reports the bundle as
 * loaded, so ResourceLoad has to come first.
 */
#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/MusicManager.h"
#include "core/resources/DynamicBatchUtility.h"
#include "core/resources/ResourceLoader.h"
#include "platform/base/Strings.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/World.h"
#include "platform/ui/UiRect.h"

namespace tumble {

namespace {

// Each name serves as both the template's file name and the name of the object made from it. The
// order here is the order on screen.
constexpr std::array kDebugControls{GlobalStatic::UI_DEBUG_CHAR_STATUS_BUTTON, GlobalStatic::UI_DEBUG_SETTING_BUTTON,
                                    GlobalStatic::UI_DEBUG_PRINTER_TOGGLE, GlobalStatic::UI_DEBUG_GAME_EXIT};

Ref<Entity> CreateDebugControl(const std::string& aName)
{
    // The world map does without the status button. The null result is reported by the caller like
    // a control that could not be made.
    if (aName == GlobalStatic::UI_DEBUG_CHAR_STATUS_BUTTON &&
        Scenes::GetActiveName() == GlobalStatic::WORLD_MAP_SCENE_NAME) {
        LogManager::PushString("Hide World Map in Status button.", eLogType::Warning);
        return nullptr;
    }
    return DynamicBatchUtility::Instance().BatchingResource("Game/Gui/Etc/Debug/" + aName, Vec3(), aName);
}

void PlaceDebugControl(Entity& aControl, Entity& aRoot, int aLine)
{
    aControl.SetParent(aRoot, false);
    const Ref<UiRect> lRect = aControl.GetComponent<UiRect>();
    // A control without a rectangle cannot be placed, so it is switched off but stays under the
    // root.
    aControl.SetActive(bool(lRect));
    if (!lRect) {
        LogManager::PushString(aControl.GetName() + " has no rectangle.", eLogType::Error);
        return;
    }
    lRect->SetAnchoredPosition({-100, -35 * aLine});
    aControl.SetLocalScale(Vec3(1));
    aControl.SetLocalRotation(0);
}

// A music request made too early is logged and dropped, not kept for later.
bool IsBundleLoaded()
{
    const bool lLoaded = ResourceLoader::Instance().GetAssetBundleLoaded();
    if (!lLoaded) {
        LogManager::PushString("# AssetBundle Was Not Loaded.");
    }
    return lLoaded;
}

} // namespace

void CommonGameEngine::InitializeDebugingObjects()
{
    const Ref<Entity> lRoot = World::Find(GlobalStatic::UI_BUILT_IN_ROOT_NAME);
    if (!lRoot) {
        LogManager::PushString("BuiltInUIRoot is null", eLogType::Error);
        return;
    }
    LogManager::PushString("BuiltInUIRoot is.");
    int lPlaced = 0;
    for (std::size_t i = 0; i < kDebugControls.size(); ++i) {
        if (const Ref<Entity> lControl = CreateDebugControl(kDebugControls[i])) {
            PlaceDebugControl(*lControl, *lRoot, ++lPlaced);
        } else {
            LogManager::PushString(Format("Debug control {0} is null.", i), eLogType::Warning);
        }
    }
}

void CommonGameEngine::BGMPlay(std::string_view aBgmPath)
{
    if (IsBundleLoaded()) {
        MusicManager::Instance().BGMPlay(aBgmPath);
    }
}

void CommonGameEngine::BGMStop()
{
    // Stopping has the same condition as playing.
    if (IsBundleLoaded()) {
        MusicManager::Instance().BGMStop();
    }
}

void CommonGameEngine::GameExit()
{
    LogManager::PushString("GameExit");
    World::RequestQuit();
}

void CommonGameEngine::ResourceLoad()
{
    ResourceLoader& lLoader = ResourceLoader::Instance();
    if (lLoader.GetAssetBundleLoaded()) {
        LogManager::PushString("AssetBundle was Already Loaded.");
    } else if (lLoader.GetAssetBundleLoading()) {
        LogManager::PushString("Now AssetBundle is Loading.");
    } else {
        // Reached only when the bundle is neither loaded nor loading, so repeated calls do not
        // start a second load on top of a running one.
        lLoader.Initialize("Tumbleborn.bundle");
    }
}

} // namespace tumble
