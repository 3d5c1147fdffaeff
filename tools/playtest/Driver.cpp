/*
 * Starts the game inside this process and plays it through lines of text. Run splits a line into
 * words, looks the first one up in a table of commands, checks the number of arguments against the
 * usage text and calls the matching member; RunScript does this for a file, line by line.
 * RunFrames moves the game on in steps of fixed length. The constructor sets up process-wide state
 * (device, clock, services, random numbers) before the world starts, while Restart replaces only
 * the world, so that state carries over.
 */
#include "playtest/Driver.h"

#include "GameTypes.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Clock.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Renderer.h"
#include "platform/objects/Scenes.h"
#include "platform/online/GameServices.h"
#include "playtest/GameState.h"

#include <chrono>
#include <fstream>
#include <iterator>

namespace tumble::playtest {
namespace {

// A quote only switches whether blanks separate words, so it may stand inside one: a"b c"d is the
// single word ab cd. There is no escape for the quote character itself.
std::vector<std::string> SplitWords(std::string_view aLine)
{
    std::vector<std::string> lWords;
    bool lQuoted = false;
    bool lInWord = false;
    for (const char lCharacter : Trim(aLine)) {
        if (!lQuoted && (lCharacter == ' ' || lCharacter == '\t')) {
            lInWord = false;
            continue;
        }
        // A word begins at its first character even if that is a quote, so "" gives an empty
        // argument instead of none.
        if (!std::exchange(lInWord, true)) {
            lWords.emplace_back();
        }
        if (lCharacter == '"') {
            lQuoted = !lQuoted;
        } else {
            lWords.back() += lCharacter;
        }
    }
    if (lQuoted) {
        Fail("a quote is not closed");
    }
    return lWords;
}

} // namespace

struct Driver::Command {
    // The name and the arguments; those in brackets may be left out, and "..." allows any number more.
    std::string_view usage;
    Node (Driver::*run)(const Words&);
};

const Driver::Command& Driver::FindCommand(const std::string& aName)
{
    static constexpr Command kCommands[] = {
        {"frames N", &Driver::Frames},
        {"key NAME [down|up]", &Driver::Key},
        {"type TEXT...", &Driver::Type},
        {"tap CONTROL", &Driver::Tap},
        {"hold CONTROL", &Driver::Hold},
        {"release CONTROL", &Driver::Release},
        {"slide CONTROL F", &Driver::Slide},
        {"touch ID down|move|up X Y", &Driver::Touch},
        {"await CONTROL [N]", &Driver::Await},
        {"dismiss CONTROL", &Driver::Dismiss},
        {"monkey N [SEED]", &Driver::MonkeyCommand},
        {"restart", &Driver::RestartCommand},
        {"close", &Driver::Close},
        {"state [PATH]", &Driver::State},
        {"controls", &Driver::Controls},
        {"texts", &Driver::Texts},
        {"objects CLASS", &Driver::Objects},
        {"sounds", &Driver::Sounds},
        {"screenshot FILE", &Driver::Screenshot},
        {"stats N", &Driver::Stats},
        {"expect PATH OP VALUE", &Driver::Expect},
        {"until PATH OP VALUE [N]", &Driver::Until},
        {"see TEXT [N]", &Driver::See},
        {"unclipped", &Driver::Unclipped},
        {"include FILE", &Driver::Include},
        {"scene NAME", &Driver::Scene},
        {"open PATH", &Driver::Open},
        {"place X Y", &Driver::Place},
        {"spawn TEMPLATE NAME X Y", &Driver::Spawn},
        {"give INDEX [N]", &Driver::Give},
        {"gold N", &Driver::Gold},
        {"exp N", &Driver::Exp},
    };
    // The name is the usage up to its first blank. For "restart", find gives npos and substr keeps
    // the whole text.
    for (const Command& lCommand : kCommands) {
        if (lCommand.usage.substr(0, lCommand.usage.find(' ')) == aName) {
            return lCommand;
        }
    }
    Fail("there is no command '" + aName + "'");
}

Driver::Driver(Options aOptions) : m_Options(std::move(aOptions))
{
    if (m_Options.dataDir.empty()) {
        m_Options.dataDir = m_TemporaryDir.emplace().GetPath();
    }
    // Parsed before the device is touched, so a malformed clock throws while that global is still
    // as it was.
    const std::optional<DateTime> lNow = DateTime::Parse(m_Options.clock);
    if (!lNow) {
        Fail("the clock is written as \"2026-05-01 12:00:00\"");
    }
    Device::Get() = {m_Options.dataDir, m_Options.language, m_Options.account, m_Options.servicesFile};
    Device::Get().Prepare();
    // From here to RegisterGameTypes the setup happens once per driver. Restart does not repeat
    // it, so the random sequence and the count of logged errors run on across a restart.
    Clock::Replace(lNow);
    GameServices::SetSteady(m_Options.steadyServices);
    Random::Seed(m_Options.seed);
    Log::ResetErrors();
    RegisterGameTypes();
    Start();
}

// m_World is declared after m_TemporaryDir and is therefore destroyed before it, so the folder
// still exists while the world is taken down.
Driver::~Driver()
{
    m_World->Quit();
}

void Driver::Start()
{
    m_World = std::make_unique<World>();
    if (m_Options.window) {
        Renderer::Get().OpenWindow("Tumbleborn");
    }
    Mixer::Get().SetObserver([this](const std::string& aPath) { m_listSounds.push_back(aPath); });
    Scenes::Load("LogoScene");
}

void Driver::Restart()
{
    m_World->Quit();
    // Destroyed before Start makes the next one; assigning a new world over the old would have
    // both alive for a moment.
    m_World.reset();
    m_HeldControls.clear();
    Start();
}

void Driver::RunFrames(int aCount)
{
    const std::function<void()> lDraw = m_Options.window ? [] { Renderer::Get().Present(); } : std::function<void()>();
    for (int i = 0; i < aCount; ++i) {
        const auto lStart = std::chrono::steady_clock::now();
        // The step is the same however long the frame really took, so game time does not depend on
        // the speed of the machine. Without a window lDraw is empty.
        m_World->RunFrame(Time::kFrameLength, lDraw);
        if (m_pFrameLengths) {
            m_pFrameLengths->push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - lStart).count());
        }
    }
}

