/*
 * Hit effects built from pooled objects and from each actor's own slash. SpwanParticle takes an
 * effect from ObjectPooler and checks that it can emit. SpwanOnceParticle books its way back with
 * a delayed call to BackToParticleObject.
 */
#include "actors/BaseObject.h"
#include "core/CommonGameEngine.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "core/resources/ObjectPooler.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/graphics/ParticleEmitter.h"

namespace tumble {

Ref<Entity> GraphicsUtility::SpwanParticle(Vec3 aPos, std::string_view aTag, float /*aLifeTimeSec*/)
{
    const Ref<Entity> lObject = ObjectPooler::Instance().SpwanFromPool(aTag, aPos);
    if (!lObject) {
        LogManager::PushString(Format("The particle object {0} is null.", aTag), eLogType::Error);
        return nullptr;
    }
    if (!lObject->GetComponent<ParticleEmitter>()) {
        LogManager::PushString(Format("The object {0} has no particle system.", aTag), eLogType::Error);
        return nullptr;
    }
    return lObject;
}

void GraphicsUtility::SpwanOnceParticle(ParticleEmitter& aParticleSystem)
{
    const Ref<Entity> lObject = aParticleSystem.GetEntity();
    // The list must hold a Ref<Entity> in first place, the exact type that BackToParticleObject
    // casts to.
    CommonGameEngine::Instance().CallAfterSec(&BackToParticleObject, {lObject}, aParticleSystem.GetTotalSeconds());
}

void GraphicsUtility::BackToParticleObject(const CallbackParams& aParams)
{
    // The pointer form of any_cast gives null for another type instead of throwing, and an empty
    // reference is passed over too. An empty parameter list does throw, from at().
    const auto* lObject = std::any_cast<Ref<Entity>>(&aParams.at(0));
    if (lObject && *lObject) {
        ObjectPooler::Instance().BackToThePool(ObjectPooler::GetPoolTag(**lObject), *lObject);
    }
}

void GraphicsUtility::SlashEffect(Entity& aStruckObject, Vec3 aContactPoint)
{
    const Ref<BaseObject> lActor = aStruckObject.GetComponent<BaseObject>();
    if (!lActor || !lActor->m_Slash) {
        return;
    }
    // The slash is a single object held by the actor, so a second hit moves and turns the same
    // one.
    Entity& lSlash = *lActor->m_Slash;
    lSlash.SetActive(true);
    LogManager::PushString(Format("aContactPoint : ({0}, {1})", aContactPoint.x, aContactPoint.y));
    lSlash.SetRotation(Random::Range(0.0F, 360.0F));
    lSlash.SetPosition(aContactPoint);
    lSlash.GetComponent<AnimationPlayer>()->Play("Slash");
}

void GraphicsUtility::DoStrikingEffect(Vec3 aPos, Entity& aStruckObject, float aLifeTimeSec)
{
    const Ref<ParticleEmitter> lFlash = GetPart<ParticleEmitter>(SpwanParticle(aPos, "StrikingFlash", aLifeTimeSec));
    // The sound does not depend on the flash: it is heard even when the pool gave none.
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::HIT_NORMAL, aStruckObject);
    if (lFlash && !lFlash->IsPlaying()) {
        lFlash->Play();
    }
}

} // namespace tumble
