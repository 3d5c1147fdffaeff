/*
 * Wraps the sound, particle, pool and template services in short calls for actors. Missing objects
 * and templates are passed on as null, so a caller can chain MakeFromTemplate into EmitterOf and
 * check once at the end.
 */
#include "actors/ActorEffects.h"

#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "core/resources/ObjectPooler.h"
#include "core/resources/ResourceLoader.h"
#include "platform/content/Template.h"
#include "platform/graphics/ParticleEmitter.h"

namespace tumble {

void PlaySoundAt(eFX_SOUND_CLIP aClip, Entity& aObject, float aPitch)
{
    FxManager::Instance().FxPlay(aClip, aObject, 1, aPitch);
}

Ref<Entity> SpwanEffect(std::string_view aTag, Vec3 aPosition)
{
    return GraphicsUtility::Instance().SpwanParticle(aPosition, aTag);
}

void ReturnToPool(Ref<Entity>& aObject)
{
    // The tag is read from the object itself, so the caller need not remember which pool it came
    // from.
    if (aObject) {
        ObjectPooler::Instance().BackToThePool(ObjectPooler::GetPoolTag(*aObject), aObject);
    }
    aObject = nullptr;
}

Ref<Entity> MakeFromTemplate(std::string_view aPath, Ref<Entity> aParent)
{
    const AssetRef<Template> lTemplate = ResourceLoader::Instance().LoadFromAsset<Template>(aPath);
    return lTemplate ? lTemplate->Instantiate(aParent) : nullptr;
}

Ref<ParticleEmitter> EmitterOf(Ref<Entity> aObject)
{
    return aObject ? aObject->GetComponent<ParticleEmitter>() : nullptr;
}

} // namespace tumble