// The '#' counts only as the first character after blanks. In "key a # note" it is an argument,
// which makes three where two are allowed, and the line fails with the usage.
bool Driver::IsCommand(std::string_view aLine)
{
    return !Trim(aLine).empty() && !Trim(aLine).starts_with('#');
}

Node Driver::Run(std::string_view aLine)
{
    if (!IsCommand(aLine)) {
        return Node::Map();
    }
    Words lWords = SplitWords(aLine);
    const Command& lCommand = FindCommand(lWords.front());
    lWords.erase(lWords.begin());
    // Blanks in the usage count the arguments and brackets the optional ones: "until PATH OP VALUE
    // [N]" has four blanks and one bracket, so it takes three or four. A usage text must therefore
    // have exactly one blank before each argument and none elsewhere.
    const auto lMost = std::count(lCommand.usage.begin(), lCommand.usage.end(), ' ');
    const auto lLeast = lMost - std::count(lCommand.usage.begin(), lCommand.usage.end(), '[');
    if (std::ssize(lWords) < lLeast || (std::ssize(lWords) > lMost && !lCommand.usage.ends_with("..."))) {
        Fail(Format("usage: {0}", lCommand.usage));
    }
    const Node lAnswer = (this->*lCommand.run)(lWords);
    // Commands with nothing to tell return an empty Node, which becomes a map here so that callers
    // can rely on one.
    return lAnswer ? lAnswer : Node::Map();
}

void Driver::RunScript(const std::string& aFile, void (*aAnswer)(const Node&))
{
    constexpr std::size_t kDeepest = 32;
    // Read as a stream, so that a script may also come through a pipe, as from the shell's <(...).
    std::optional<std::string> lText;
    if (std::ifstream lFile(aFile, std::ios::binary); lFile) {
        lText.emplace(std::istreambuf_iterator<char>(lFile), std::istreambuf_iterator<char>());
    }
    // Recursion is caught by depth, not by comparing names: 33 scripts may be open at once, and
    // the next one fails.
    if (!lText || m_listScripts.size() > kDeepest) {
        Fail(lText ? aFile + " includes itself" : "there is no script " + aFile);
    }
    m_listScripts.push_back(aFile);
    int lNumber = 0;
    for (const std::string& lLine : Split(*lText, "\n")) {
        ++lNumber;
        try {
            const Node lAnswer = Run(lLine);
            if (aAnswer && IsCommand(lLine)) {
                aAnswer(lAnswer);
            }
        } catch (const std::exception& lError) {
            // The entry goes before the error is passed on, so that a driver whose caller catches
            // it resolves later includes correctly. Each level adds its own place, as in "outer:3:
            // inner:7: message".
            m_listScripts.pop_back();
            Fail(Format("{0}:{1}: {2}", aFile, lNumber, lError.what()));
        }
    }
    m_listScripts.pop_back();
}

void Driver::RequireClean()
{
    if (Log::ErrorCount() > 0) {
        Fail(Format("{0} errors were logged, the last: {1}", Log::ErrorCount(), Log::LastError()));
    }
    if (const Node lMissing = ReadState("missingTexts"); !lMissing.Items().empty()) {
        Fail("texts are missing: " + lMissing.ToJson());
    }
}

Node Driver::Include(const Words& aWords)
{
    // A relative name is taken from the folder of the including script: "common" inside
    // "tests/run" opens "tests/common". If that script has no slash in its path, rfind gives npos,
    // adding 1 wraps to 0, and the prefix is empty.
    const std::string lOuter = m_listScripts.empty() || aWords[0].starts_with('/') ? "" : m_listScripts.back();
    // No aAnswer is passed on, so the results of the included lines are not reported one by one.
    RunScript(lOuter.substr(0, lOuter.rfind('/') + 1) + aWords[0]);
    return {};
}

int Driver::ToInt(const std::string& aWord)
{
    const std::optional<int> lNumber = ParseInt(aWord);
    if (!lNumber) {
        Fail("'" + aWord + "' is no whole number");
    }
    return *lNumber;
}

float Driver::ToFloat(const std::string& aWord)
{
    const std::optional<float> lNumber = ParseFloat(aWord);
    if (!lNumber) {
        Fail("'" + aWord + "' is no number");
    }
    return *lNumber;
}

Vec2 Driver::ToPoint(const std::string& aX, const std::string& aY)
{
    return {ToFloat(aX), ToFloat(aY)};
}

} // namespace tumble::playtest
