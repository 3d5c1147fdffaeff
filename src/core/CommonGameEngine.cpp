/*
 * Starts the game's shared services, loads their data once, and passes volume, loading and window
 * settings on to them. Init and LoadData are separate steps, and LoadData also fills the window
 * mode list that ScreenResolutionSet indexes. The delayed calls run as routines of this singleton
 * and not of the caller, which is why they can outlast it.
 */
#include "core/CommonGameEngine.h"

#include "core/audio/FxManager.h"
#include "core/audio/MusicManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "core/resources/ObjectPooler.h"
#include "core/resources/ResourceLoader.h"
#include "data/ConstStringsManager.h"
#include "data/items/ItemDataList.h"
#include "data/items/RandomizeItemManager.h"
#include "data/items/ShopMenu.h"
#include "data/people/NameGeneratingUtility.h"
#include "data/people/NpcPlayerDataList.h"
#include "data/people/PersonalityDataList.h"
#include "data/results/ResultStringManager.h"
#include "data/skills/SkillData.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"
#include "services/AdmobUtility.h"
#include "ui/UiObjectUtility.h"
#include "ui/input/GlobalKeyControl.h"

namespace tumble {

namespace {

constexpr int kFrameRate = 60;

void LoadSpriteSheets(GraphicsUtility& aGraphics)
{
    aGraphics.LoadGoldSprite();
    aGraphics.LoadUiSprites();
    aGraphics.LoadHumanSprites();
    aGraphics.LoadInfestedHumanSprites();
    aGraphics.LoadMultiObjectsSprites();
    aGraphics.LoadIconSpritesSheet();
    aGraphics.LoadHairStylesSpritesSheet();
    aGraphics.LoadBreadStylesSpritesSheet();
    aGraphics.LoadEnchantSprites();
}

} // namespace

void CommonGameEngine::Init()
{
    GlobalKeyControl::Instance().Init();
    Time::SetTargetFrameRate(kFrameRate);
}

void CommonGameEngine::LoadData()
{
    // The flag is set on the last line of this method, so a load that is cut short by an exception
    // runs again from the top on the next call.
    if (mIsLoadData) {
        return;
    }
    AdmobUtility::Instance().InitilizeAD();
    GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    LoadSpriteSheets(lGraphics);
    LoadDataTable();
    lGraphics.SetMajorMaterial(ResourceLoader::Instance().LoadFromAsset<Material>("etc/Material/QVXLightAbleMaterial"));
    lGraphics.SetResolutions();
    // The order matters: ScreenResolutionSet takes an index into this list, and mAppliedScreenMode
    // starts at 0 on the assumption that entry 0 is the windowed mode.
    lGraphics.mWindowModes = {static_cast<int>(eWINDOW_MODE::WINDOWED), static_cast<int>(eWINDOW_MODE::FULL_SCREEN)};
    mIsLoadData = true;
}

void CommonGameEngine::LoadDataTable()
{
    ConstStringsManager::Instance().LoadStringFiles();
    ObjectPooler::Instance().LoadPoolingDataLoad();
    NpcPlayerDataList::Instance().LoadNpcPlayerDataList();
    PersonalityDataList::Instance().LoadPersonalityDatas();
    ItemDataList::Instance().LoadItemDataList();
    SkillData::Instance().LoadSkillDataList();
    ShopMenu::Instance().LoadShopMenu();
    NameGeneratingUtility::Instance().LoadNameDataList();
    ResultStringManager::Instance().LoadResultStringDataList();
    RandomizeItemManager::Instance().LoadItemRandomizeData();
}

void CommonGameEngine::SetLoading(bool aSetLoading)
{
    if (aSetLoading) {
        UiObjectUtility::Instance().OpenLoadingUI();
    } else {
        UiObjectUtility::Instance().CloseLoadingUI();
    }
    // Input is the inverse of loading: off while the panel is open, on again once it closes.
    GlobalKeyControl::Instance().SetEventSystem(!aSetLoading);
}

void CommonGameEngine::BgmSet(float aValue)
{
    MusicManager::Instance().SetVolume(aValue);
}

void CommonGameEngine::SoundFxSet(float aValue)
{
    FxManager::Instance().SetVolume(aValue);
}

// Compares the wanted indexes with those last applied, then acts in a fixed order: leave full
// screen, set the size, enter full screen. Going from size 0 in a window to size 2 in full screen
// sets the size first and then the mode; going back leaves full screen and sets size 2 again.
void CommonGameEngine::ScreenResolutionSet(int aResolution, int aScreenMode)
{
    const GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    // With three entries, 2 stays 2, while 3 and -1 become 0. An empty list also gives 0, which is
    // no valid index there, so both lists are tested for emptiness before at() is called.
    const auto lInList = [](int aIndex, std::size_t aCount) {
        return aIndex >= 0 && aIndex < int(aCount) ? aIndex : 0;
    };
    const int lResolution = lInList(aResolution, lGraphics.mResloutions.size());
    const int lScreenMode = lInList(aScreenMode, lGraphics.mWindowModes.size());
    const bool lFullScreen = !lGraphics.mWindowModes.empty() &&
                             lGraphics.mWindowModes.at(lScreenMode) == static_cast<int>(eWINDOW_MODE::FULL_SCREEN);
    Renderer& lRenderer = Renderer::Get();
    // The exchange records the new index and compares the old one in one step. Both start at 0, so
    // a first call with 0 and 0 changes nothing.
    const bool lModeChanged = std::exchange(mAppliedScreenMode, lScreenMode) != lScreenMode;
    const bool lSizeChanged = std::exchange(mAppliedResolution, lResolution) != lResolution;
    // A window that comes out of full screen takes its size again, in the middle of the desktop; one that goes into
    // full screen keeps its size for when it comes out.
    if (lModeChanged && !lFullScreen) {
        lRenderer.SetFullScreen(false);
    }
    if ((lSizeChanged || (lModeChanged && !lFullScreen)) && !lGraphics.mResloutions.empty()) {
        lRenderer.SetWindowSize(lGraphics.mResloutions.at(lResolution));
    }
    if (lModeChanged && lFullScreen) {
        lRenderer.SetFullScreen(true);
    }
}

// aMethod must hold a callable; an empty one throws std::bad_function_call only when the delay is
// over, far from the code that passed it.
void CommonGameEngine::CallAfterSec(VoidType aMethod, float aSec)
{
    StartRoutine(DoAfterSec(std::move(aMethod), aSec));
}

void CommonGameEngine::CallAfterSec(VoidTypeParams aMethod, CallbackParams aParams, float aSec)
{
    StartRoutine(DoAfterSec(std::move(aMethod), std::move(aParams), aSec));
}

void CommonGameEngine::CallAfterFrame(VoidType aMethod)
{
    StartRoutine(DoAfterFrame(std::move(aMethod)));
}

void CommonGameEngine::CallAfterFrame(VoidTypeParams aMethod, CallbackParams aParams)
{
    StartRoutine(DoAfterFrame(std::move(aMethod), std::move(aParams)));
}

// The parameters are taken by value on purpose: the routine keeps its own copies across the wait,
// whereas a reference would dangle once CallAfterSec returns. The same holds for the three
// routines below.
Routine CommonGameEngine::DoAfterSec(VoidType aMethod, float aSec)
{
    co_await RealSeconds{aSec};
    aMethod();
}

Routine CommonGameEngine::DoAfterSec(VoidTypeParams aMethod, CallbackParams aParams, float aSec)
{
    co_await RealSeconds{aSec};
    aMethod(aParams);
}

Routine CommonGameEngine::DoAfterFrame(VoidType aMethod)
{
    co_await EndOfFrame{};
    aMethod();
}

// The parameters live in the routine until the callback returns, so the callback may read them by
// reference but must copy what it keeps.
Routine CommonGameEngine::DoAfterFrame(VoidTypeParams aMethod, CallbackParams aParams)
{
    co_await EndOfFrame{};
    aMethod(aParams);
}

} // namespace tumble
