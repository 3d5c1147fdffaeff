/*
 * Dresses the four-legged body in the wolf's sprites by matching groups of body parts to the sheet
 * by position. One sprite may serve several parts, such as a left and a right leg.
 */
#include "actors/creatures/InfestedDog.h"

#include "combat/equipment/HandEquipControl.h"
#include "core/graphics/GraphicsUtility.h"

namespace tumble {
namespace {

// A foot is held through its weapon controller, which may be missing; the part is then null.
Ref<Entity> ObjectOf(Ref<HandEquipControl> aFoot)
{
    return aFoot ? Ref<Entity>(aFoot->GetEntity()) : nullptr;
}

} // namespace

void InfestedDog::SetBaseSprite()
{
    m_ArrayCharacterSprites = GraphicsUtility::Instance().GetObjectSprites(eMULTI_OBJECT_SPRITES::WOLF);
    // In the order of the sheet's sprites.
    const std::vector<std::vector<Ref<Entity>>> lParts{
        {m_Body},
        {m_Left_Down_Legs, m_Right_Down_Legs},
        {m_LeftForeArm, m_RightForeArm},
        {m_LeftFoot, m_RightFoot, ObjectOf(m_LeftHandWeaponContoller), ObjectOf(m_RightHandWeaponContoller)},
        {m_HeadBottom},
        {m_Head},
        {m_Neck},
        {m_Tail},
        {m_LeftTight, m_RightTight},
        {m_LeftLegs, m_RightLegs},
        {m_LeftArm, m_RightArm},
    };
    // The shorter list sets the end. A sheet of 8 sprites would fill the groups from m_Body to
    // m_Tail and leave the last three groups as they were.
    for (std::size_t i = 0; i < std::min(lParts.size(), m_ArrayCharacterSprites.size()); ++i) {
        for (const Ref<Entity>& lPart : lParts[i]) {
            SetPartSprite(lPart, m_ArrayCharacterSprites[i]);
        }
    }
}

} // namespace tumble
