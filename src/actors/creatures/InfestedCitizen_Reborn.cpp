/*
 * Turns a saved life's morals into a character's strength, and holds on to a living target that it
 * is given.
 */
#include "actors/creatures/InfestedCitizen_Reborn.h"

#include "core/Saturating.h"
#include "save/LibraryData.h"

namespace tumble {

void InfestedCitizen_Reborn::SetCharacterStatus()
{
    constexpr int kLeastStrength = 10;
    NpcPlayer_Reborn::SetCharacterStatus();
    m_bNoDamegingAnimation = true;
    mPactPass = true;
    if (mLibraryData) {
        mMoral = mLibraryData->mResultMoral;
        mFame = mLibraryData->mResultFame;
        // A moral of -70 gives 70 in both strength and dexterity, while -3 gives the least, 10.
        // Widening to 64 bits before std::abs matters for the lowest int, whose magnitude does not
        // fit an int.
        SetStrength(std::max(SaturateToInt(std::abs(std::int64_t{mMoral})), kLeastStrength));
        SetDexterity(GetStrength());
    }
    TakeSickness();
}

void InfestedCitizen_Reborn::SetTarget(Ref<BaseObject> aTarget)
{
    if (aTarget && aTarget->GetState() != eOBJECT_STATE::DIE) {
        m_TargetBaseObject = aTarget;
    } else {
        NpcPlayer_Reborn::SetTarget({});
    }
}

} // namespace tumble
