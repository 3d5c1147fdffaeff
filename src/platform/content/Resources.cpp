/*
 * Maps lower-cased paths to files, either found by one scan of the disk or added in memory, and
 * keeps what was made from them. Reads go through FindFile, which starts the scan on first use.
 * Parsed documents are kept in the file's own entry, while assets have a separate cache by path
 * and type. AddFile has to keep both in step with the new contents.
 */
#include "platform/content/Resources.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>

namespace tumble {
namespace {

namespace fs = std::filesystem;

struct File {
    std::string name;
    std::string location;
    // Set only for files from AddFile; others are read from `location` on each ReadFile.
    std::optional<std::string> contents;
    std::optional<Node> document;
};

// Both by lower-cased path.
using FileTree = std::map<std::string, File>;
// The inner key is the asset's type, so one path can hold, say, a Template and a TextAsset side by
// side.
std::unordered_map<std::string, std::unordered_map<const std::type_info*, AssetRef<Asset>>> sAssets;

FileTree ScanFiles()
{
    // Two levels up from the program: /opt/game/bin/run gives /opt/game/share/tumbleborn.
    const fs::path lShare = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tumbleborn";
    FileTree lFiles;
    // The baked folder comes second, so its file replaces a content file of the same path.
    for (const fs::path& lRoot : {lShare / "content", lShare / "baked"}) {
        if (!fs::is_directory(lRoot)) {
            Fail("the game's files are missing from " + lRoot.string());
        }
        for (const fs::directory_entry& lEntry : fs::recursive_directory_iterator(lRoot)) {
            if (lEntry.is_regular_file()) {
                const std::string lName = lEntry.path().native().substr(lRoot.native().size() + 1);
                lFiles[ToLower(lName)] = {lName, lEntry.path().string()};
            }
        }
    }
    return lFiles;
}

FileTree& GetFiles()
{
    static FileTree sFiles = ScanFiles();
    return sFiles;
}

File* FindFile(std::string_view aFile)
{
    const auto lFound = GetFiles().find(ToLower(aFile));
    return lFound == GetFiles().end() ? nullptr : &lFound->second;
}

} // namespace

AssetRef<Asset> Resources::LoadCached(const std::type_info& aType, std::string_view aPath, Loader aLoader)
{
    const std::string lKey = ToLower(aPath);
    const auto& lLoaded = sAssets[lKey];
    if (const auto lFound = lLoaded.find(&aType); lFound != lLoaded.end()) {
        return lFound->second;
    }
    // The loader may load other assets and so add to sAssets. The entry is made only after it
    // returns, and a null result is kept too, until AddFile forgets the path.
    AssetRef<Asset> lAsset = aLoader(aPath);
    sAssets[lKey][&aType] = lAsset;
    return lAsset;
}

bool Resources::HasFile(std::string_view aFile)
{
    return FindFile(aFile) != nullptr;
}

std::optional<std::string> Resources::ReadFile(std::string_view aFile)
{
    const File* lFile = FindFile(aFile);
    if (!lFile) {
        return std::nullopt;
    }
    return lFile->contents ? lFile->contents : Files::Read(lFile->location);
}

std::string Resources::LocateFile(std::string_view aFile)
{
    const File* lFile = FindFile(aFile);
    return lFile ? lFile->location : std::string();
}

std::optional<Node> Resources::ReadDocument(std::string_view aFile)
{
    File* lFile = FindFile(aFile);
    if (!lFile) {
        return std::nullopt;
    }
    if (!lFile->document) {
        // A listed file that can't be read is parsed as empty text.
        const std::string lText = ReadFile(aFile).value_or("");
        lFile->document =
            aFile.ends_with(".json") ? Node::ParseJson(lText, lFile->name) : Node::ParseYaml(lText, lFile->name);
    }
    return lFile->document;
}

std::vector<std::string> Resources::ListFiles(std::string_view aSuffix)
{
    const std::string lSuffix = ToLower(aSuffix);
    std::vector<std::string> lNames;
    for (const auto& [lKey, lFile] : GetFiles()) {
        if (lKey.ends_with(lSuffix)) {
            lNames.push_back(lFile.name);
        }
    }
    return lNames;
}

void Resources::AddFile(std::string_view aFile, std::string aContents)
{
    const std::string lKey = ToLower(aFile);
    // Replacing the whole entry also drops the old parsed document.
    GetFiles()[lKey] = {.name = std::string(aFile), .contents = std::move(aContents)};
    // Assets are cached without suffix: adding "Items/Sword.yaml" forgets "items/sword" and all
    // below "items/sword/", but not "items/swordfish".
    const std::string lPath = lKey.substr(0, lKey.find('.'));
    std::erase_if(
        sAssets, [&](const auto& aLoaded) { return aLoaded.first == lPath || aLoaded.first.starts_with(lPath + "/"); });
}

AssetRef<TextAsset> TextAsset::LoadAsset(std::string_view aPath)
{
    // The first suffix that exists wins, so a .csv hides a .txt of the same path.
    for (const char* lSuffix : {".csv", ".json", ".txt"}) {
        if (std::optional<std::string> lText = Resources::ReadFile(std::string(aPath) + lSuffix)) {
            auto lAsset = std::make_shared<TextAsset>();
            lAsset->text = std::move(*lText);
            return lAsset;
        }
    }
    return nullptr;
}

} // namespace tumble
