#pragma once

#include "platform/storage/Database.h"

#include <optional>
#include <string>

namespace tumble {

// Small values by key, kept in the data folder. A key holds one value of one kind; asked for as another kind it
// gives the default. Changes reach the disk at the end of the frame, or with Save.
//
// When the file cannot be read (another program holds it, the disk fails), nothing stored in it is written over:
// the values set meanwhile live in memory, and each later write first tries to read the file again, then lays
// them over what it holds.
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

    // Whether the stored values are known. While they are not, the values read are only those set since the start.
    static bool IsRead();
    // Tries once more to read a file that could not be read, and to write what waits for it.
    static void Refresh();
    // Why the last attempt to read or write the file failed; nothing when it worked.
    static std::optional<DatabaseError::Cause> GetTrouble();
};

} // namespace tumble
