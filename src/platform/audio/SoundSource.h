#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/objects/Component.h"

namespace tumble {

// Plays a clip of its own, and any number of one-shots beside it. The settings may be changed at any time and
// govern all that is still playing. Sounds go on in real time, and stop when the source stops running.
class SoundSource : public Component {
public:
    static void Describe(TypeBuilder<SoundSource>& aType);

    // Starts `clip` from its beginning.
    void Play();
    void PlayOnce(const AssetRef<SoundClip>& aClip, float aVolume = 1);
    void Stop();
    bool IsPlaying() const;

    AssetRef<SoundClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1;
    // 0 is heard alike everywhere; 1 pans and fades with the distance from the main camera.
    float spatialBlend = 0;
    // The distance at which a positional sound has faded out.
    float range = 12;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tumble
