#pragma once

#include "BuildSettings.h"

#include <string>
#include <string_view>

namespace tumble {

// Preferences with a guard against editing. Each value is stored with an integrity value and the number of the key
// that made it, and reads as the caller's default unless the three still agree. The values themselves are plain.
class EncryptedPlayerPrefs {
public:
    static void SetIntGlobal(const std::string& aKey, int aValue);
    static void SetFloatGlobal(const std::string& aKey, float aValue);
    static void SetStringGlobal(const std::string& aKey, const std::string& aValue);
    static int GetInt(const std::string& aKey, int aDefault = 0);
    static float GetFloat(const std::string& aKey, float aDefault = 0);
    static std::string GetString(const std::string& aKey, const std::string& aDefault = {});
    static int GetIntGlobal(const std::string& aKey, int aDefault = 0) { return GetInt(aKey, aDefault); }
    static float GetFloatGlobal(const std::string& aKey, float aDefault = 0) { return GetFloat(aKey, aDefault); }
    static std::string GetStringGlobal(const std::string& aKey, const std::string& aDefault = {})
    {
        return GetString(aKey, aDefault);
    }

    // All of these address the key of the current save slot.
    static void SetIntCurrentSlot(const std::string& aKey, int aValue);
    static void SetFloatCurrentSlot(const std::string& aKey, float aValue);
    static void SetStringCurrentSlot(const std::string& aKey, const std::string& aValue);
    static int GetIntCurrentSlot(const std::string& aKey, int aDefault = 0);
    static float GetFloatCurrentSlot(const std::string& aKey, float aDefault = 0);
    static std::string GetStringCurrentSlot(const std::string& aKey, const std::string& aDefault = {});
    static bool HasKey(const std::string& aKey);
    static void DeleteKey(const std::string& aKey);

    static std::string Md5(std::string_view aStrToEncrypt);
    static void SaveEncryption(const std::string& aKey, std::string_view aType, std::string_view aValue);
    static bool CheckEncryption(const std::string& aKey, std::string_view aType, std::string_view aValue);

private:
    static constexpr auto mPrivateKey = build::kPreferenceKey;
    static constexpr auto mKeys = build::kPreferenceKeys;

    static std::string GetIntegrityValue(std::string_view aType, int aKeyNumber, std::string_view aValue);
};

} // namespace tumble
