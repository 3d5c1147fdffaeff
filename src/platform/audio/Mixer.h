#pragma once

#include "platform/audio/Speakers.h"
#include "platform/objects/World.h"

namespace tumble {

class SoundSource;

// Keeps all that is playing in step with its source. Without speakers it only keeps time, so that the game
// behaves the same whether or not it is heard.
class Mixer : public System {
public:
    static Mixer& Get() { return World::Use<Mixer>(); }
    ~Mixer() override;

    // Before anything plays. Given none, it says that the game runs silent.
    void Connect(std::unique_ptr<Speakers> aSpeakers);
    // Told the resource path of each sound that starts.
    void SetObserver(std::function<void(const std::string&)> aObserver) { m_Observer = std::move(aObserver); }

    void Start(SoundSource& aSource, const AssetRef<SoundClip>& aClip, float aVolume, bool aIsOwnClip);
    void StopOwnClip(const SoundSource& aSource);
    void StopAll(const SoundSource& aSource);
    bool IsPlaying(const SoundSource& aSource) const;

private:
    struct Voice {
        Ref<SoundSource> source;
        AssetRef<SoundClip> clip;
        float volume = 1;
        bool isOwnClip = false;
        bool begun = false;
        float secondsLeft = 0;
        Speakers::Channel channel = 0;
    };

    void RunPhase(Phase aPhase) override;
    // Answers whether it is still playing.
    bool Advance(Voice& aVoice, Vec2 aListener);
    void StopWhere(const std::function<bool(Voice&)>& aTest);

    std::unique_ptr<Speakers> m_Speakers;
    std::vector<Voice> m_listVoices;
    std::function<void(const std::string&)> m_Observer;
};

} // namespace tumble
