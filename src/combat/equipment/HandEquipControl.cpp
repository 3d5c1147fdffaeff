/*
 * Equips a hand and shows what it holds. ChangeEquipment fills the snapshot, then either loads the
 * item's sheet of frames or sets up a bare fist, and in both cases replaces the collider. The
 * sprite methods move m_SpriteIndex through the loaded sheet and copy the chosen frame to the
 * view. The wielder found in OnEnable is needed before an item can be taken from an inventory.
 */
#include "combat/equipment/HandEquipControl.h"

#include "actors/character/CharacterObject.h"
#include "core/GlobalStatic.h"
#include "core/resources/ResourceLoader.h"
#include "platform/base/Strings.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/graphics/SpriteView.h"
#include "platform/graphics/TrailView.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Colliders.h"

namespace tumble {
namespace {

constexpr float kFistRadius = 0.03F;

// How an enchantment shows on the weapon. Only a glowing one has a tint.
struct EnchantLook {
    eENCHANT_TYPE enchant;
    Color color;
    std::optional<Color> glowTint;
};

// NONE has an entry too, because the view keeps its colour and material between items: without it,
// a plain weapon would still look like the enchanted one before it.
constexpr EnchantLook kEnchantLooks[] = {
    {eENCHANT_TYPE::DARK, GlobalStatic::COLOR_SPRITE_ENCHANT_DARK, {}},
    {eENCHANT_TYPE::BLACK_FLAME, GlobalStatic::COLOR_SPRITE_ENCHANT_BLACK_FLAME, {}},
    {eENCHANT_TYPE::FLAME, GlobalStatic::COLOR_SPRITE_ENCHANT_FLAME, colors::kWhite},
    {eENCHANT_TYPE::NONE, GlobalStatic::COLOR_SPRITE_ENCHANT_NONE, {}},
    {eENCHANT_TYPE::WIND, GlobalStatic::COLOR_SPRITE_ENCHANT_WIND, GlobalStatic::COLOR_SPRITE_ENCHANT_WIND},
    {eENCHANT_TYPE::HOLY_WIND, GlobalStatic::COLOR_SPRITE_ENCHANT_HOLY_WIND,
     GlobalStatic::COLOR_SPRITE_ENCHANT_HOLY_WIND},
    {eENCHANT_TYPE::HEAVEN, GlobalStatic::COLOR_SPRITE_ENCHANT_HEAVEN, GlobalStatic::COLOR_SPRITE_ENCHANT_HEAVEN},
};

} // namespace

// Registers the fields and methods under text names. The text is separate from the C++ name, so
// renaming a member does not change the name it is registered under.
void HandEquipControl::Describe(TypeBuilder<HandEquipControl>& aType)
{
    aType.Field("m_fDrainRate", &HandEquipControl::m_fDrainRate)
        .Field("m_bSetDefaultDamage", &HandEquipControl::m_bSetDefaultDamage)
        .Field("m_eHandType", &HandEquipControl::m_eHandType)
        .Method("SetNextSprite", &HandEquipControl::SetNextSprite)
        .Method("SetPreviousSprite", &HandEquipControl::SetPreviousSprite)
        .Method("SetFirstSprite", &HandEquipControl::SetFirstSprite)
        .Method("SetCurrentIndexSprite", &HandEquipControl::SetCurrentIndexSprite)
        .Method("SetInitTrail", &HandEquipControl::SetInitTrail)
        .Method("SetParticleActive", &HandEquipControl::SetParticleActive)
        .Method("DeleteParticle", &HandEquipControl::DeleteParticle);
}

void HandEquipControl::OnEnable()
{
    SetUsingObject();
    const Ref<Entity> lTip = GetEntity().GetChildCount() > 0 ? GetEntity().GetChild(0) : nullptr;
    // The trail and the particles are looked for on the first child alone. The child itself is
    // made active while its trail is switched off, so the trail can be enabled later by itself.
    if (lTip && lTip->FindComponent<TrailView>()) {
        m_SwingTrailRender = lTip->GetComponent<TrailView>();
        m_SwingTrailRender->SetSortingLayer(GlobalStatic::SORTING_LAYER_PARTICLE_EFFECT);
        m_SwingTrailRender->SetEnabled(false);
        lTip->SetActive(true);
        m_ParticleSystem = lTip->GetComponent<ParticleEmitter>();
    }
    if (m_ParticleSystem) {
        m_ParticleSystem->SetSortingLayer(GlobalStatic::SORTING_LAYER_PARTICLE_EFFECT);
        m_ParticleSystem->Stop();
    }
    ResetTrail();
}

void HandEquipControl::SetUsingObject()
{
    // The wielder has to sit on the root object. If the root has no character, the earlier wielder
    // is kept.
    if (const Ref<CharacterObject> lWielder = GetEntity().GetRoot()->GetComponent<CharacterObject>()) {
        m_UsingObject = lWielder;
    }
}

// An item index needs no wielder, but an inventory position is read through m_UsingObject, which
// must be set by then.
void HandEquipControl::FillEquip(int aSlotNumberOrItemIndex, bool aIsNpc)
{
    if (aIsNpc) {
        m_Equip.SetEquipInfoUseItemIndex(aSlotNumberOrItemIndex);
    } else {
        m_Equip.SetEquipInfo(aSlotNumberOrItemIndex, *m_UsingObject);
    }
}

void HandEquipControl::ChangeEquipment(int aSlotNumberOrItemIndex, bool aIsNpc)
{
    FillEquip(aSlotNumberOrItemIndex, aIsNpc);
    // The snapshot is already filled at this point, so a bare hand holds the values of a blank
    // item.
    if (aSlotNumberOrItemIndex == -1) {
        SetBareHand();
        return;
    }
    ResetHandEquipImage(ToText(m_Equip.m_nEquipItemIndex, "0000"));
    // An item whose sheet gives no first frame has nothing to colour, and the view keeps its
    // earlier look.
    if (GetView()->sprite) {
        ApplyEnchantLook();
    }
}

void HandEquipControl::ApplyEnchantLook()
{
    SpriteView& lView = *GetView();
    // An enchantment missing from the table changes nothing. FLAME glows with a white tint, while
    // DARK has no tint and is merely lit in its own colour.
    for (const EnchantLook& lLook : kEnchantLooks) {
        if (lLook.enchant == m_Equip.m_eEnchantType) {
            lView.color = lLook.color;
            lView.material.shading = lLook.glowTint ? Shading::GLOW : Shading::LIT;
            lView.material.tint = lLook.glowTint.value_or(colors::kWhite);
        }
    }
}

void HandEquipControl::SetBareHand()
{
    // Emptied before SetFirstSprite, which then finds no frame and clears the view.
    m_ArraySprite.clear();
    SetFirstSprite();
    RemoveColliders();
    AddPunchCollider();
    ResetTrail();
}

void HandEquipControl::ResetHandEquipImage(std::string_view aStrIndex)
{
    // The new sheet may be shorter than the last, so the index goes back to 0 straight away and
    // the collider is replaced after the new frame is in the view.
    m_ArraySprite = ResourceLoader::Instance().LoadSpritesSheetFromAsset(EquipmentImagePath(aStrIndex));
    SetFirstSprite();
    SetHandCollider();
}

void HandEquipControl::SetHandCollider()
{
    RemoveColliders();
    AddEquipmentCollider();
}

void HandEquipControl::RemoveColliders()
{
    for (const Ref<Collider>& lCollider : GetEntity().GetComponents<Collider>()) {
        // Disabled before it is destroyed, so it has stopped colliding by the time it is removed.
        lCollider->SetEnabled(false);
        lCollider->DestroyComponent();
    }
}

void HandEquipControl::AddPunchCollider()
{
    const Ref<CircleCollider> lFist = GetEntity().AddComponent<CircleCollider>();
    lFist->SetRadius(kFistRadius);
    // Both kinds of collider start disabled, so equipping something does not strike what is
    // already in reach. m_Collider is set again because the one it referred to has been removed.
    lFist->SetEnabled(false);
    m_Collider = lFist;
}

void HandEquipControl::AddEquipmentCollider()
{
    m_Collider = GetEntity().AddComponent<PolygonCollider>();
    m_Collider->SetEnabled(false);
}

Ref<SpriteView> HandEquipControl::GetView() const
{
    return GetComponent<SpriteView>();
}

AssetRef<Sprite> HandEquipControl::GetArraySprite() const
{
    // An empty sheet, as with a bare hand, gives no sprite. The index needs no test below 0, as
    // the methods that move it stop there.
    return m_SpriteIndex < std::ssize(m_ArraySprite) ? m_ArraySprite[m_SpriteIndex] : nullptr;
}

void HandEquipControl::SetNextSprite()
{
    // Stops at the last frame and does not wrap: with three frames, repeated calls give 1, 2, 2.
    // With an empty sheet the index stays where it is.
    if (m_SpriteIndex + 1 < std::ssize(m_ArraySprite)) {
        ++m_SpriteIndex;
    }
    SetCurrentIndexSprite();
}

void HandEquipControl::SetPreviousSprite()
{
    // Stops at the first frame in the same way.
    m_SpriteIndex = std::max(m_SpriteIndex - 1, 0);
    SetCurrentIndexSprite();
}

void HandEquipControl::SetFirstSprite()
{
    m_SpriteIndex = 0;
    SetCurrentIndexSprite();
}

void HandEquipControl::SetCurrentIndexSprite()
{
    // Also puts the current frame back if something else has changed the view's sprite.
    GetView()->sprite = GetArraySprite();
}

} // namespace tumble
