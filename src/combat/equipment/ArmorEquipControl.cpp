/*
 * Dresses one armour slot in two kinds of pass. A full pass, begun by ChangeArmor, fills the item
 * snapshot, fetches the item's row and gives each view its sprite, layer and order. A refresh
 * pass, run from OnLateFrame, goes through the same slot methods but sets just the orders again,
 * from the slot and item that the last full pass left behind. Both kinds end in Draw, and the slot
 * methods read m_Row without a check, so a row has to be in place before Change is called.
 */
#include "combat/equipment/ArmorEquipControl.h"

#include "actors/character/CharacterObject.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/resources/ResourceLoader.h"
#include "data/items/ItemDataList.h"
#include "platform/base/Strings.h"
#include "platform/graphics/SpriteView.h"

namespace tumble {

void ArmorEquipControl::ChangeArmor(int aSlotNumberOrItemIndex, eEQUIPMENT_SLOT_TYPE aEquipType,
                                    Ref<CharacterObject> aCharacterObject, bool aIsPlayer)
{
    mCharacterObject = aCharacterObject;
    if (!mCharacterObject) {
        LogManager::PushString("ArmorEquipControll m_BaseObject is null.", eLogType::Error);
        return;
    }
    // The left boot's view stands for the whole set: once it is found, the body is not searched
    // again.
    if (!lL_Boots.view) {
        SetUpParts();
    }
    // With a missing inventory row SetEquipInfo keeps the old snapshot, so the lines below then
    // draw the previous item again.
    if (aIsPlayer) {
        m_Equip.SetEquipInfo(aSlotNumberOrItemIndex, *mCharacterObject);
    } else {
        m_Equip.SetEquipInfoUseItemIndex(aSlotNumberOrItemIndex);
    }
    ResetEquipImage(m_Equip.m_nEquipItemIndex, aEquipType, aIsPlayer);
}

void ArmorEquipControl::SetUpParts()
{
    // A piece is the view on an object paired with the view on its direct parent, which is the
    // body part that the armour is sorted against. L_Boots, for example, is paired with
    // Player_L_Foot.
    const auto lPieceOn = [](Entity& aObject) {
        const Ref<Entity> lParent = aObject.GetParent();
        return Piece{aObject.GetComponent<SpriteView>(), lParent ? lParent->GetComponent<SpriteView>() : nullptr};
    };
    // A path that is not found gives an empty piece instead of an error here; Draw reports it
    // later, on a full pass.
    const auto lFind = [&](std::string_view aPath) {
        const Ref<Entity> lObject = mCharacterObject->GetEntity().FindChild("Player_Body/" + std::string(aPath));
        return lObject ? lPieceOn(*lObject) : Piece{};
    };
    m_Own = lPieceOn(GetEntity());
    lL_Boots = lFind("Player_L_Tight/Player_L_Legs/Player_L_Foot/L_Boots");
    lR_Boots = lFind("Player_R_Tight/Player_R_Legs/Player_R_Foot/R_Boots");
    lPlayer_L_ForeArm_L_Gauntlet = lFind("Player_L_Arm/Player_L_ForeArm/L_Gauntlet");
    lPlayer_R_ForeArm_R_Gauntlet = lFind("Player_R_Arm/Player_R_ForeArm/R_Gauntlet");
    lLowerBodyPart_L_Tight = lFind("Player_L_Tight/LowerBodyPart_L_Tight");
    lLowerBodyPart_R_Tight = lFind("Player_R_Tight/LowerBodyPart_R_Tight");
    lLowerBodyPart_L_Legs = lFind("Player_L_Tight/Player_L_Legs/LowerBodyPart_L_Legs");
    lLowerBodyPart_R_Legs = lFind("Player_R_Tight/Player_R_Legs/LowerBodyPart_R_Legs");
    lUpperBodyPart_L_Arm = lFind("Player_L_Arm/UpperBodyPart_L_Arm");
    lUpperBodyPart_R_Arm = lFind("Player_R_Arm/UpperBodyPart_R_Arm");
}

void ArmorEquipControl::ResetEquipImage(int aIndex, eEQUIPMENT_SLOT_TYPE aEquipType, bool aIsPlayer)
{
    // The row comes before Change, because the slot methods take the hair flags and the dressing
    // type from it.
    m_Row = ItemDataList::Instance().IndexToItem(aIndex);
    Change(aEquipType, {aIndex, aIsPlayer, false});
    mEquipType = aEquipType;
    mIsPlayer = aIsPlayer;
}

void ArmorEquipControl::OnLateFrame()
{
    SortRefresh(m_Equip.m_nEquipItemIndex, mEquipType, mIsPlayer);
}

void ArmorEquipControl::SortRefresh(int aIndex, eEQUIPMENT_SLOT_TYPE aEquipType, bool aIsPlayer)
{
    // Until the first full pass there is no row to read, so the frames before it are skipped.
    if (!m_Row) {
        return;
    }
    // ResetEquipImage can be called without ChangeArmor, in which case no character has been
    // stored yet and it is looked for above this object.
    if (!mCharacterObject) {
        mCharacterObject = GetEntity().GetComponentAbove<CharacterObject>();
    }
    Change(aEquipType, {aIndex, aIsPlayer, true});
}

// One control serves one slot at a time, and a slot type that is not armour draws nothing.
void ArmorEquipControl::Change(eEQUIPMENT_SLOT_TYPE aEquipType, const Pass& aPass)
{
    switch (aEquipType) {
    case eEQUIPMENT_SLOT_TYPE::HEAD_ARMOR:
        return DoHeadChange(aPass);
    case eEQUIPMENT_SLOT_TYPE::UPPER_BODY_ARMOR:
        return DoUpperBodyChange(aPass);
    case eEQUIPMENT_SLOT_TYPE::LOWER_BODY_ARMOR:
        return DoLowerBodyChange(aPass);
    case eEQUIPMENT_SLOT_TYPE::GUNTLET_ARMOR:
        return DoGauntletChange(aPass);
    case eEQUIPMENT_SLOT_TYPE::BOOTS_ARMOR:
        return DoBootsChange(aPass);
    default:
        return;
    }
}

// The hair and beard flags are applied on refresh passes too, so a change made to them elsewhere
// lasts until the next late frame at most.
void ArmorEquipControl::DoHeadChange(const Pass& aPass)
{
    if (mCharacterObject) {
        mCharacterObject->SetHairView(!m_Row->m_bIsHideHair);
        mCharacterObject->SetBreadView(!m_Row->m_bIsHideBread);
    }
    Draw(aPass, m_Own, 3, "");
}

void ArmorEquipControl::DoUpperBodyChange(const Pass& aPass)
{
    // Without a body view the arms are skipped as well, and nothing is logged.
    if (m_Own.view) {
        // A one-piece is lifted further above the body than other armour: over a body at order 10
        // it is drawn at 13 instead of 11. Its right sleeve goes 4 above its own arm, and the left
        // one stays at 1.
        Draw(aPass, m_Own, IsOnePiece() ? 3 : 1, "");
        Draw(aPass, lUpperBodyPart_L_Arm, 1, "_L_Arm");
        Draw(aPass, lUpperBodyPart_R_Arm, IsOnePiece() ? 4 : 1, "_R_Arm");
    }
}

void ArmorEquipControl::DoLowerBodyChange(const Pass& aPass)
{
    // A skirt hangs over the boots.
    const auto lThigh = [this](const Piece& aThigh, const Piece& aBoot) {
        // For a one-piece the thigh is sorted against the boot's view in place of its own part.
        // With a boot at order 6, the skirt's thigh goes to 7.
        return IsOnePiece() ? Piece{aThigh.view, aBoot.view} : aThigh;
    };
    Draw(aPass, lLowerBodyPart_L_Legs, 1, "_L_Legs");
    Draw(aPass, lLowerBodyPart_R_Legs, 1, "_R_Legs");
    Draw(aPass, lThigh(lLowerBodyPart_L_Tight, lL_Boots), 1, "_L_Tight");
    Draw(aPass, lThigh(lLowerBodyPart_R_Tight, lR_Boots), 1, "_R_Tight");
}

void ArmorEquipControl::DoGauntletChange(const Pass& aPass)
{
    Draw(aPass, lPlayer_L_ForeArm_L_Gauntlet, 1, "_L_Gauntlet");
    Draw(aPass, lPlayer_R_ForeArm_R_Gauntlet, 1, "_R_Gauntlet");
}

void ArmorEquipControl::DoBootsChange(const Pass& aPass)
{
    Draw(aPass, lL_Boots, 1, "_L_Boots");
    Draw(aPass, lR_Boots, 1, "_R_Boots");
}

// Handles one view. The order is worked out afresh from the covered part each time, so repeated
// refreshes do not add up.
void ArmorEquipControl::Draw(const Pass& aPass, const Piece& aPiece, int aOrderAbove, std::string_view aSuffix)
{
    SpriteView* lView = aPiece.view.Get();
    if (!lView) {
        // Logged on full passes alone; a refresh would repeat the message every frame.
        if (!aPass.isOnlyRefresh) {
            LogManager::PushString(Format("The armour part '{0}' has no sprite view.", aSuffix));
        }
        return;
    }
    // Taking armour off clears the sprite and leaves the view's order and layer as they were.
    if (aPass.index == -1) {
        lView->sprite = nullptr;
        return;
    }
    if (aPiece.covered) {
        lView->SetOrder(aPiece.covered->GetOrder() + aOrderAbove);
    }
    // Layer and sprite change with the item, not with the clip, so a refresh leaves them and
    // avoids a load per frame. Item 12 with the suffix _L_Boots loads
    // Game/Objects/Equipment/Images/e0012/e0012_L_Boots.
    if (!aPass.isOnlyRefresh) {
        lView->SetSortingLayer(aPass.isPlayer ? GlobalStatic::SORTING_LAYER_PLAYER : GlobalStatic::SORTING_LAYER_NPC);
        lView->sprite = ResourceLoader::Instance().LoadFromAsset<Sprite>(
            EquipmentImagePath(ToText(aPass.index, "0000")).append(aSuffix));
    }
}

bool ArmorEquipControl::IsOnePiece() const
{
    return m_Row->m_eTypeValue == eDRESSING_TYPE::ONE_PIECE;
}

} // namespace tumble
