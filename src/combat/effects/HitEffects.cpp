/*
 * Builds the picture of a hit in SpwanAttackedParticle: a blunt blow gets a striking effect, a cut
 * gets a slash and blood. If the wielder is known, the blood is scaled by the damage, and an
 * enchanted weapon adds its own particle, sound and rule. The rules act on the fight itself,
 * through healing, burning or pushing, so a change here is more than a change of looks.
 */
#include "actors/player/PlayerBase.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/CommonObjectUtility.h"
#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/base/Enums.h"
#include "platform/base/Strings.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/physics/Body.h"

// How a hit shows on the one who takes it, and what an enchanted weapon does besides its damage.
namespace tumble {
namespace {

// Holds references only, so it must not outlive the call that handles the hit.
struct EnchantedHit {
    HandEquipControl& hand;
    BaseObject& struck;
    Entity& particle;
    int damege = 0;
};

void Ignite(const EnchantedHit& aHit, eDEBUFF_STATE aBurn, int aDamegePerPower)
{
    constexpr float kSecondsBetweenTicks = 1;
    constexpr int kTicks = 5;
    aHit.particle.SetParent(aHit.struck.GetEntity());
    aHit.particle.SetLocalPosition(Vec3(0, -0.2F, 0));
    // Whole division sets the strength: a damage of 100 burns with 5 at 20 a point and with 2 at
    // 40. Damage below one point's worth starts the debuff with strength 0.
    const int lPower = aHit.damege / aDamegePerPower;
    GraphicsUtility::Instance().StartRoutine(aHit.struck.StartDebuffEffect(
        kSecondsBetweenTicks, kSecondsBetweenTicks, aBurn, float(lPower), kTicks, aHit.hand.m_UsingObject));
}

void Blow(const EnchantedHit& aHit)
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    // The particle is mirrored by the player's facing, whoever wields the weapon, and stays as
    // drawn if there is no player.
    aHit.particle.SetLocalScale(Vec2(lPlayer && lPlayer->GetDir() > 0 ? -1 : 1, 1));
    // The wielder is used without a test here; SpwanAttackedParticle has already turned back hits
    // without one.
    aHit.struck.HitBack(1.5F * aHit.hand.GetKnockBackPowerFromEquip(aHit.hand.m_UsingObject->GetEntity()));
}

void ApplyEnchantRule(const EnchantedHit& aHit, eENCHANT_TYPE aEnchant)
{
    switch (aEnchant) {
    case eENCHANT_TYPE::DARK:
        aHit.particle.SetParent(aHit.struck.GetEntity());
        // A tenth of the damage, rounded down: 95 heals 9, and less than 10 heals nothing.
        aHit.hand.m_UsingObject->Heal(aHit.damege / 10);
        break;
    case eENCHANT_TYPE::BLACK_FLAME:
        Ignite(aHit, eDEBUFF_STATE::DOT_DARK_BURNING, 40);
        break;
    case eENCHANT_TYPE::FLAME:
        Ignite(aHit, eDEBUFF_STATE::DOT_BURNING, 20);
        break;
    case eENCHANT_TYPE::WIND:
        Blow(aHit);
        break;
    case eENCHANT_TYPE::HOLY_WIND:
        if (const Ref<Body> lBody = aHit.struck.GetComponent<Body>()) {
            lBody->AddForce({0, 300});
        }
        break;
    default:
        break;
    }
}

void ShowEnchant(HandEquipControl& aHand, BaseObject& aStruck, int aDamege)
{
    const eENCHANT_TYPE lEnchant = aHand.GetEquip().GetEnchantType();
    GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    const Ref<Entity> lParticle =
        lGraphics.SpwanParticle(aStruck.GetEntity().GetPosition(), Format("EnchantType_{0}", EnumName(lEnchant)));
    // Without a particle the hit has no enchantment at all: the rule and the sound are left out
    // with it.
    if (!lParticle) {
        return;
    }
    ParticleEmitter& lEmitter = *lParticle->GetComponent<ParticleEmitter>();
    lEmitter.Play();
    ApplyEnchantRule({aHand, aStruck, *lParticle, aDamege}, lEnchant);
    lGraphics.SpwanOnceParticle(lEmitter);
    // An enchantment whose name matches no clip stays silent.
    if (const auto lSound = ParseEnum<eFX_SOUND_CLIP>(Format("ENCHANT_{0}", EnumName(lEnchant)))) {
        FxManager::Instance().FxPlay(*lSound, aStruck.GetEntity());
    }
}

// The harder the blow, the more blood and the farther it flies.
void ScaleBlood(ParticleEmitter& aBlood, int aDamege, bool aStruckFromTheLeft)
{
    // A damage of 45 gives 45 / 10 + 1 = 5 drops in each of two bursts, a speed limit of 5 / 2 = 2
    // and a drift of 0.15 either way. Counting at least 10 damage keeps the drops at 2 and the
    // limit at 1 or more.
    const int lDrops = std::max(aDamege, 10) / 10 + 1;
    const int lSpeedLimit = lDrops / 2;
    const Spread lCount{float(lDrops), float(lDrops)};
    aBlood.bursts = {{0, lCount}, {0.2F, lCount}};
    aBlood.driftScale.x = float(lDrops) / 10 * (aStruckFromTheLeft ? -0.3F : 0.3F);
    aBlood.speedLimit = float(lSpeedLimit);
}

} // namespace

void GraphicsUtility::SpwanAttackedParticle(Ref<HandEquipControl> aHand, Entity& aStruckObject, int aDamege,
                                            Vec3 aContactPoint, float aLifeTimeSec, bool aSlash)
{
    // The weapon in the hand decides and aSlash is then ignored; aSlash counts only for a hit
    // without a hand.
    const bool lCuts = aHand ? aHand->GetEquip().m_eWeaponType != eWEAPON_TYPE::NO_WEAPON : aSlash;
    if (!lCuts) {
        DoStrikingEffect(aContactPoint, aStruckObject, aLifeTimeSec);
        return;
    }
    SlashEffect(aStruckObject, aContactPoint);
    const Ref<Entity> lBlood = SpwanParticle(aContactPoint, "Bleeding");
    // Blood from an unknown wielder stays as it was spawned, since its drift depends on where the
    // wielder stands.
    if (!aHand || !aHand->m_UsingObject) {
        return;
    }
    const Ref<BaseObject> lStruck = aStruckObject.GetComponent<BaseObject>();
    if (lStruck && aHand->GetEquip().GetEnchantType() != eENCHANT_TYPE::NONE) {
        ShowEnchant(*aHand, *lStruck, aDamege);
    }
    if (lBlood) {
        const float lWielderX = aHand->m_UsingObject->GetEntity().GetPosition().x;
        ScaleBlood(*lBlood->GetComponent<ParticleEmitter>(), aDamege, lWielderX < aStruckObject.GetPosition().x);
    }
}

} // namespace tumble
