/*
 * Sets up a sick townsperson: the gender is drawn before the common character set-up, the sickness
 * follows it, and the clothes come from the town outfit.
 */
#include "actors/creatures/InfestedCitizen.h"

#include "actors/people/Outfit.h"

namespace tumble {

void InfestedCitizen::SetCharacterStatus()
{
    ChangeToRandomGender();
    NpcPlayer::SetCharacterStatus();
    TakeSickness();
}

void InfestedCitizen::BaseEquipmentSet(const NpcPlayerData& aNPCPlayerData)
{
    EquipWithOutfit(aNPCPlayerData, kTownOutfit);
}

} // namespace tumble
