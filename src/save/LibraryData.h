#pragma once

#include "data/people/CharacterNumbers.h"

#include <memory>
#include <string>
#include <vector>

namespace tumble {

class CharacterObject;
enum class SPAWN_AREA_TYPE;
template <class T>
class TypeBuilder;

// A finished life: who it was, what it looked like and whom it struck. It stands in the library until it is sold,
// or is reborn as the kind of person that its fame has earned.
struct LibraryData {
    static void Describe(TypeBuilder<LibraryData>& aType);

    // Takes the looks and the equipment.
    void SetCharInfo(CharacterObject& aCharacterObject);
    // The journal, in story mark-up.
    std::string GeneratePrintingText() const;
    static std::string GetTimeTextDescription(float aTotalSec);

    SPAWN_AREA_TYPE GetSpawnZone() const;
    // The key of the people table that it is reborn as.
    std::string GetSpawnObjectString() const;
    // Unless aOnlyFame, a wicked life is a monster whatever its fame.
    std::string GetFameToTitleStringKey(bool aOnlyFame) const;

    // The results of a life that its record keeps, from the first, and their bytes at the most: each holds a title
    // key and a text key of the tables and two names.
    static constexpr std::size_t kMostResults = 1000;
    static constexpr std::size_t kMostContentBytes = kMostResults * 512;

    int mIndex = 0;
    std::string mName;
    // For each result: title key, name, other name and text key, with "+" between them and "|" after.
    std::string mContents;
    int mResultMoral = 0;
    int mResultFame = 0;
    float mPassingTime = 0;
    int mCombo = 0;
    int mHitCountTheKing = 0;
    int mHairColor = 0;
    int mSkinColor = 0;
    int mHairStyle = 0;
    int mBreadStyle = -1;
    int mGender = 0;
    EquipmentNumbers mEquipments{};
    // Reborn, and killed again.
    bool mDied = false;
};

// The records themselves are shared by every list and person that holds them.
using LibraryList = std::vector<std::shared_ptr<LibraryData>>;

} // namespace tumble
