#pragma once

#include "core/SingleTon.h"
#include "core/audio/FxSoundClip.h"

namespace tumble {

class SoundClip;
class SoundSource;

// Plays the sound effects, at the volume of the settings.
class FxManager : public SingleTon<FxManager> {
public:
    using eFX_SOUND_CLIP = tumble::eFX_SOUND_CLIP;
    static constexpr int kClipCount = static_cast<int>(eFX_SOUND_CLIP::MAX);

    static std::string GetClipPath(eFX_SOUND_CLIP aFxSoundClip);
    void LoadSoundCilps(bool aAssetBundle = false);

    // Heard alike everywhere, so aVol has no say. A request that finds no clips loads them and plays nothing.
    void FxPlay(eFX_SOUND_CLIP aFxSoundClip, float aVol = 1, float aPitch = 1);
    // Heard from where the object is.
    void FxPlay(eFX_SOUND_CLIP aFxSoundClip, Entity& aObject, float aVol = 1, float aPitch = 1);
    void FxStop();
    void SetVolume(float aVolume);

    // By eFX_SOUND_CLIP. Empty until the clips are first loaded.
    std::vector<AssetRef<SoundClip>> m_ArrayFxAudioClips;

private:
    void OnCreate() override;
    AssetRef<SoundClip> FindClip(eFX_SOUND_CLIP aFxSoundClip);

    Ref<SoundSource> m_Source;
};

} // namespace tumble
