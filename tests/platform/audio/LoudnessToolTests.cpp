#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <sys/wait.h>

namespace tumble {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// A mono WAV file of 16-bit samples: a second of a tone at half of full scale.
std::string WaveOf(std::uint32_t aRate)
{
    std::string lSamples;
    for (std::uint32_t i = 0; i < aRate; ++i) {
        const auto lSample = std::int16_t(16384 * std::sin(6.2832 * 1000 * i / aRate));
        lSamples.append(reinterpret_cast<const char*>(&lSample), 2);
    }
    std::string lBytes;
    const auto lPut = [&](auto aValue) { lBytes.append(reinterpret_cast<const char*>(&aValue), sizeof(aValue)); };
    lBytes += "RIFF";
    lPut(std::uint32_t(36 + lSamples.size()));
    lBytes += "WAVEfmt ";
    lPut(std::uint32_t(16));
    lPut(std::uint16_t(1));
    lPut(std::uint16_t(1));
    lPut(aRate);
    lPut(aRate * 2);
    lPut(std::uint16_t(2));
    lPut(std::uint16_t(16));
    lBytes += "data";
    lPut(std::uint32_t(lSamples.size()));
    return lBytes + lSamples;
}

// Runs the real meter on the given bytes. Answers what it printed, and "failed" after it if it failed; one that
// does not end is stopped after a minute, which counts as a failure too.
std::string Measure(std::string_view aBytes)
{
    const TemporaryFolder lFolder;
    const std::string lFile = lFolder.GetPath() + "/heard.wav";
    Files::Write(lFile, aBytes);
    const std::string lCommand = Format("timeout 60 '{0}' '{1}' >'{1}.log' 2>&1", LOUDNESS_PROGRAM, lFile);
    const int lStatus = std::system(lCommand.c_str());
    std::string lSaid = Files::Read(lFile + ".log").value_or("");
    if (WIFEXITED(lStatus) && WEXITSTATUS(lStatus) == 124) {
        return lSaid + "never ended";
    }
    return lSaid + (lStatus != 0 ? "failed" : "");
}

TEST(LoudnessTool, MeasuresAWaveDownToAHundredFramesASecond)
{
    for (const std::uint32_t lRate : {44100u, 100u}) {
        EXPECT_THAT(Measure(WaveOf(lRate)), HasSubstr(R"({"seconds": 1.0, "integrated": )")) << lRate;
    }
}

TEST(LoudnessTool, RefusesWhatItCannotMeasureWithASentence)
{
    const std::pair<std::string, std::string_view> lCases[] = {
        {WaveOf(99), "has 99 frames a second, and the meter needs at least 100"},
        {WaveOf(50), "has 50 frames a second"},
        {WaveOf(16), "has 16 frames a second"},
        {"RIFF", "is not a WAV file"},
        {std::string("RIFF\0\0", 6), "is not a WAV file"},
        {std::string("RIFF\0\0\0", 7), "is not a WAV file"},
        {WaveOf(44100).substr(0, 30), "the file ends too soon"},
    };
    for (const auto& [lBytes, lSentence] : lCases) {
        EXPECT_THAT(Measure(lBytes), AllOf(HasSubstr(lSentence), HasSubstr("failed"))) << lBytes.size() << " bytes";
    }
}

} // namespace
} // namespace tumble
