/*
 * Binds text names to the members of the two records, so that code holding a TypeBuilder can reach
 * a value by its name. Both functions are static and touch no record: they pass pointers to
 * members, which the builder can apply to an object later.
 */
#include "actors/ObjectData.h"

#include "platform/objects/TypeBuilder.h"

namespace tumble {

void ObjectData::Describe(TypeBuilder<ObjectData>& aType)
{
    // The fields stand in the same order as in the struct, which is also their order in the save.
    // A new member has to go at the same place in both lists.
    aType.Field("mIndex", &ObjectData::mIndex)
        .Field("mNameKey", &ObjectData::mNameKey)
        .Field("mLevel", &ObjectData::mLevel)
        .Field("mMaxHp", &ObjectData::mMaxHp)
        .Field("mHp", &ObjectData::mHp)
        .Field("mAtk", &ObjectData::mAtk)
        .Field("mDfn", &ObjectData::mDfn)
        .Field("mKnockBackPower", &ObjectData::mKnockBackPower)
        .Field("mName", &ObjectData::mName)
        .Field("mGold", &ObjectData::mGold)
        .Field("mExp", &ObjectData::mExp)
        .Field("mNextLevelExp", &ObjectData::mNextLevelExp)
        .Field("mStamina", &ObjectData::mStamina)
        .Field("mMaxStamina", &ObjectData::mMaxStamina)
        .Field("mStaminaRefreshInterval", &ObjectData::mStaminaRefreshInterval)
        .Field("mMaxMp", &ObjectData::mMaxMp)
        .Field("mMp", &ObjectData::mMp)
        .Field("mHealth", &ObjectData::mHealth)
        .Field("mEndurance", &ObjectData::mEndurance)
        .Field("mStrength", &ObjectData::mStrength)
        .Field("mDexterity", &ObjectData::mDexterity)
        .Field("mIntelligence", &ObjectData::mIntelligence)
        .Field("mBelief", &ObjectData::mBelief)
        .Field("mRemainStatValue", &ObjectData::mRemainStatValue)
        .Field("mInventoryLine", &ObjectData::mInventoryLine)
        .Field("mHairColor", &ObjectData::mHairColor)
        .Field("mSkinColor", &ObjectData::mSkinColor)
        .Field("mHairStyle", &ObjectData::mHairStyle)
        .Field("mBreadStyle", &ObjectData::mBreadStyle)
        .Field("mGender", &ObjectData::mGender);
}

void ItemRateData::Describe(TypeBuilder<ItemRateData>& aType)
{
    // The names are plain text, so renaming a member leaves its text as it was. SelectDropItem
    // compares the rate with a random roll.
    aType.Field("m_nItemIndex", &ItemRateData::m_nItemIndex).Field("m_fRate", &ItemRateData::m_fRate);
}

} // namespace tumble
