/*
 * Keeps a list of voices and, in each frame's effects phase, works out their gain, pitch and pan
 * afresh from their source and the main camera. Start only queues a voice; its first Advance asks
 * the speakers for a channel, and later ones adjust that channel or, without one, count down the
 * clip's length in real time. A voice leaves the list through StopWhere, which also releases its
 * channel.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/SoundSource.h"
#include "platform/base/Log.h"
#include "platform/graphics/Camera.h"

namespace tumble {
namespace {

// Within this distance of the camera, about the picture's middle half, a sound has its full volume.
constexpr float kNearDistance = 2.5F;
// At this distance to the side it comes from one speaker.
constexpr float kPanDistance = 6;

// NaN counts as the least.
float Within(float aValue, float aLeast, float aMost)
{
    // The comparison is false for NaN, which so falls to the least; std::clamp would hand NaN
    // through.
    return aValue > aLeast ? std::min(aValue, aMost) : aLeast;
}

Speakers::Levels LevelsOf(const SoundSource& aSource, float aVolume, Vec2 aListener)
{
    // The floor under the pitch keeps the countdown in Advance moving even for a source whose
    // pitch is 0.
    Speakers::Levels lLevels{.gain = Within(aSource.volume * aVolume, 0, 1), .pitch = Within(aSource.pitch, 0.1F, 4)};
    if (aSource.spatialBlend > 0) {
        const Vec2 lOffset = Vec2(aSource.GetEntity().GetPosition()) - aListener;
        // With a range of 12, a sound 7.25 away has (12 - 7.25) / 9.5 = 0.5 nearness, squared to a
        // quarter of its volume. The 0.1 prevents a division by zero when the range is no more
        // than the near distance.
        const float lNearness =
            Within((aSource.range - glm::length(lOffset)) / std::max(aSource.range - kNearDistance, 0.1F), 0, 1);
        lLevels.gain *= Lerp(1, lNearness * lNearness, aSource.spatialBlend);
        lLevels.pan = Within(lOffset.x / kPanDistance, -1, 1) * Clamp01(aSource.spatialBlend);
    }
    return lLevels;
}

} // namespace

Mixer::~Mixer()
{
    // The members are still alive here, so the channels are released before m_Speakers closes its
    // context.
    StopWhere([](const Voice& /*aVoice*/) { return true; });
}

void Mixer::Connect(std::unique_ptr<Speakers> aSpeakers)
{
    m_Speakers = std::move(aSpeakers);
    if (!m_Speakers) {
        Log::Notice("There is no sound device; the game runs silent.");
    }
}

// It begins in this frame's effects phase, with the settings that its source has by then.
void Mixer::Start(SoundSource& aSource, const AssetRef<SoundClip>& aClip, float aVolume, bool aIsOwnClip)
{
    // The clip must not be null, since its length is read here.
    m_listVoices.push_back({aSource, aClip, aVolume, aIsOwnClip, false, aClip->GetLength()});
    if (m_Observer) {
        m_Observer(aClip->GetPath());
    }
}

void Mixer::StopOwnClip(const SoundSource& aSource)
{
    StopWhere([&](const Voice& aVoice) { return aVoice.source == &aSource && aVoice.isOwnClip; });
}

void Mixer::StopAll(const SoundSource& aSource)
{
    StopWhere([&](const Voice& aVoice) { return aVoice.source == &aSource; });
}

bool Mixer::IsPlaying(const SoundSource& aSource) const
{
    return std::any_of(m_listVoices.begin(), m_listVoices.end(),
                       [&](const Voice& aVoice) { return aVoice.source == &aSource; });
}

void Mixer::StopWhere(const std::function<bool(Voice&)>& aTest)
{
    // The test may change the voice, as Advance does, so it runs in a plain loop, once for each
    // voice; a null clip marks those to erase afterwards.
    for (Voice& lVoice : m_listVoices) {
        if (aTest(lVoice)) {
            lVoice.clip = nullptr;
            if (lVoice.channel != 0) {
                Speakers::Release(lVoice.channel);
            }
        }
    }
    std::erase_if(m_listVoices, [](const Voice& aVoice) { return !aVoice.clip; });
}

void Mixer::RunPhase(Phase aPhase)
{
    if (aPhase == Phase::Effects && !m_listVoices.empty()) {
        const Ref<Camera> lCamera = Camera::FindMain();
        const Vec2 lListener = lCamera ? Vec2(lCamera->GetEntity().GetPosition()) : Vec2();
        // The source is tested first because Advance dereferences it.
        StopWhere([&](Voice& aVoice) { return !aVoice.source || !Advance(aVoice, lListener); });
    }
}

bool Mixer::Advance(Voice& aVoice, Vec2 aListener)
{
    Speakers::Levels lLevels = LevelsOf(*aVoice.source, aVoice.volume, aListener);
    lLevels.loop = aVoice.isOwnClip && aVoice.source->loop;
    // The first call answers true even without a channel, so a new voice lasts at least until the
    // next frame.
    if (!std::exchange(aVoice.begun, true)) {
        aVoice.channel = m_Speakers ? m_Speakers->Start(aVoice.clip, lLevels) : 0;
        return true;
    }
    if (aVoice.channel != 0) {
        Speakers::Adjust(aVoice.channel, lLevels);
        return Speakers::IsPlaying(aVoice.channel);
    }
    // Reached without speakers or when no channel was free. A clip of 2 seconds at pitch 2 is over
    // after 1.
    aVoice.secondsLeft -= Time::RealDelta() * lLevels.pitch;
    return lLevels.loop || aVoice.secondsLeft > 0;
}

} // namespace tumble
