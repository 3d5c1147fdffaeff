#pragma once

#include <string>

namespace tumble {

template <class T>
class TypeBuilder;

// The stats of a living object. The save file holds the player's record whole, with the fields in this order.
struct ObjectData {
    static void Describe(TypeBuilder<ObjectData>& aType);
    bool operator==(const ObjectData&) const = default;

    int mIndex = 0;
    std::string mNameKey;
    int mLevel = 0;
    int mMaxHp = 0;
    int mHp = 0;
    // Attack and knock-back are those of an enemy's body; defence is taken off every hit.
    int mAtk = 0;
    int mDfn = 0;
    float mKnockBackPower = 0;
    std::string mName;
    int mGold = 0;
    int mExp = 0;
    int mNextLevelExp = 0;
    float mStamina = 0;
    float mMaxStamina = 0;
    // Seconds between two steps of stamina regain.
    float mStaminaRefreshInterval = 0;
    int mMaxMp = 0;
    int mMp = 0;
    int mHealth = 0;
    int mEndurance = 0;
    int mStrength = 0;
    int mDexterity = 0;
    int mIntelligence = 0;
    int mBelief = 0;
    // Unspent stat points.
    int mRemainStatValue = 0;
    int mInventoryLine = 0;
    int mHairColor = 0;
    int mSkinColor = 0;
    int mHairStyle = 0;
    int mBreadStyle = 0;
    int mGender = 0;
};

// One row of a drop table: an item and the chance, from 0 to 1, that it drops.
struct ItemRateData {
    static void Describe(TypeBuilder<ItemRateData>& aType);

    int m_nItemIndex = 0;
    float m_fRate = 0;
};

} // namespace tumble
