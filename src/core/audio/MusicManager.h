#pragma once

#include "core/SingleTon.h"

namespace tumble {

class SoundSource;

// Plays one looping tune, which goes on through scene changes until something stops or replaces it.
class MusicManager : public SingleTon<MusicManager> {
public:
    // Always from the beginning. A tune that does not load leaves the previous one.
    void BGMPlay(std::string_view aPath);
    void BGMStop();
    void SetVolume(float aVolume);
    bool IsBGMPlaying() const;
    void SetMusicClip(std::string_view aBGMPath, bool aAssetBundle = false);

private:
    void OnCreate() override;

    Ref<SoundSource> m_Source;
};

} // namespace tumble
