#pragma once

#include "platform/audio/SoundClip.h"

#include <map>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace tumble {

// The sound device: a real one, or a loopback whose output is asked for. At most one is open at a time.
class Speakers {
public:
    // 0 is no channel.
    using Channel = unsigned;
    struct Levels {
        float gain = 1;
        float pitch = 1;
        // From -1, left, to 1.
        float pan = 0;
        bool loop = false;
    };

    static constexpr int kLoopbackRate = 44100;

    // Null when there is no such device.
    static std::unique_ptr<Speakers> OpenDefault();
    static std::unique_ptr<Speakers> OpenLoopback();

    Speakers(ALCdevice_struct* aDevice, ALCcontext_struct* aContext) : m_Device(aDevice), m_Context(aContext) {}
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    // No channel when all are taken.
    Channel Start(const AssetRef<SoundClip>& aClip, const Levels& aLevels);
    static void Adjust(Channel aChannel, const Levels& aLevels);
    static bool IsPlaying(Channel aChannel);
    static void Release(Channel aChannel);

    // Of a loopback: the next frames, left and right in turn.
    std::vector<float> Render(int aFrames);

private:
    unsigned BufferOf(const AssetRef<SoundClip>& aClip);

    ALCdevice_struct* m_Device;
    ALCcontext_struct* m_Context;
    std::map<AssetRef<SoundClip>, unsigned> m_Buffers;
};

} // namespace tumble
