/*
 * Plays sound effects through one source on the manager's own entity or through a source on a
 * given object. The clips sit in an array indexed by eFX_SOUND_CLIP, with paths made from the
 * enumeration's member names, so LoadSoundCilps has to run before a request can find its clip. A
 * missing clip is logged as an error and the request stays silent.
 */
#include "core/audio/FxManager.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "core/LogManager.h"
#include "core/resources/ResourceLoader.h"
#include "platform/audio/SoundSource.h"
#include "platform/base/Enums.h"
#include "platform/base/Strings.h"
#include "save/PlayerDataManager.h"

namespace tumble {

namespace {

float GetVolumeSetting()
{
    return PlayerDataManager::Instance().m_SettingData.m_fSoundFX;
}

// Without a player the male yell stays as it is.
eFX_SOUND_CLIP InPlayersVoice(eFX_SOUND_CLIP aClip)
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    const bool lIsWoman = lPlayer && lPlayer->m_eGender == eGENDER::FEMALE;
    return aClip == eFX_SOUND_CLIP::PLAYER_YELL_M && lIsWoman ? eFX_SOUND_CLIP::PLAYER_YELL_F : aClip;
}

} // namespace

void FxManager::OnCreate()
{
    m_Source = GetEntity().AddComponent<SoundSource>();
}

std::string FxManager::GetClipPath(eFX_SOUND_CLIP aFxSoundClip)
{
    return Format("Game/Sound/fx/{0}", EnumName(aFxSoundClip));
}

void FxManager::LoadSoundCilps(bool aAssetBundle)
{
    m_ArrayFxAudioClips.clear();
    for (int i = 0; i < kClipCount; ++i) {
        const std::string lPath = GetClipPath(static_cast<eFX_SOUND_CLIP>(i));
        // A clip that fails to load still takes its place, which keeps index and enumeration value
        // in step.
        m_ArrayFxAudioClips.push_back(ResourceLoader::Instance().LoadFromAsset<SoundClip>(lPath, aAssetBundle));
    }
}

AssetRef<SoundClip> FxManager::FindClip(eFX_SOUND_CLIP aFxSoundClip)
{
    if (m_ArrayFxAudioClips.empty()) {
        LogManager::PushString("No Fx Sound init!", eLogType::Error);
        LoadSoundCilps();
        return nullptr;
    }
    // A negative value becomes a huge unsigned index, so the single bound check below covers both
    // ends.
    const auto lIndex = static_cast<std::size_t>(aFxSoundClip);
    if (lIndex >= m_ArrayFxAudioClips.size() || !m_ArrayFxAudioClips[lIndex]) {
        LogManager::PushString(Format("Sound enum{0} is null.", EnumName(aFxSoundClip)), eLogType::Error);
        return nullptr;
    }
    return m_ArrayFxAudioClips[lIndex];
}

void FxManager::FxPlay(eFX_SOUND_CLIP aFxSoundClip, float /*aVol*/, float aPitch)
{
    if (const AssetRef<SoundClip> lClip = FindClip(InPlayersVoice(aFxSoundClip))) {
        m_Source->pitch = aPitch;
        m_Source->volume = GetVolumeSetting();
        m_Source->PlayOnce(lClip);
    }
}

void FxManager::FxPlay(eFX_SOUND_CLIP aFxSoundClip, Entity& aObject, float aVol, float aPitch)
{
    Ref<SoundSource> lSource = aObject.GetComponent<SoundSource>();
    if (!lSource) {
        LogManager::PushString(aObject.GetName() + " has no sound source.", eLogType::Error);
        lSource = aObject.AddComponent<SoundSource>();
    }
    if (const AssetRef<SoundClip> lClip = FindClip(aFxSoundClip)) {
        lSource->pitch = aPitch;
        lSource->spatialBlend = 1;
        // The two volumes multiply: aVol 0.5 at a setting of 0.8 plays at 0.4.
        lSource->PlayOnce(lClip, aVol * GetVolumeSetting());
    }
}

void FxManager::FxStop()
{
    m_Source->Stop();
}

// Lasts only until the next FxPlay on the manager's source, which sets the volume from the
// settings again.
void FxManager::SetVolume(float aVolume)
{
    LogManager::PushString(Format("# FX Volume - {0}", aVolume));
    m_Source->volume = aVolume;
}

} // namespace tumble
