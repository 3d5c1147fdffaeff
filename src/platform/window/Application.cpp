#include "platform/window/Application.h"

#include "platform/audio/Mixer.h"
#include "platform/content/Resources.h"
#include "platform/graphics/Renderer.h"
#include "platform/window/Display.h"
#include "platform/window/WindowEvents.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace tumble {
namespace {

volatile std::sig_atomic_t sEndingSignal = 0;

void OnEndingSignal(int aSignal)
{
    sEndingSignal = aSignal;
}

// SDL makes its quit event of SIGINT and SIGTERM. The other signals that end a program and can be caught end the game
// the same way, with its last save: the terminal that ran it closed (SIGHUP), or Ctrl-\ (SIGQUIT). One that the game
// was started to ignore, as under nohup, stays ignored.
void CatchEndingSignals()
{
    for (const int lSignal : {SIGHUP, SIGQUIT}) {
        struct sigaction lOld {};
        if (sigaction(lSignal, nullptr, &lOld) != 0 || lOld.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction lAction {};
        lAction.sa_handler = OnEndingSignal;
        sigemptyset(&lAction.sa_mask);
        lAction.sa_flags = SA_RESTART;
        sigaction(lSignal, &lAction, nullptr);
    }
}

// Holds the frames to the target rate, whatever the display's.
class FramePacer {
public:
    // Waits until the next frame is due, and answers its length in seconds.
    float Wait()
    {
        const Seconds lPeriod(1.0 / std::max(Time::GetTargetFrameRate(), 1));
        m_Due += lPeriod;
        std::this_thread::sleep_until(m_Due - kSlack);
        const Moment lNow = SteadyClock::now();
        // Frames that were lost are not made up for.
        m_Due = std::max(m_Due, lNow - kSlack);
        const Seconds lLength = lNow - std::exchange(m_Last, lNow);
        // A frame that is on time counts as exactly one period, so that the timer's jitter does not show as judder.
        return float((std::chrono::abs(lLength - lPeriod) < kSlack * 2 ? lPeriod : lLength).count());
    }

private:
    using SteadyClock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    using Moment = std::chrono::time_point<SteadyClock, Seconds>;

    // Lets a display that runs a little off the target rate set the pace.
    static constexpr Seconds kSlack{0.001};

    Moment m_Last = SteadyClock::now();
    Moment m_Due = m_Last;
};

} // namespace

void RunApplication(World& aWorld, const std::string& aTitle, std::string_view aIconPath)
{
    Renderer& lRenderer = Renderer::Get();
    Display& lDisplay = lRenderer.OpenWindow(aTitle);
    if (const AssetRef<Texture> lIcon = Resources::Load<Texture>(aIconPath)) {
        lDisplay.SetIcon(*lIcon);
    }
    Mixer::Get().Connect(Speakers::OpenDefault());
    WindowEvents lEvents(lDisplay);
    CatchEndingSignals();
    // A display that goes away takes the program with it, and only the quit hooks run first.
    Display::SetOnLost([&aWorld] { aWorld.Quit(); });
    FramePacer lPacer;
    while (!World::IsQuitRequested()) {
        const float lLength = lPacer.Wait();
        lEvents.Pump();
        if (sEndingSignal != 0) {
            World::RequestQuit();
            break;
        }
        aWorld.RunFrame(lLength, [&lRenderer] { lRenderer.Present(); });
    }
    Display::SetOnLost({});
    aWorld.Quit();
}

} // namespace tumble
