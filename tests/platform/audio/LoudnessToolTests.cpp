#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/RunProgram.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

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

// The same wave with its header saying otherwise.
std::string WithChannels(std::string aWave, std::uint16_t aChannels)
{
    std::memcpy(aWave.data() + 22, &aChannels, sizeof(aChannels));
    return aWave;
}

std::string WithRate(std::string aWave, std::uint32_t aRate)
{
    std::memcpy(aWave.data() + 24, &aRate, sizeof(aRate));
    return aWave;
}

// Its samples ahead of its format.
std::string WithDataFirst(const std::string& aWave)
{
    return aWave.substr(0, 12) + aWave.substr(36) + aWave.substr(12, 24);
}

// Runs the real meter on a file. Answers what it printed, and "failed" after it if it failed; one that does not end
// is stopped after a minute, which counts as a failure too.
std::string MeasureFile(const std::string& aFile)
{
    const Ran lRan = RunProgram({"timeout", "60", LOUDNESS_PROGRAM, aFile});
    if (lRan.ExitCode() == 124) {
        return lRan.said + "never ended";
    }
    return lRan.said + (lRan.Succeeded() ? "" : "failed");
}

std::string Measure(std::string_view aBytes)
{
    const TemporaryFolder lFolder;
    const std::string lFile = lFolder.GetPath() + "/heard.wav";
    Files::Write(lFile, aBytes);
    return MeasureFile(lFile);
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
        {WithRate(WaveOf(100), 0xFFFFFFFF), "has 4294967295 frames a second, and the meter takes at most 768000"},
        {WithRate(WaveOf(100), 0), "has 0 frames a second, and the meter needs at least 100"},
        {WithChannels(WaveOf(100), 0), "has 0 channels, and the meter takes 1 to 8"},
        {WithChannels(WaveOf(100), 65535), "has 65535 channels"},
        {WithDataFirst(WaveOf(100)), "gives no format before its samples"},
    };
    for (const auto& [lBytes, lSentence] : lCases) {
        EXPECT_THAT(Measure(lBytes), AllOf(HasSubstr(lSentence), HasSubstr("failed"))) << lBytes.size() << " bytes";
    }
}

// What is not a file is refused at once, as the game refuses it, and so is a file past what the meter holds: a pipe
// would wait for a writer for good, a device or a file of no end fill the memory.
TEST(LoudnessTool, ReadsOnlyAFileAndOnlyUpToALimit)
{
    const TemporaryFolder lFolder;
    const std::string lPipe = lFolder.GetPath() + "/pipe.wav";
    ASSERT_EQ(mkfifo(lPipe.c_str(), 0600), 0);
    const std::string lLarge = lFolder.GetPath() + "/large.wav";
    Files::Write(lLarge, WaveOf(100));
    ASSERT_EQ(truncate(lLarge.c_str(), off_t(2) << 30), 0);
    const std::pair<std::string, std::string_view> lCases[] = {
        {lPipe, "pipe.wav: it is not a file"},
        {"/dev/zero", "/dev/zero: it is not a file"},
        {lLarge, "large.wav holds more than 536870912 bytes"},
    };
    for (const auto& [lFile, lSentence] : lCases) {
        EXPECT_THAT(MeasureFile(lFile), AllOf(HasSubstr(lSentence), HasSubstr("failed"))) << lFile;
    }
}

} // namespace
} // namespace tumble
