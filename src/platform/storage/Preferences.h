#pragma once

#include <string>

namespace tumble {

// Small values by key, kept in the data folder. A key holds one value of one kind; asked for as another kind it
// gives the default. Changes reach the disk at the end of the frame, or with Save.
class Preferences {
public:
    static int GetInt(const std::string& aKey, int aDefault = 0);
    static float GetFloat(const std::string& aKey, float aDefault = 0);
    static std::string GetString(const std::string& aKey, const std::string& aDefault = {});
    static void SetInt(const std::string& aKey, int aValue);
    static void SetFloat(const std::string& aKey, float aValue);
    static void SetString(const std::string& aKey, const std::string& aValue);

    static bool Has(const std::string& aKey);
    static void Remove(const std::string& aKey);
    static void RemoveAll();
    static void Save();
};

} // namespace tumble
