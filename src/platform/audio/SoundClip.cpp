/*
 * Loads an Ogg Vorbis file whole and keeps it encoded, with its length read once at load. Decode
 * opens the bytes afresh on each call and returns all samples as interleaved 16-bit values.
 */
#include "platform/audio/SoundClip.h"

#include "platform/content/Resources.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace tumble {
namespace {

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

Decoder Open(const std::string& aEncoded, const std::string& aPath)
{
    // The decoder reads these bytes in place, so the string must outlive it.
    const auto* lBytes = reinterpret_cast<const unsigned char*>(aEncoded.data());
    Decoder lDecoder(stb_vorbis_open_memory(lBytes, int(aEncoded.size()), nullptr, nullptr), stb_vorbis_close);
    if (!lDecoder) {
        throw ContentError(aPath + ".ogg: not a sound");
    }
    return lDecoder;
}

} // namespace

AssetRef<SoundClip> SoundClip::LoadAsset(std::string_view aPath)
{
    std::optional<std::string> lEncoded = Resources::ReadFile(std::string(aPath) + ".ogg");
    if (!lEncoded) {
        // A missing file gives null, while one that cannot be decoded throws from Open.
        return nullptr;
    }
    auto lClip = std::make_shared<SoundClip>();
    lClip->m_strPath = aPath;
    lClip->m_strEncoded = std::move(*lEncoded);
    lClip->m_fLength = stb_vorbis_stream_length_in_seconds(Open(lClip->m_strEncoded, lClip->m_strPath).get());
    return lClip;
}

SoundClip::Samples SoundClip::Decode() const
{
    const Decoder lDecoder = Open(m_strEncoded, m_strPath);
    const stb_vorbis_info lInfo = stb_vorbis_get_info(lDecoder.get());
    Samples lSamples{int(lInfo.sample_rate), lInfo.channels};
    // The stream length counts samples per channel: 1000 of them in stereo need 2000 values.
    lSamples.values.resize(std::size_t(stb_vorbis_stream_length_in_samples(lDecoder.get())) * lInfo.channels);
    stb_vorbis_get_samples_short_interleaved(lDecoder.get(), lInfo.channels, lSamples.values.data(),
                                             int(lSamples.values.size()));
    return lSamples;
}

} // namespace tumble
