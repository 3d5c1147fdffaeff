/*
 * Plays the game with random input and stops at the first sign that it is broken or stuck. For
 * each frame MonkeyCommand lets Monkey press or release something, runs the frame, and has Watch
 * examine the result. Monkey keeps what it holds down in a list with the frames left, so that
 * presses overlap and last for different times. Watch compares a short summary of the game with
 * that of the frame before.
 */
#include "playtest/Driver.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/ui/UiInspection.h"
#include "playtest/GameState.h"

#include <random>

namespace tumble::playtest {
namespace {

// Presses anything at any moment. Its draws are its own, so that it does not disturb the game's.
class Monkey {
public:
    explicit Monkey(int aSeed) : m_Generator(std::uint32_t(aSeed)) {}

    void Act()
    {
        LetGo(false);
        // Flurries find races between screens; calm spells let runs and fades come to their end.
        if (Below(300) == 0) {
            // The pause is the average number of frames between two actions: with 2 about every
            // second frame acts, with 60 about every sixtieth. A new one is drawn about every 300
            // frames.
            m_nPause = Pick(std::array{2, 6, 20, 60});
        }
        if (Below(m_nPause) != 0) {
            return;
        }
        // Out of 100: 62 touch a control, 10 touch any point, 24 press a key, 3 type text, and 1
        // releases everything.
        const int lChoice = Below(100);
        if (lChoice < 62) {
            TouchControl();
        } else if (lChoice < 72) {
            Touch({Below(960), Below(640)});
        } else if (lChoice < 96) {
            PressKey();
        } else if (lChoice < 99) {
            Input::TypeText(Pick(std::array{"a", "데굴", " ", ",", "<b>", "[n]", "+|", "{0}", "12", "\xFF"}));
        } else {
            // The holds stay in the list, so their own releases still follow later.
            Input::ReleaseAll();
        }
    }

    void LetGo(bool aEverything)
    {
        std::erase_if(m_listHolds, [&](Hold& aHold) {
            // Counted down before the frame runs, so a hold of length 1 spans exactly one frame.
            const bool lOver = --aHold.framesLeft <= 0 || aEverything;
            if (lOver) {
                aHold.release();
            }
            return lOver;
        });
    }

private:
    struct Hold {
        int framesLeft;
        std::function<void()> release;
    };

    // A plain remainder, because the results of std::uniform_int_distribution differ between
    // standard libraries while those of mt19937 are fixed; a seed draws the same numbers
    // everywhere. aLimit must be above 0.
    int Below(int aLimit) { return int(m_Generator() % std::uint32_t(aLimit)); }
    template <class List>
    typename List::value_type Pick(const List& aList)
    {
        return aList[Below(int(aList.size()))];
    }
    // One hold in four lasts 1 to 150 frames, the others 1 to 4.
    int HoldLength() { return 1 + Below(Below(4) == 0 ? 150 : 4); }

    void TouchControl()
    {
        if (const std::vector<ReachableControl> lControls = ListReachableControls(); !lControls.empty()) {
            Touch(Pick(lControls).rect.Center());
        }
    }

    void Touch(Vec2 aAt)
    {
        const int lFinger = ++m_nLastFinger;
        // One touch in five ends elsewhere, from 100 back to 99 ahead on each axis. Braces
        // evaluate left to right, so x is drawn before y.
        const Vec2 lEnd = Below(5) == 0 ? aAt + Vec2{Below(200) - 100, Below(200) - 100} : aAt;
        Input::FingerDown(lFinger, aAt);
        // Captured by value, since the release runs frames after these locals are gone.
        m_listHolds.push_back({HoldLength(), [=] {
                                   Input::FingerMove(lFinger, lEnd);
                                   Input::FingerUp(lFinger, lEnd);
                               }});
    }

    void PressKey()
    {
        const std::string lKey = Pick(
            std::array{"a", "backquote",  "c", "d", "downArrow", "e", "enter", "escape",    "k",  "leftArrow", "p", "q",
                       "r", "rightArrow", "s", "u", "upArrow",   "w", "z",     "backspace", "f12"});
        Input::KeyDown(lKey);
        m_listHolds.push_back({HoldLength(), [=] { Input::KeyUp(lKey); }});
    }

    std::mt19937 m_Generator;
    std::vector<Hold> m_listHolds;
    int m_nPause = 6;
    // Far above the driver's own fingers, which count from 100, so the two do not collide.
    int m_nLastFinger = 1 << 20;
};

// Fails on a logged error, and when the game stays as it is, or frozen without a screen, for far longer than any fade
// or flight takes.
class Watch {
public:
    void Look()
    {
        constexpr int kLongestUnchanged = 60 * 240;
        constexpr int kLongestFrozen = 60 * 10;
        std::string lSituation;
        for (const char* lPath : {"scene", "screens", "shot", "idle"}) {
            lSituation += ReadState(lPath).ToJson();
        }
        // exchange stores the new summary and returns the old one. The count grows only while they
        // are equal; the check below fails at the 14401st repeat in a row.
        m_nUnchanged = lSituation == std::exchange(m_strSituation, lSituation) ? m_nUnchanged + 1 : 0;
        // A time scale of 0 is normal while a screen is open, so only a stop with an empty stack
        // counts.
        m_nFrozen = Time::GetScale() == 0 && ReadState("screens").Items().empty() ? m_nFrozen + 1 : 0;
        if (m_nUnchanged > kLongestUnchanged || m_nFrozen > kLongestFrozen) {
            Fail(Format("a dead end at frame {0}, time scale {1}: {2}", Time::Frame(), Time::GetScale(), lSituation));
        }
        try {
            Driver::RequireClean();
        } catch (const std::exception& lError) {
            Fail(Format("{0} (at frame {1}: {2})", lError.what(), Time::Frame(), lSituation));
        }
    }

private:
    std::string m_strSituation;
    int m_nUnchanged = 0;
    int m_nFrozen = 0;
};

} // namespace

Node Driver::MonkeyCommand(const Words& aWords)
{
    Monkey lMonkey(aWords.size() > 1 ? ToInt(aWords[1]) : 1);
    Watch lWatch;
    for (int lLeft = ToInt(aWords[0]); lLeft > 0; --lLeft) {
        lMonkey.Act();
        RunFrames(1);
        lWatch.Look();
        if (World::IsQuitRequested()) {
            // Quitting is a valid result of random input, so the remaining frames go on in a fresh
            // world with the same Monkey and Watch.
            Restart();
        }
    }
    lMonkey.LetGo(true);
    // Lets the game take in the releases before the next command. It runs even when N is 0.
    RunFrames(1);
    return {};
}

} // namespace tumble::playtest
