/*
 * Drives OpenAL with one device and context, a buffer for each clip heard and a source for each
 * channel. Start decodes a clip on first use, keeps its buffer as long as the object lives and
 * plays it through a new source, which the caller must later release. The static channel calls act
 * on the current context, so they need an open Speakers.
 */
#include "platform/audio/Speakers.h"

#include "platform/base/MutedStandardError.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cmath>

namespace tumble {
namespace {

// Takes over the device and closes it if no context can be made. A null device gives null.
std::unique_ptr<Speakers> Open(ALCdevice* aDevice, const ALCint* aAttributes)
{
    ALCcontext* lContext = aDevice ? alcCreateContext(aDevice, aAttributes) : nullptr;
    if (!lContext) {
        if (aDevice) {
            alcCloseDevice(aDevice);
        }
        return nullptr;
    }
    alcMakeContextCurrent(lContext);
    // The mixer works out the fading with distance itself.
    alDistanceModel(AL_NONE);
    return std::make_unique<Speakers>(aDevice, lContext);
}

} // namespace

std::unique_ptr<Speakers> Speakers::OpenDefault()
{
    // It has a name so that it lasts through the return expression; an unnamed temporary would end
    // before the device is opened.
    const MutedStandardError lMuted;
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<Speakers> Speakers::OpenLoopback()
{
    // Render's two floats per frame rely on this stereo float format.
    const ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              kLoopbackRate,
                              0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

Speakers::~Speakers()
{
    // Deleting buffers needs a current context, so they go first. A buffer still attached to a
    // source cannot be deleted; channels must be released before this.
    for (const auto& [lClip, lBuffer] : m_Buffers) {
        alDeleteBuffers(1, &lBuffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_Context);
    alcCloseDevice(m_Device);
}

unsigned Speakers::BufferOf(const AssetRef<SoundClip>& aClip)
{
    // A new clip gets the entry 0, which is no buffer's name. If decoding throws, the 0 stays and
    // the next call tries again.
    ALuint& lBuffer = m_Buffers[aClip];
    if (lBuffer == 0) {
        const SoundClip::Samples lSamples = aClip->Decode();
        alGenBuffers(1, &lBuffer);
        alBufferData(lBuffer, lSamples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, lSamples.values.data(),
                     ALsizei(lSamples.values.size() * sizeof(lSamples.values[0])), lSamples.rate);
    }
    return lBuffer;
}

Speakers::Channel Speakers::Start(const AssetRef<SoundClip>& aClip, const Levels& aLevels)
{
    const ALuint lBuffer = BufferOf(aClip);
    ALuint lChannel = 0;
    alGenSources(1, &lChannel);
    // Stays 0 when OpenAL has no source left to give.
    if (lChannel != 0) {
        alSourcei(lChannel, AL_BUFFER, ALint(lBuffer));
        alSourcei(lChannel, AL_SOURCE_RELATIVE, AL_TRUE);
        Adjust(lChannel, aLevels);
        alSourcePlay(lChannel);
    }
    return lChannel;
}

void Speakers::Adjust(Channel aChannel, const Levels& aLevels)
{
    alSourcef(aChannel, AL_GAIN, aLevels.gain);
    alSourcef(aChannel, AL_PITCH, aLevels.pitch);
    alSourcei(aChannel, AL_LOOPING, aLevels.loop ? AL_TRUE : AL_FALSE);
    // A stereo pair stands 30 degrees to either side.
    const float lSide = aLevels.pan / 2;
    // Places the source one unit from the listener: a pan of 1 gives x 0.5 and z -0.866, which is
    // 30 degrees to the right.
    alSource3f(aChannel, AL_POSITION, lSide, 0, -std::sqrt(1 - lSide * lSide));
}

bool Speakers::IsPlaying(Channel aChannel)
{
    ALint lState = AL_STOPPED;
    alGetSourcei(aChannel, AL_SOURCE_STATE, &lState);
    return lState == AL_PLAYING;
}

void Speakers::Release(Channel aChannel)
{
    alSourceStop(aChannel);
    alDeleteSources(1, &aChannel);
}

std::vector<float> Speakers::Render(int aFrames)
{
    std::vector<float> lSamples(std::size_t(aFrames) * 2);
    alcRenderSamplesSOFT(m_Device, lSamples.data(), aFrames);
    return lSamples;
}

} // namespace tumble
