#pragma once

#include "platform/content/Asset.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tumble {

// A baked effect or tune. Its samples are decoded only when it is first heard.
class SoundClip : public Asset {
public:
    struct Samples {
        int rate = 0;
        int channels = 0;
        std::vector<std::int16_t> values;
    };

    static AssetRef<SoundClip> LoadAsset(std::string_view aPath);

    const std::string& GetPath() const { return m_strPath; }
    // In seconds.
    float GetLength() const { return m_fLength; }
    Samples Decode() const;

private:
    std::string m_strPath;
    std::string m_strEncoded;
    float m_fLength = 0;
};

} // namespace tumble
