#pragma once

#include "platform/content/Asset.h"
#include "platform/content/Node.h"

#include <optional>
#include <typeinfo>

namespace tumble {

// The content files and the assets made from them, by resource path. Paths ignore letter case. There is one
// tree of files, made of the content folder and the baked folder, and each asset is loaded once per process.
class Resources {
public:
    // Null when there is no such asset.
    template <class T>
    static AssetRef<T> Load(std::string_view aPath)
    {
        const Loader lLoader = [](std::string_view aAt) -> AssetRef<Asset> { return T::LoadAsset(aAt); };
        return std::static_pointer_cast<const T>(LoadCached(typeid(T), aPath, lLoader));
    }

    // File names are resource paths with their suffix, such as "DataTable/CSV/Items.csv".
    static bool HasFile(std::string_view aFile);
    static std::optional<std::string> ReadFile(std::string_view aFile);
    // Where it lies on the disk; empty when it does not.
    static std::string LocateFile(std::string_view aFile);
    // A YAML or JSON file, parsed once. Nothing when there is no such file.
    static std::optional<Node> ReadDocument(std::string_view aFile);
    // The names of all files that end so, as they are spelled on the disk, sorted.
    static std::vector<std::string> ListFiles(std::string_view aSuffix);

    // Adds a file that exists only in memory, or replaces one, and forgets what was loaded from its path.
    static void AddFile(std::string_view aFile, std::string aContents);

private:
    using Loader = AssetRef<Asset> (*)(std::string_view);
    static AssetRef<Asset> LoadCached(const std::type_info& aType, std::string_view aPath, Loader aLoader);
};

// The text of a .csv, .json or .txt file.
class TextAsset : public Asset {
public:
    static AssetRef<TextAsset> LoadAsset(std::string_view aPath);

    std::string text;
};

} // namespace tumble
