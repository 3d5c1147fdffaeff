// The trail that a swung weapon draws, and the particle at its tip.
#include "combat/equipment/HandEquipControl.h"
#include "core/GlobalStatic.h"
#include "core/resources/ResourceLoader.h"
#include "platform/base/Strings.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/graphics/SpriteView.h"
#include "platform/graphics/TrailView.h"

namespace tumble {
namespace {

struct TrailLook {
    eENCHANT_TYPE enchant;
    float seconds;
    Color startColor;
};

// Of the enchants, only the ones listed here leave a trail that lasts. Dark, black flame and holy
// wind linger twice as long as flame and wind.
constexpr TrailLook kTrailLooks[] = {
    {eENCHANT_TYPE::DARK, 0.3F, GlobalStatic::COLOR_ENCHANT_DARK},
    {eENCHANT_TYPE::BLACK_FLAME, 0.3F, GlobalStatic::COLOR_ENCHANT_BLACK_FLAME},
    {eENCHANT_TYPE::FLAME, 0.15F, GlobalStatic::COLOR_ENCHANT_FLAME},
    {eENCHANT_TYPE::NONE, 0.1F, GlobalStatic::COLOR_ENCHANT_SLASH},
    {eENCHANT_TYPE::WIND, 0.15F, GlobalStatic::COLOR_ENCHANT_WIND},
    {eENCHANT_TYPE::HOLY_WIND, 0.3F, GlobalStatic::COLOR_ENCHANT_HOLY_WIND},
    {eENCHANT_TYPE::HEAVEN, 0.35F, GlobalStatic::COLOR_ENCHANT_HEAVEN},
};

// An enchant without a row gets a white look with a duration of 0 seconds, so callers need no
// check for a miss.
TrailLook TrailLookOf(eENCHANT_TYPE aEnchant)
{
    const auto* lFound = std::ranges::find(kTrailLooks, aEnchant, &TrailLook::enchant);
    return lFound != std::end(kTrailLooks) ? *lFound : TrailLook{aEnchant, 0, colors::kWhite};
}

// How far short of the weapon's length its trail starts, and how wide for that length.
struct TrailFit {
    float setBack;
    float widthShare;
};

constexpr TrailFit kBladeFit{0.17F, 1.0F / 3};

// Any type not named here takes the blade's fit. A spear with a sprite 3 wide starts its trail at
// 2.7 with a width of 0.2.
TrailFit TrailFitOf(eWEAPON_TYPE aType)
{
    switch (aType) {
    case eWEAPON_TYPE::SPEAR:
    case eWEAPON_TYPE::LONG_SPEAR:
        return {0.3F, 1.0F / 15};
    case eWEAPON_TYPE::DAGGER:
        return {0.1F, 0.25F};
    default:
        return kBladeFit;
    }
}

} // namespace

// The white tint matters because the material outlives a single swing: it stays until SetUpTrail
// replaces it.
void HandEquipControl::ResetTrail()
{
    if (m_SwingTrailRender) {
        PlaceTrail({0, 0}, 0);
        m_SwingTrailRender->material.tint = colors::kWhite;
    }
}

// Dereferences the trail unchecked, so callers test m_SwingTrailRender first. The end width of 0
// makes the trail taper to a point.
void HandEquipControl::PlaceTrail(Vec2 aPosition, float aStartWidth)
{
    m_SwingTrailRender->GetEntity().SetLocalPosition(Vec3(aPosition, 0));
    m_SwingTrailRender->startWidth = aStartWidth;
    m_SwingTrailRender->endWidth = 0;
}

// Sets the look and a provisional position at 0.6 of aSize. SetInitTrail and SetTrailActive call
// PlaceTrail afterwards for the final position and width; in the reverse order this position would
// overwrite theirs.
void HandEquipControl::SetUpTrail(float aSize, eENCHANT_TYPE aEnchantType, eWEAPON_TYPE /*aWeaponType*/)
{
    if (!m_SwingTrailRender) {
        return;
    }
    TrailView& lTrail = *m_SwingTrailRender;
    const TrailLook lLook = TrailLookOf(aEnchantType);
    lTrail.GetEntity().SetLocalPosition(Vec3(aSize - 0.4F * aSize, 0, 0));
    // The new material must come before the texture, which would otherwise be lost with the old
    // one.
    lTrail.material = Material(Shading::BLAZE);
    SetSwooshiTex(aEnchantType);
    lTrail.time = lLook.seconds;
    // The whole gradient is assigned first, since it would overwrite the start and end colours set
    // below.
    lTrail.colors = mDefaultSwingGradient;
    lTrail.SetStartColor(lLook.startColor);
    lTrail.SetEndColor(colors::kWhite);
}

void HandEquipControl::SetSwooshiTex(eENCHANT_TYPE aEnchantType)
{
    m_SwingTrailRender->material.texture =
        ResourceLoader::Instance().LoadFromAsset<Texture>("etc/Texture/Swoosh_" + ToLower(EnumName(aEnchantType)));
}

float HandEquipControl::GetShownWidth() const
{
    const Ref<SpriteView> lView = GetView();
    return lView && lView->sprite ? lView->sprite->GetSize().x : 0;
}

// Uses the blade's set-back for every weapon type and the full sprite width as start width: a
// sprite 1 wide gives position 0.83 and width 1. SetTrailActive later narrows this by type.
void HandEquipControl::SetInitTrail()
{
    const float lWidth = GetShownWidth();
    if (m_SwingTrailRender && lWidth > 0) {
        SetUpTrail(lWidth, m_Equip.m_eEnchantType, m_Equip.m_eWeaponType);
        PlaceTrail({lWidth - kBladeFit.setBack, 0}, lWidth);
    }
}

void HandEquipControl::SetTrailActive(bool aEnable, eENCHANT_TYPE aEnchantType, bool aBare)
{
    if (!m_SwingTrailRender) {
        return;
    }
    // Switching off leaves the width at 0, which skips both branches and keeps the last look.
    // Switching on without a sprite does the same, yet still enables the trail.
    const float lWidth = aEnable ? GetShownWidth() : 0;
    if (lWidth > 0 && aBare) {
        SetUpTrail(5, aEnchantType, m_Equip.m_eWeaponType);
        // The sideways offset is mirrored, so that the two hands start their trails on opposite
        // sides.
        PlaceTrail({m_eHandType == eHAND_TYPE::RIGHT ? -0.03F : 0.03F, -0.04F}, 0.05F);
    } else if (lWidth > 0) {
        const TrailFit lFit = TrailFitOf(m_Equip.m_eWeaponType);
        SetUpTrail(lWidth, aEnchantType, m_Equip.m_eWeaponType);
        PlaceTrail({lWidth - lFit.setBack, 0}, lWidth * lFit.widthShare);
    }
    m_SwingTrailRender->SetEnabled(aEnable);
}

void HandEquipControl::SetParticleActive(bool aBool)
{
    if (m_ParticleSystem) {
        aBool ? m_ParticleSystem->Play() : m_ParticleSystem->Stop();
    }
}

void HandEquipControl::DeleteParticle()
{
    for (Entity* lChild : GetEntity().GetChildren()) {
        lChild->Destroy();
    }
}

} // namespace tumble
