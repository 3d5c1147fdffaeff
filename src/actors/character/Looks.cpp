// Gender, hair, beard, skin and armour. What is applied is also kept in the stats record, which a save copies.
#include "actors/ActorFormulas.h"
#include "actors/character/CharacterObject.h"
#include "combat/equipment/ArmorEquipControl.h"
#include "core/LogManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/base/Random.h"
#include "platform/graphics/SpriteView.h"

namespace tumble {
namespace {

constexpr int kRandomHairStyleCount = 8;

// The object with a slot's armour control, and the parts that its colour tints. Paths start below "Player_Body".
struct ArmorView {
    eEQUIPMENT_SLOT_TYPE slot;
    // Path of the object on which DoChangeArmor looks for the ArmorEquipControl.
    std::string_view control;
    // Slots with fewer than four parts leave the rest empty, and FindBelowBody turns an empty path
    // into null, so Tint passes over them.
    std::array<std::string_view, 4> tinted;
};

// A slot that is not listed here has no armour look: DoChangeArmor and DoChangeArmorColor leave it
// alone.
constexpr ArmorView kArmorViews[] = {
    {eEQUIPMENT_SLOT_TYPE::HEAD_ARMOR, "Player_Head/HeadPart", {"Player_Head/HeadPart"}},
    {eEQUIPMENT_SLOT_TYPE::UPPER_BODY_ARMOR,
     "UpperBodyPart",
     {"UpperBodyPart", "Player_L_Arm/UpperBodyPart_L_Arm", "Player_R_Arm/UpperBodyPart_R_Arm"}},
    {eEQUIPMENT_SLOT_TYPE::LOWER_BODY_ARMOR,
     "LowerBodyPart",
     {"Player_L_Tight/LowerBodyPart_L_Tight", "Player_R_Tight/LowerBodyPart_R_Tight",
      "Player_L_Tight/Player_L_Legs/LowerBodyPart_L_Legs", "Player_R_Tight/Player_R_Legs/LowerBodyPart_R_Legs"}},
    {eEQUIPMENT_SLOT_TYPE::GUNTLET_ARMOR,
     "GauntletPart",
     {"Player_L_Arm/Player_L_ForeArm/L_Gauntlet", "Player_R_Arm/Player_R_ForeArm/R_Gauntlet"}},
    {eEQUIPMENT_SLOT_TYPE::BOOTS_ARMOR,
     "BootsPart",
     {"Player_L_Tight/Player_L_Legs/Player_L_Foot/L_Boots", "Player_R_Tight/Player_R_Legs/Player_R_Foot/R_Boots"}},
};

const ArmorView* FindArmorView(eEQUIPMENT_SLOT_TYPE aSlot)
{
    const auto* lFound = std::ranges::find(kArmorViews, aSlot, &ArmorView::slot);
    return lFound != std::end(kArmorViews) ? lFound : nullptr;
}

Ref<Entity> FindBelowBody(Entity& aCharacter, std::string_view aPath)
{
    return aPath.empty() ? nullptr : aCharacter.FindChild("Player_Body/" + std::string(aPath));
}

// Null stands for a missing part as well as for a part without a view. Tint, Show, ShowStyle and
// SetPartSprite depend on this to skip parts that a character lacks.
SpriteView* ViewOf(Ref<Entity> aPart)
{
    return aPart ? aPart->FindComponent<SpriteView>() : nullptr;
}

void Tint(Ref<Entity> aPart, Color aColor)
{
    if (SpriteView* lView = ViewOf(aPart)) {
        lView->color = aColor;
    }
}

void Show(Ref<Entity> aPart, bool aShow)
{
    if (SpriteView* lView = ViewOf(aPart); lView && lView->IsEnabled() != aShow) {
        lView->SetEnabled(aShow);
    }
}

// A negative style is none; one beyond the sheet changes nothing.
void ShowStyle(Ref<Entity> aPart, const SpriteList& aStyles, int aStyle)
{
    if (SpriteView* lView = ViewOf(aPart); lView && aStyle < std::ssize(aStyles)) {
        lView->sprite = aStyle < 0 ? nullptr : aStyles[aStyle];
    }
}

// Stops at the last entry instead of wrapping round: in a list of 8, index 7 stays 7, and -1
// becomes 0. An empty list gives -1.
template <class List>
int NextIn(const List& aList, int aIndex)
{
    return std::min(aIndex + 1, int(aList.size()) - 1);
}

// A refused index is logged, and the caller leaves the previous tint in place.
bool IsInPalette(const std::vector<Color>& aPalette, int aIndex)
{
    if (aIndex < 0 || aIndex >= std::ssize(aPalette)) {
        LogManager::PushString("The palette has no colour " + std::to_string(aIndex));
        return false;
    }
    return true;
}

} // namespace

// Both palettes are shared by all characters, and colour numbers are positions in them. Reordering
// a palette therefore changes what a number kept in the stats record looks like.
const std::vector<Color> CharacterObject::m_listHairColor = MakeHairPalette();
const std::vector<Color> CharacterObject::m_listSkinColor = MakeSkinPalette();

// m_eGender has to be set before SetBaseSprite, which chooses the sheet by it.
void CharacterObject::ChangeGender(eGENDER aChangeGender)
{
    m_eGender = aChangeGender;
    m_ObjectData.mGender = static_cast<int>(aChangeGender);
    SetBaseSprite();
}

// A gender that is neither of the two keeps the sheet already loaded and applies it again.
void CharacterObject::SetBaseSprite()
{
    if (m_eGender == eGENDER::FEMALE) {
        m_ArrayCharacterSprites = GraphicsUtility::Instance().GetHumanFemaleSprites();
    } else if (m_eGender == eGENDER::MALE) {
        m_ArrayCharacterSprites = GraphicsUtility::Instance().GetHumanMaleSprites();
    }
    ApplyBodySprites();
}

// In the order of a body's sprite sheet.
std::array<Ref<Entity>, 12> CharacterObject::SkinParts() const
{
    return {m_Body,      m_Head,     m_LeftArm,   m_LeftFoot,     m_LeftForeArm, m_LeftLegs,
            m_LeftTight, m_RightArm, m_RightFoot, m_RightForeArm, m_RightLegs,   m_RightTight};
}

void CharacterObject::ApplyBodySprites()
{
    const auto lParts = SkinParts();
    // Parts and sprites are paired by position, up to the shorter list. A sheet of 10 sprites
    // would leave m_RightLegs and m_RightTight as they were, and an empty one changes nothing.
    for (std::size_t i = 0; i < lParts.size() && i < m_ArrayCharacterSprites.size(); ++i) {
        SetPartSprite(lParts[i], m_ArrayCharacterSprites[i]);
    }
}

void CharacterObject::SetPartSprite(Ref<Entity> aPart, const AssetRef<Sprite>& aSprite)
{
    if (SpriteView* lView = ViewOf(aPart)) {
        lView->sprite = aSprite;
    }
}

// kAnyStyle draws a random style and also resets the colour to the first of the palette. A given
// index leaves the colour alone.
void CharacterObject::ChangeHairStyle(int aIndex)
{
    m_nHairStyleNumber = aIndex;
    if (aIndex == kAnyStyle) {
        m_nHairStyleNumber = Random::Range(0, kRandomHairStyleCount);
        ChangeHairColor(0);
    }
    SetHairStyle();
}

// Unlike for hair, kAnyStyle draws nothing here: it means no beard.
void CharacterObject::ChangeBreadStyle(int aIndex)
{
    m_nBreadStyleNumber = aIndex == kAnyStyle ? -1 : aIndex;
    SetBreadStyle();
}

void CharacterObject::ChangeHairColor(int aIndex)
{
    m_nHairColorNumber = aIndex;
    SetHairColor();
}

void CharacterObject::ChangeSkinColor(int aIndex)
{
    m_nSkinColorNumber = aIndex;
    SetSkinColor();
}

// Records and shows the number already held, without choosing one. The other three setters split
// the work with their Change methods in the same way.
void CharacterObject::SetHairStyle()
{
    m_ObjectData.mHairStyle = m_nHairStyleNumber;
    ShowStyle(m_Hair, GraphicsUtility::Instance().GetHairSprites(), m_nHairStyleNumber);
}

void CharacterObject::SetBreadStyle()
{
    m_ObjectData.mBreadStyle = m_nBreadStyleNumber;
    ShowStyle(m_Bread, GraphicsUtility::Instance().GetBreadSprites(), m_nBreadStyleNumber);
}

// Hair and beard share one colour, so both are tinted together.
void CharacterObject::SetHairColor()
{
    m_ObjectData.mHairColor = m_nHairColorNumber;
    if (IsInPalette(m_listHairColor, m_nHairColorNumber)) {
        Tint(m_Hair, m_listHairColor[m_nHairColorNumber]);
        Tint(m_Bread, m_listHairColor[m_nHairColorNumber]);
    }
}

void CharacterObject::SetSkinColor()
{
    m_ObjectData.mSkinColor = m_nSkinColorNumber;
    if (IsInPalette(m_listSkinColor, m_nSkinColorNumber)) {
        // These are the same twelve parts that carry the body sprites. Armour has parts of its
        // own, tinted by DoChangeArmorColor.
        for (const Ref<Entity>& lPart : SkinParts()) {
            Tint(lPart, m_listSkinColor[m_nSkinColorNumber]);
        }
    }
}

// Steps down to -1, which shows no hair, and stays there. The number returned is the one now held,
// so a caller can display it directly.
int CharacterObject::PrevHairStyle()
{
    ChangeHairStyle(std::max(m_nHairStyleNumber - 1, -1));
    return m_nHairStyleNumber;
}

// From -1, no hair, this goes to style 0, and at the last style it stays.
int CharacterObject::NextHairStyle()
{
    ChangeHairStyle(NextIn(GraphicsUtility::Instance().GetHairSprites(), m_nHairStyleNumber));
    return m_nHairStyleNumber;
}

int CharacterObject::PrevBreadStyle()
{
    ChangeBreadStyle(std::max(m_nBreadStyleNumber - 1, -1));
    return m_nBreadStyleNumber;
}

int CharacterObject::NextBreadStyle()
{
    ChangeBreadStyle(NextIn(GraphicsUtility::Instance().GetBreadSprites(), m_nBreadStyleNumber));
    return m_nBreadStyleNumber;
}

// Colours stop at 0, not at -1, since there is no choice of having none.
int CharacterObject::PrevHairColor()
{
    ChangeHairColor(std::max(m_nHairColorNumber - 1, 0));
    return m_nHairColorNumber;
}

int CharacterObject::NextHairColor()
{
    ChangeHairColor(NextIn(m_listHairColor, m_nHairColorNumber));
    return m_nHairColorNumber;
}

int CharacterObject::PrevSkinColor()
{
    ChangeSkinColor(std::max(m_nSkinColorNumber - 1, 0));
    return m_nSkinColorNumber;
}

int CharacterObject::NextSkinColor()
{
    ChangeSkinColor(NextIn(m_listSkinColor, m_nSkinColorNumber));
    return m_nSkinColorNumber;
}

// Only switches the view on or off. The style number and the stats record are untouched, so the
// same hair returns when it is shown again.
void CharacterObject::SetHairView(bool aShow)
{
    Show(m_Hair, aShow);
}

void CharacterObject::SetBreadView(bool aShow)
{
    Show(m_Bread, aShow);
}

void CharacterObject::SetHelmView(bool aShow)
{
    Show(m_HeadPart, aShow);
}

// m_ArmorContoller is pointed at the slot being changed and keeps that value afterwards. A slot
// without an armour view, or a missing child object, leaves it null and ends the call.
// AllReleaseEquipment passes -1 as the slot number to take armour off.
void CharacterObject::DoChangeArmor(int aSlotNumber, eEQUIPMENT_SLOT_TYPE aEquipType, bool aIsPlayer, bool aUI)
{
    const ArmorView* lArmor = FindArmorView(aEquipType);
    m_ArmorContoller = lArmor ? FindBelowBody(GetEntity(), lArmor->control) : nullptr;
    if (!m_ArmorContoller) {
        return;
    }
    // The view must exist by now, because the material step below dereferences it without a check.
    if (!ViewOf(m_ArmorContoller)) {
        m_ArmorContoller->AddComponent<SpriteView>();
    }
    if (const Ref<ArmorEquipControl> lControl = m_ArmorContoller->GetComponent<ArmorEquipControl>()) {
        lControl->ChangeArmor(aSlotNumber, aEquipType, this, aIsPlayer);
    }
    // With aUI set, the view keeps the material it has.
    if (const AssetRef<Material>& lMaterial = GraphicsUtility::Instance().mMajorMaterial; lMaterial && !aUI) {
        ViewOf(m_ArmorContoller)->material = *lMaterial;
    }
}

// Tints every listed part of the slot, not just the one with the control: a pair of boots has two,
// the lower body four. The armour itself is not changed.
void CharacterObject::DoChangeArmorColor(Color aColor, eEQUIPMENT_SLOT_TYPE aEquipType, bool /*aIsPlayer*/)
{
    if (const ArmorView* lArmor = FindArmorView(aEquipType)) {
        for (const std::string_view lPath : lArmor->tinted) {
            Tint(FindBelowBody(GetEntity(), lPath), aColor);
        }
    }
}

} // namespace tumble
