#pragma once

#include "platform/base/Math.h"
#include "platform/content/Node.h"
#include "platform/storage/TemporaryFolder.h"

#include <cstdint>
#include <map>
#include <optional>

namespace tumble {
class World;
struct ReachableControl;
} // namespace tumble

namespace tumble::playtest {

struct Options {
    // Empty: a new temporary folder.
    std::string dataDir;
    std::uint64_t seed = 1;
    std::string clock = "2026-05-01 12:00:00";
    std::string language = "en";
    std::string account;
    std::string servicesFile;
    // Draws every frame into a real window, as the game does; it needs a display.
    bool window = false;
    // Each frame waits for the answers of the game services asked for before it, so that a script plays the same
    // every time. Without it they come when they are ready, as on a real device.
    bool steadyServices = true;
};

// The whole game without a window, driven by the commands of docs/playtest.md. It starts at the logo scene.
// Only one exists at a time. Whatever fails throws.
class Driver {
public:
    explicit Driver(Options aOptions = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Runs one line, and answers what the command has to tell: a map, often empty.
    Node Run(std::string_view aLine);
    // Runs a script up to its first failure, whose message names the file and line. aAnswer hears each result.
    void RunScript(const std::string& aFile, void (*aAnswer)(const Node&) = nullptr);
    // Fails when the platform has logged an error or a text was missing.
    static void RequireClean();

    void RunFrames(int aCount);
    // From now on, adds the length of every frame that is run, in milliseconds, to the list; nullptr stops that.
    void TimeFrames(std::vector<double>* aLengths) { m_pFrameLengths = aLengths; }
    // Quits the game and starts it again on the same data folder.
    void Restart();
    const std::string& GetDataDir() const { return m_Options.dataDir; }

    static bool IsCommand(std::string_view aLine);

private:
    using Words = std::vector<std::string>;
    struct Command;
    // The frames for which a command waits unless it is told otherwise.
    static constexpr int kDefaultPatience = 3600;
    static const Command& FindCommand(const std::string& aName);

    void Start();
    static ReachableControl FindControl(const std::string& aControl);
    void Press(int aFinger, Vec2 aFrom, Vec2 aTo);

    // Playing
    Node Frames(const Words& aWords);
    Node Key(const Words& aWords);
    Node Type(const Words& aWords);
    Node Tap(const Words& aWords);
    Node Hold(const Words& aWords);
    Node Release(const Words& aWords);
    Node Slide(const Words& aWords);
    Node Touch(const Words& aWords);
    Node Await(const Words& aWords);
    Node Dismiss(const Words& aWords);
    Node MonkeyCommand(const Words& aWords);
    Node RestartCommand(const Words& aWords);
    Node Close(const Words& aWords);

    // Looking
    Node State(const Words& aWords);
    Node Controls(const Words& aWords);
    Node Texts(const Words& aWords);
    Node Objects(const Words& aWords);
    Node Sounds(const Words& aWords);
    Node Screenshot(const Words& aWords);
    Node Stats(const Words& aWords);
    Node Expect(const Words& aWords);
    Node Until(const Words& aWords);
    Node See(const Words& aWords);
    Node Unclipped(const Words& aWords);

    // Setting a stage
    Node Include(const Words& aWords);
    Node Scene(const Words& aWords);
    Node Open(const Words& aWords);
    Node Place(const Words& aWords);
    Node Spawn(const Words& aWords);
    Node Give(const Words& aWords);
    Node Gold(const Words& aWords);
    Node Exp(const Words& aWords);

    static int ToInt(const std::string& aWord);
    static Vec2 ToPoint(const std::string& aX, const std::string& aY);
    static float ToFloat(const std::string& aWord);

    Options m_Options;
    std::optional<TemporaryFolder> m_TemporaryDir;
    std::unique_ptr<World> m_World;
    // The scripts that are running, the innermost last.
    std::vector<std::string> m_listScripts;
    std::vector<std::string> m_listSounds;
    // The finger on each held control, and where it is.
    std::map<std::string, std::pair<int, Vec2>> m_HeldControls;
    int m_nLastFinger = 100;
    std::vector<double>* m_pFrameLengths = nullptr;
};

} // namespace tumble::playtest
