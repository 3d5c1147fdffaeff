/*
 * Passes a component's requests to the shared Mixer, which keeps the voices and reads this
 * source's settings again each frame.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/Mixer.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void SoundSource::Describe(TypeBuilder<SoundSource>& aType)
{
    aType.Field("clip", &SoundSource::clip)
        .Field("loop", &SoundSource::loop)
        .Field("playOnEnable", &SoundSource::playOnEnable)
        .Field("volume", &SoundSource::volume)
        .Field("pitch", &SoundSource::pitch)
        .Field("spatialBlend", &SoundSource::spatialBlend)
        .Field("range", &SoundSource::range)
        .Method("Play", &SoundSource::Play);
}

void SoundSource::Play()
{
    // Comes before the check, so Play without a clip still ends the earlier run. One-shots go on.
    Mixer::Get().StopOwnClip(*this);
    if (clip && IsRunning()) {
        Mixer::Get().Start(*this, clip, 1, true);
    }
}

void SoundSource::PlayOnce(const AssetRef<SoundClip>& aClip, float aVolume)
{
    if (aClip && IsRunning()) {
        Mixer::Get().Start(*this, aClip, aVolume, false);
    }
}

void SoundSource::Stop()
{
    Mixer::Get().StopAll(*this);
}

bool SoundSource::IsPlaying() const
{
    return Mixer::Get().IsPlaying(*this);
}

void SoundSource::OnEnable()
{
    if (playOnEnable) {
        Play();
    }
}

void SoundSource::OnDisable()
{
    // Ends one-shots too. Enabling the source again resumes nothing; with playOnEnable the clip
    // starts from its beginning.
    Stop();
}

} // namespace tumble
