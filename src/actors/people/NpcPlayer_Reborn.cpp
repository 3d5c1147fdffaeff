/*
 * Lays a stored life over an ordinary person. The base set-up calls BaseEquipmentSet on its way,
 * so mLibraryData must be there before it starts.
 */
#include "actors/people/NpcPlayer_Reborn.h"

#include "save/LibraryData.h"

namespace tumble {

void NpcPlayer_Reborn::SetCharacterStatus()
{
    // Goes first because it sets a generated name and the row's styles, which would otherwise
    // replace the stored ones.
    NpcPlayer::SetCharacterStatus();
    if (!mLibraryData) {
        return;
    }
    ChangeHairStyle(mLibraryData->mHairStyle);
    ChangeBreadStyle(mLibraryData->mBreadStyle);
    ChangeHairColor(mLibraryData->mHairColor);
    ChangeSkinColor(mLibraryData->mSkinColor);
    ChangeGender(eGENDER(mLibraryData->mGender));
    SetName(mLibraryData->mName);
    mTitleNameKey = mLibraryData->GetFameToTitleStringKey(true);
}

void NpcPlayer_Reborn::BaseEquipmentSet(const NpcPlayerData& /*aNPCPlayerData*/)
{
    AllReleaseHandEquipment();
    for (std::size_t i = 0; mLibraryData && i < kEquipmentSlotCount; ++i) {
        // A stored -1 puts nothing on.
        EquipItemIndex(mLibraryData->mEquipments.at(i), eEQUIPMENT_SLOT_TYPE(i) == eEQUIPMENT_SLOT_TYPE::LEFT_HAND);
    }
}

// Strolls until it has somebody to go for.
void NpcPlayer_Reborn::SetRunAnimaionState(bool aRun, bool aWalkResult)
{
    // Without a target the run is always false and the walk always true.
    NpcPlayer::SetRunAnimaionState(m_TargetBaseObject && aRun, !m_TargetBaseObject || aWalkResult);
}

} // namespace tumble
