/*
 * Stores each preference as three entries: the value itself, an MD5 digest and the number of the
 * key that went into the digest. The setters write the value and leave the other two to
 * SaveEncryption; the getters read it back and let CheckEncryption decide between it and the
 * caller's default. The slot variants only put the current slot number before the key and go on to
 * the global ones. HasKey and DeleteKey work on slot keys alone.
 */
#include "save/EncryptedPlayerPrefs.h"

#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Preferences.h"
#include "save/PlayerDataManager.h"

namespace tumble {

namespace {

// Saved entries are found by these names, so a changed suffix would leave the digests and key
// numbers of earlier saves unfound.
constexpr const char* kCheckSuffix = "_encryption_check";
constexpr const char* kKeyNumberSuffix = "_used_key";

// In slot 1, "Gold" becomes "1_Gold". The slot number is read at each call, so the same key leads
// elsewhere as soon as the current slot changes.
std::string InCurrentSlot(const std::string& aKey)
{
    return Format("{0}_{1}", PlayerDataManager::Instance().mCurrentSlotNumber, aKey);
}

// A float is guarded to three decimals.
std::string ToThousandths(float aValue)
{
    // Rounds down, not towards zero: 1.2345 gives "1234" and -0.0015 gives "-2". Saving and
    // checking must both use this text, or the digests would differ.
    return ToText(TruncateToInt(std::floor(aValue * 1000)));
}

} // namespace

void EncryptedPlayerPrefs::SetIntGlobal(const std::string& aKey, int aValue)
{
    Preferences::SetInt(aKey, aValue);
    // The type word is part of the digest, so it must be the one that GetInt passes.
    SaveEncryption(aKey, "int", ToText(aValue));
}

void EncryptedPlayerPrefs::SetFloatGlobal(const std::string& aKey, float aValue)
{
    Preferences::SetFloat(aKey, aValue);
    SaveEncryption(aKey, "float", ToThousandths(aValue));
}

void EncryptedPlayerPrefs::SetStringGlobal(const std::string& aKey, const std::string& aValue)
{
    Preferences::SetString(aKey, aValue);
    SaveEncryption(aKey, "string", aValue);
}

int EncryptedPlayerPrefs::GetInt(const std::string& aKey, int aDefault)
{
    const int lValue = Preferences::GetInt(aKey);
    return CheckEncryption(aKey, "int", ToText(lValue)) ? lValue : aDefault;
}

float EncryptedPlayerPrefs::GetFloat(const std::string& aKey, float aDefault)
{
    const float lValue = Preferences::GetFloat(aKey);
    return CheckEncryption(aKey, "float", ToThousandths(lValue)) ? lValue : aDefault;
}

std::string EncryptedPlayerPrefs::GetString(const std::string& aKey, const std::string& aDefault)
{
    const std::string lValue = Preferences::GetString(aKey);
    return CheckEncryption(aKey, "string", lValue) ? lValue : aDefault;
}

void EncryptedPlayerPrefs::SetIntCurrentSlot(const std::string& aKey, int aValue)
{
    SetIntGlobal(InCurrentSlot(aKey), aValue);
}

void EncryptedPlayerPrefs::SetFloatCurrentSlot(const std::string& aKey, float aValue)
{
    SetFloatGlobal(InCurrentSlot(aKey), aValue);
}

void EncryptedPlayerPrefs::SetStringCurrentSlot(const std::string& aKey, const std::string& aValue)
{
    SetStringGlobal(InCurrentSlot(aKey), aValue);
}

int EncryptedPlayerPrefs::GetIntCurrentSlot(const std::string& aKey, int aDefault)
{
    return GetInt(InCurrentSlot(aKey), aDefault);
}

float EncryptedPlayerPrefs::GetFloatCurrentSlot(const std::string& aKey, float aDefault)
{
    return GetFloat(InCurrentSlot(aKey), aDefault);
}

std::string EncryptedPlayerPrefs::GetStringCurrentSlot(const std::string& aKey, const std::string& aDefault)
{
    return GetString(InCurrentSlot(aKey), aDefault);
}

bool EncryptedPlayerPrefs::HasKey(const std::string& aKey)
{
    // Looks for the value alone and checks no digest, so a key that is there may still read as the
    // default.
    return Preferences::Has(InCurrentSlot(aKey));
}

void EncryptedPlayerPrefs::DeleteKey(const std::string& aKey)
{
    // The digest and the key number are entries of their own, so they have to go too: for "Gold"
    // in slot 1, "1_Gold_encryption_check" and "1_Gold_used_key".
    for (const char* lSuffix : {"", kCheckSuffix, kKeyNumberSuffix}) {
        Preferences::Remove(InCurrentSlot(aKey) + lSuffix);
    }
}

std::string EncryptedPlayerPrefs::Md5(std::string_view aStrToEncrypt)
{
    return Md5Hex(aStrToEncrypt);
}

void EncryptedPlayerPrefs::SaveEncryption(const std::string& aKey, std::string_view aType, std::string_view aValue)
{
    // The number is drawn anew at each save and stored beside the digest, since the check could
    // not otherwise tell which key to use.
    const int lKeyNumber = Random::Range(0, static_cast<int>(mKeys.size()));
    Preferences::SetString(aKey + kCheckSuffix, GetIntegrityValue(aType, lKeyNumber, aValue));
    Preferences::SetInt(aKey + kKeyNumberSuffix, lKeyNumber);
}

bool EncryptedPlayerPrefs::CheckEncryption(const std::string& aKey, std::string_view aType, std::string_view aValue)
{
    const int lKeyNumber = Preferences::GetInt(aKey + kKeyNumberSuffix);
    // The number comes from storage, so its range is tested before it indexes mKeys; one outside
    // fails the check, and the getter answers the default.
    return lKeyNumber >= 0 && lKeyNumber < std::ssize(mKeys) &&
           Preferences::GetString(aKey + kCheckSuffix) == GetIntegrityValue(aType, lKeyNumber, aValue);
}

std::string EncryptedPlayerPrefs::GetIntegrityValue(std::string_view aType, int aKeyNumber, std::string_view aValue)
{
    // With the type in front, the int 5 and the string "5" get different digests. Changing the
    // order or the separators would make values saved before read as defaults.
    return Md5(Format("{0}_{1}_{2}_{3}", aType, mPrivateKey, mKeys[aKeyNumber], aValue));
}

} // namespace tumble
