// What a hit leaves behind: burns, flashes and bleeding.
#include "actors/ActorEffects.h"
#include "actors/player/PlayerBase.h"
#include "core/GlobalStatic.h"
#include "core/audio/FxSoundClip.h"
#include "core/resources/ObjectPooler.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/graphics/SpriteView.h"

#include <functional>

namespace tumble {
namespace {

// This is half the length of a flash, so a burn flashes for one second.
constexpr float kBurnFlashSeconds = 0.5F;

// People are switched off when they leave the view, which ends their routines midway. This tidies up either way.
class WhenRoutineEnds {
public:
    explicit WhenRoutineEnds(std::function<void()> aTidy) : m_Tidy(std::move(aTidy)) {}
    // A copy would run the tidying a second time, and too early.
    WhenRoutineEnds(const WhenRoutineEnds&) = delete;
    WhenRoutineEnds& operator=(const WhenRoutineEnds&) = delete;
    ~WhenRoutineEnds() { m_Tidy(); }

private:
    std::function<void()> m_Tidy;
};

// The body's own sprites, without the arrows that stick in it.
std::vector<Ref<SpriteView>> BodyViews(Entity& aBody)
{
    std::vector<Ref<SpriteView>> lViews = aBody.GetComponentsBelow<SpriteView>();
    std::erase_if(lViews,
                  [](Ref<SpriteView> aView) { return aView->GetEntity().GetTag() == GlobalStatic::TAG_BULLET; });
    return lViews;
}

void Paint(const std::vector<Ref<SpriteView>>& aViews, Color aColor)
{
    for (const Ref<SpriteView>& lView : aViews) {
        // The list is kept over several frames, and a sprite in it may be gone by then.
        if (lView) {
            lView->material.color = aColor;
        }
    }
}

} // namespace

Routine BaseObject::StartDebuffEffect(float aStartDelay, float aInterval, eDEBUFF_STATE aDebuff, float aPower,
                                      int aTicks, Ref<BaseObject> aAttacker)
{
    return BeginDebuff(this, aStartDelay, aInterval, aDebuff, aPower, aTicks, aAttacker);
}

// Works through aVictim alone and checks it after the delay, since the victim may be destroyed
// while the routine waits.
Routine BaseObject::BeginDebuff(Ref<BaseObject> aVictim, float aStartDelay, float aInterval, eDEBUFF_STATE aDebuff,
                                float aPower, int aTicks, Ref<BaseObject> aAttacker)
{
    co_await GameSeconds{aStartDelay};
    if (!aVictim) {
        co_return;
    }
    // A burn that is already running is neither restarted nor extended by a second one of its
    // kind. The two kinds have separate flags and counts, so they can run side by side.
    if (aDebuff == eDEBUFF_STATE::DOT_BURNING && !aVictim->m_bBurning) {
        aVictim->m_nDebufBurnCount = 0;
        aVictim->m_nLimitDebufBurnCount = aTicks;
    } else if (aDebuff == eDEBUFF_STATE::DOT_DARK_BURNING && !aVictim->m_bDarkBurn) {
        aVictim->m_nDebufDarkBurnCount = 0;
        aVictim->m_nLimitDebufDarkBurnCount = aTicks;
    } else {
        co_return;
    }
    // The ticks run as a routine of the victim. The power loses its fraction here: 4.9 burns for
    // 4.
    aVictim->StartRoutine(aVictim->RunDebuff(aDebuff, aInterval, TruncateToInt(aPower), aAttacker));
}

Routine BaseObject::RunDebuff(eDEBUFF_STATE aDebuff, float aInterval, int aPower, Ref<BaseObject> aAttacker)
{
    const bool lDark = aDebuff == eDEBUFF_STATE::DOT_DARK_BURNING;
    // The pointer to member and the two references let one loop serve both kinds of burn.
    bool BaseObject::*const lRunning = lDark ? &BaseObject::m_bDarkBurn : &BaseObject::m_bBurning;
    int& lCount = lDark ? m_nDebufDarkBurnCount : m_nDebufBurnCount;
    const int& lLimit = lDark ? m_nLimitDebufDarkBurnCount : m_nLimitDebufBurnCount;
    const Ref<BaseObject> lSelf = this;

    this->*lRunning = true;
    // The tidying holds a Ref instead of the bare object, because the actor itself may be gone
    // when the routine is ended. Without it, a burn cut short would leave its flag set and block
    // later ones of its kind.
    const WhenRoutineEnds lStop([lSelf, lRunning] {
        if (lSelf) {
            (*lSelf).*lRunning = false;
        }
    });
    // With 3 ticks and an interval of 1, damage falls at 0, 1 and 2 seconds. The last wait is
    // served as well, so the flag clears at 3 seconds. Death is checked before each tick and ends
    // the burn early.
    while (m_eObjectState != eOBJECT_STATE::DIE && lCount < lLimit) {
        lDark ? DoDarkBurn() : DoBurn();
        // Damege is called directly, so a tick does not put the victim into DAMEGED as a hit does.
        // The body's defence still applies, but not that of the equipment.
        Damege(aPower, lSelf.As<PlayerBase>() ? colors::kRed : colors::kWhite, false);
        if (lDark && aAttacker) {
            // The attacker gains the full power of the tick, whatever the victim's defence took
            // off.
            aAttacker->Heal(aPower);
        }
        ++lCount;
        co_await GameSeconds{aInterval};
    }
}

void BaseObject::DoBurn()
{
    StartRoutine(DoFlashOnce(GlobalStatic::COLOR_ENCHANT_FLAME, kBurnFlashSeconds));
    PlaySoundAt(eFX_SOUND_CLIP::BURNING_DOT, GetEntity());
    SpwanBodyParticle("BurningDot");
}

void BaseObject::DoDarkBurn()
{
    StartRoutine(DoFlashOnce(GlobalStatic::COLOR_ENCHANT_DARK, kBurnFlashSeconds));
    PlaySoundAt(eFX_SOUND_CLIP::BURNING_DOT, GetEntity());
    SpwanBodyParticle("DarkBurningDot");
}

void BaseObject::DoDark(Ref<BaseObject> aAttacker, int aDamege)
{
    if (aAttacker) {
        // A tenth of the damage, rounded down, and at least 1: 57 heals 5, and 12 heals 1.
        aAttacker->Heal(aDamege < 20 ? 1 : aDamege / 10);
    }
    PlaySoundAt(eFX_SOUND_CLIP::WEAPON_SWORD, GetEntity());
    PlaySoundAt(eFX_SOUND_CLIP::ENCHANT_DARK, GetEntity());
    SpwanBodyParticle("EnchantType_Dark");
}

void BaseObject::DoBlood()
{
    PlaySoundAt(eFX_SOUND_CLIP::WEAPON_SWORD, GetEntity());
    SpwanBodyParticle("Bleeding");
}

void BaseObject::SpwanBodyParticle(std::string_view aTag)
{
    m_BodyParticle = SpwanEffect(aTag, GetEntity().GetPosition());
    if (const Ref<ParticleEmitter> lEmitter = EmitterOf(m_BodyParticle)) {
        lEmitter->Play();
    }
}

void BaseObject::TurnBackObjectPool(std::string_view aTag)
{
    if (m_BodyParticle) {
        // The member is emptied as the particle is handed over, so a second call does not return
        // it twice.
        ObjectPooler::Instance().BackToThePool(aTag, std::exchange(m_BodyParticle, nullptr));
    }
}

Routine BaseObject::DoFlashOnce(Color aColor, float aTime, std::string aObjectName)
{
    std::vector<Ref<SpriteView>> lViews = BodyViews(GetEntity());
    std::erase_if(lViews, [&](Ref<SpriteView> aView) {
        const Entity& lPart = aView->GetEntity();
        // Without a name, all the body's sprites flash except those tagged as UI; with one, only
        // the parts of exactly that name do.
        return aObjectName.empty() ? lPart.GetTag() == GlobalStatic::TAG_UI_OBJECT : lPart.GetName() != aObjectName;
    });
    // Holds its own copy of the list, so the flashed sprites turn white again even if the routine
    // is ended midway.
    const WhenRoutineEnds lRestore([lViews] { Paint(lViews, colors::kWhite); });

    co_await EndOfFrame{};
    float lElapsed = Time::Delta();
    // The colour rises for aTime and falls for aTime. A time of 0 skips the loop, and with it the
    // division by aTime.
    while (lElapsed < 2 * aTime) {
        // With aTime 0.5, the share of aColor is 0.5 at 0.25 seconds, 1 at 0.5 seconds and back to
        // 0.5 at 0.75 seconds. The alpha is held at 1 so that a flash does not make the body
        // see-through.
        Paint(lViews, Lerp(m_Color, aColor, 1 - std::abs(lElapsed / aTime - 1)).WithAlpha(1));
        co_await EndOfFrame{};
        lElapsed += Time::Delta();
    }
    SetMaterialDefaultColor();
}

void BaseObject::SetMaterialDefaultColor()
{
    // Covers all the body's sprites apart from stuck arrows, including those that a flash by name
    // left out.
    Paint(BodyViews(GetEntity()), colors::kWhite);
}

void BaseObject::InitBloodFood(Ref<ParticleEmitter> aEmitter, Entity& aAnchor, Vec3 aOffset, bool aBeside)
{
    if (!aEmitter) {
        return;
    }
    // The emitter is emptied and kept silent, also when its entity is switched on. It bleeds once
    // BloodFlood or ReleaseParts plays it.
    aEmitter->Clear();
    aEmitter->Stop();
    aEmitter->loop = true;
    aEmitter->playOnEnable = false;
    Entity& lFlood = aEmitter->GetEntity();
    // ReleaseParts finds the emitter by this prefix and the part's name, so the two places must
    // agree.
    lFlood.SetName("BloodFlood_" + aAnchor.GetName());
    // Beside the anchor, the emitter hangs from the anchor's parent and stays behind when that
    // part is torn off.
    lFlood.SetParent(aBeside ? aAnchor.GetParent() : aAnchor, false);
    // A sibling is placed in the parent's space, so the anchor's own position is added: an offset
    // of 0.5 up from an anchor at height 2 gives 2.5.
    lFlood.SetLocalPosition(aBeside ? aOffset + aAnchor.GetLocalPosition() : aOffset);
}

void BaseObject::BloodFlood(bool aOn, Ref<ParticleEmitter> aEmitter)
{
    // Without an emitter of its own the call goes to the centre flood, and if there is none
    // either, nothing happens.
    if (const Ref<ParticleEmitter> lEmitter = aEmitter ? aEmitter : EmitterOf(m_BloodFloodParticle_Center)) {
        aOn ? lEmitter->Play() : lEmitter->Stop();
    }
}

} // namespace tumble
