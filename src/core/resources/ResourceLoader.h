#pragma once

#include "core/SingleTon.h"
#include "platform/content/Resources.h"

namespace tumble {

class Sprite;

// A load that answers on a later frame.
template <class T>
struct AssetRequest {
    bool mIsDone = false;
    AssetRef<T> mAsset;
};

// The game's way to its assets, by resource path. What is missing comes back absent.
// The game ships without a resource bundle, so whatever is asked of the bundle is absent too.
class ResourceLoader : public SingleTon<ResourceLoader> {
public:
    template <class T>
    AssetRef<T> LoadFromAsset(std::string_view aFileAssetPath, bool aUsingAssetBundle = false) const
    {
        AssetRef<T> lAsset = aUsingAssetBundle ? nullptr : Resources::Load<T>(aFileAssetPath);
        if (!lAsset) {
            ReportMissing(aFileAssetPath, typeid(T), aUsingAssetBundle);
        }
        return lAsset;
    }
    // In the sheet's order; empty when there is no such sheet.
    std::vector<AssetRef<Sprite>> LoadSpritesSheetFromAsset(std::string_view aFileAssetPath,
                                                            bool aUsingAssetBundle = false) const;

    template <class T>
    std::shared_ptr<AssetRequest<T>> LoadFromAssetAsync(std::string_view aFileAssetPath)
    {
        auto lRequest = std::make_shared<AssetRequest<T>>();
        StartRoutine(Answer(lRequest, std::string(aFileAssetPath)));
        return lRequest;
    }
    template <class T>
    std::shared_ptr<AssetRequest<T>> LoadFromAssetBundleAsync(std::string_view aFileAssetPath) const
    {
        ReportMissing(aFileAssetPath, typeid(T), true);
        return nullptr;
    }

    void Initialize(std::string_view aAssetFilePath);
    bool GetAssetBundleLoaded() const { return m_bAssetbundleLoded; }
    bool GetAssetBundleLoading() const { return m_bAssetbundleLoading; }
    float GetWWWProgress() const { return m_bAssetbundleLoded ? 1 : 0; }
    std::string GetWWWProgressString() const;
    void DestroyResourceLoader();

private:
    static void ReportMissing(std::string_view aPath, const std::type_info& aType, bool aUsingAssetBundle);
    Routine AssetBundleInitiallize(std::string aAssetFilePath);

    template <class T>
    Routine Answer(std::shared_ptr<AssetRequest<T>> aRequest, std::string aPath)
    {
        co_await NextFrame{};
        aRequest->mAsset = LoadFromAsset<T>(aPath);
        aRequest->mIsDone = true;
    }

    bool m_bAssetbundleLoded = false;
    bool m_bAssetbundleLoading = false;
};

} // namespace tumble
