#pragma once

#include <memory>
#include <string>

namespace tumble {

// The base of all that is loaded by resource path. A class of assets has
//   static AssetRef<T> LoadAsset(std::string_view aPath);
// which answers null when there is nothing at the path and throws when the file is malformed.
class Asset {
public:
    virtual ~Asset() = default;
};

template <class T>
using AssetRef = std::shared_ptr<const T>;

} // namespace tumble
