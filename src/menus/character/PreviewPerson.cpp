/*
 * Turns a person of the game into a figure that a screen can pose. Prepare must run before the
 * figure is changed; ShowLooks then sets hair, skin and gender, and Dress sets what is worn. Strip
 * is Dress with every slot empty.
 */
#include "menus/character/PreviewPerson.h"

namespace tumble {

void PreviewPerson::Prepare()
{
    // A screen's call and the figure's own first frame both lead here; the exchange lets only the
    // earlier one run the base set-up.
    if (!std::exchange(m_bPrepared, true)) {
        m_UIMode = true;
        NpcPlayer::OnFirstFrame();
    }
    SetState(eOBJECT_STATE::NONE);
}

PreviewPerson::Looks PreviewPerson::LooksOf(const CharacterObject& aCharacter)
{
    return {aCharacter.GetHairStyle(), aCharacter.GetBreadStyle(), aCharacter.GetHairColor(), aCharacter.GetSkinColor(),
            int(aCharacter.GetGender())};
}

void PreviewPerson::ShowLooks(const Looks& aLooks)
{
    ChangeHairStyle(aLooks.hairStyle);
    ChangeBreadStyle(aLooks.breadStyle);
    ChangeHairColor(aLooks.hairColor);
    ChangeSkinColor(aLooks.skinColor);
    ChangeGender(eGENDER(aLooks.gender));
}

void PreviewPerson::Dress(const EquipmentNumbers& aEquipments, bool aUI)
{
    using enum eEQUIPMENT_SLOT_TYPE;
    DoChangeRightHand(aEquipments[std::size_t(RIGHT_HAND)], true);
    DoChangeLeftHand(aEquipments[std::size_t(LEFT_HAND)], true);
    for (const auto lSlot : {HEAD_ARMOR, UPPER_BODY_ARMOR, GUNTLET_ARMOR, LOWER_BODY_ARMOR, BOOTS_ARMOR}) {
        DoChangeArmor(aEquipments[std::size_t(lSlot)], lSlot, false, aUI);
    }
    SetHelmView(true);
}

void PreviewPerson::Strip(bool aUI)
{
    EquipmentNumbers lNothing;
    // An empty slot is -1; the zeros of a value-initialised array would be taken as item index 0.
    lNothing.fill(-1);
    Dress(lNothing, aUI);
}

} // namespace tumble
