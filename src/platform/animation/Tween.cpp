/*
 * Runs timed changes between two Vec2 values, advanced once per Animation phase. Tween is a handle
 * that holds an id; the state lives in the Tweens system, where each call looks it up, so calls on
 * a finished tween do nothing.
 */
#include "platform/animation/Tween.h"

#include "platform/base/Log.h"
#include "platform/objects/World.h"

#include <map>

namespace tumble {
namespace {

struct Run {
    Ref<Component> target;
    Vec2 from;
    Vec2 to;
    float length = 0;
    std::function<void(Vec2)> apply;
    TweenOptions options;
    float elapsed = 0;
    bool paused = false;
    bool ended = false;

    void Advance()
    {
        elapsed += options.realTime ? Time::RealDelta() : Time::Delta();
        if (options.loop && length > 0) {
            // With length 1, an elapsed 1.25 goes on at 0.25, so a looping run does not reach its
            // end here.
            elapsed = std::fmod(elapsed, length);
        }
        ended = elapsed >= length;
        // An ended run gets exactly its goal, which also avoids dividing by a length of 0.
        apply(ended ? to : from + (to - from) * Eased(options.ease, elapsed / length));
    }
};

class Tweens final : public System {
public:
    std::uint64_t Add(Run aRun) { return m_Runs.emplace(++m_nLastId, std::move(aRun)).first->first; }

    Run* Find(std::uint64_t aId)
    {
        const auto lEntry = m_Runs.find(aId);
        return lEntry != m_Runs.end() && !lEntry->second.ended && lEntry->second.target ? &lEntry->second : nullptr;
    }

    void RunPhase(Phase aPhase) override
    {
        if (aPhase != Phase::Animation) {
            return;
        }
        // Callbacks may start or stop tweens meanwhile: adding to a map leaves its iterators
        // valid, and stopping just sets a flag. Erasing therefore waits until after the loop.
        for (auto& lEntry : m_Runs) {
            Run& lRun = lEntry.second;
            // A run also ends when its target is gone, even while paused, or when Guarded returns
            // false.
            if (!lRun.ended && (!lRun.target || (!lRun.paused && !Guarded("a tween", [&] { lRun.Advance(); })))) {
                lRun.ended = true;
            }
        }
        std::erase_if(m_Runs, [](const auto& aEntry) { return aEntry.second.ended; });
    }

private:
    std::map<std::uint64_t, Run> m_Runs;
    std::uint64_t m_nLastId = 0;
};

void SetSwitch(std::uint64_t aId, bool Run::*aSwitch, bool aOn)
{
    if (Run* lRun = World::Use<Tweens>().Find(aId)) {
        lRun->*aSwitch = aOn;
    }
}

} // namespace

Tween Tween::Start(Component& aTarget, Vec2 aFrom, Vec2 aTo, float aSeconds, std::function<void(Vec2)> aApply,
                   TweenOptions aOptions)
{
    Tween lTween;
    lTween.m_nId = World::Use<Tweens>().Add({aTarget, aFrom, aTo, aSeconds, std::move(aApply), aOptions});
    return lTween;
}

void Tween::Pause() const
{
    SetSwitch(m_nId, &Run::paused, true);
}

void Tween::Resume() const
{
    SetSwitch(m_nId, &Run::paused, false);
}

void Tween::Stop() const
{
    SetSwitch(m_nId, &Run::ended, true);
}

bool Tween::IsPlaying() const
{
    const Run* lRun = World::Use<Tweens>().Find(m_nId);
    return lRun && !lRun->paused;
}

} // namespace tumble
