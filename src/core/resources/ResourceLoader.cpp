/*
 * Holds the parts of asset loading that need no template: sprite sheets, the bundle's start-up
 * routine and state, and the log entry for a failed load. The loads in the header report through
 * ReportMissing, so callers need only test for absence.
 */
#include "core/resources/ResourceLoader.h"

#include "core/LogManager.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Sprite.h"
#include "platform/objects/TypeInfo.h"

namespace tumble {

std::vector<AssetRef<Sprite>> ResourceLoader::LoadSpritesSheetFromAsset(std::string_view aFileAssetPath,
                                                                        bool aUsingAssetBundle) const
{
    const AssetRef<SpriteSheet> lSheet = LoadFromAsset<SpriteSheet>(aFileAssetPath, aUsingAssetBundle);
    // A missing sheet has already been logged by the load.
    return lSheet ? lSheet->sprites : std::vector<AssetRef<Sprite>>();
}

void ResourceLoader::Initialize(std::string_view aAssetFilePath)
{
    // The routine runs on over later frames, so it gets its own copy of the path.
    StartRoutine(AssetBundleInitiallize(std::string(aAssetFilePath)));
}

std::string ResourceLoader::GetWWWProgressString() const
{
    // Progress is a fraction, so 1 reads "100%".
    return Format("{0}%", RoundToInt(GetWWWProgress() * 100));
}

void ResourceLoader::DestroyResourceLoader()
{
    m_bAssetbundleLoded = false;
    DestroySingleTon();
}

void ResourceLoader::ReportMissing(std::string_view aPath, const std::type_info& aType, bool aUsingAssetBundle)
{
    if (aUsingAssetBundle) {
        LogManager::PushString("# LoadFromAssetBundle() - return null ");
    } else {
        LogManager::PushString(
            Format("lReturnReservedObject == null : {0} - (aType : {1})", aPath, TypeInfo::NameOf(aType)),
            eLogType::Error);
    }
}

Routine ResourceLoader::AssetBundleInitiallize(std::string aAssetFilePath)
{
    // Stays set across the frame's wait, so whoever polls it can see the loading begin and end.
    m_bAssetbundleLoading = true;
    co_await NextFrame{};
    LogManager::PushString("There is no bundle at " + aAssetFilePath, eLogType::Error);
    m_bAssetbundleLoading = false;
}

} // namespace tumble
