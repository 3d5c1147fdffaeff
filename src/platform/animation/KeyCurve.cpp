#include "platform/animation/KeyCurve.h"

#include <algorithm>

namespace tumble {
namespace {

// Adds the keys of the passes before and after, which the curve runs into at both its ends.
std::vector<KeyCurve::Key> WithNeighbourPasses(std::vector<KeyCurve::Key> aKeys)
{
    // A curve keyed at both ends may end elsewhere than it began, as a full turn does.
    float lGainPerPass = 0;
    if (aKeys.size() > 1 && aKeys.front().time == 0 && aKeys.back().time == 1) {
        lGainPerPass = aKeys.back().value - aKeys.front().value;
        aKeys.front().ease = aKeys.back().ease;
        aKeys.pop_back();
    }
    const int lCount = int(aKeys.size());
    std::vector<KeyCurve::Key> lKeys;
    for (int i = -2; i < lCount + 2; ++i) {
        const int lPass = (i + 2 * lCount) / lCount - 2;
        const KeyCurve::Key& lKey = aKeys[std::size_t(i - lPass * lCount)];
        lKeys.push_back({lKey.time + float(lPass), lKey.value + lGainPerPass * float(lPass), lKey.ease});
    }
    return lKeys;
}

float SlopeBetween(const KeyCurve::Key& aFrom, const KeyCurve::Key& aTo)
{
    return aTo.time > aFrom.time ? (aTo.value - aFrom.value) / (aTo.time - aFrom.time) : 0;
}

} // namespace

KeyCurve::KeyCurve(std::vector<Key> aKeys, bool aLoop)
{
    std::ranges::stable_sort(aKeys, {}, &Key::time);
    for (const Key& lKey : aLoop ? WithNeighbourPasses(aKeys) : aKeys) {
        m_listKnots.push_back({lKey});
    }
    // The harmonic mean of the two slopes, and none at a peak, keeps the curve between its keys.
    for (std::size_t i = 1; i + 1 < m_listKnots.size(); ++i) {
        const float lIn = SlopeBetween(m_listKnots[i - 1], m_listKnots[i]);
        const float lOut = SlopeBetween(m_listKnots[i], m_listKnots[i + 1]);
        m_listKnots[i].slope = lIn * lOut > 0 ? 2 * lIn * lOut / (lIn + lOut) : 0;
    }
}

float KeyCurve::At(float aTime) const
{
    const auto lTo = std::ranges::find_if(m_listKnots, [aTime](const Knot& aKnot) { return aKnot.time > aTime; });
    if (lTo == m_listKnots.begin()) {
        return lTo->value;
    }
    const Knot& lFrom = *(lTo - 1);
    if (lTo == m_listKnots.end()) {
        return lFrom.value;
    }
    const float lSpan = lTo->time - lFrom.time;
    const float lRise = lTo->value - lFrom.value;
    const float lDone = (aTime - lFrom.time) / lSpan;
    if (lTo->ease) {
        return lFrom.value + lRise * Eased(*lTo->ease, lDone);
    }
    const float lLeft = 1 - lDone;
    return lFrom.value + lRise * lDone * lDone * (3 - 2 * lDone) +
           lSpan * lDone * lLeft * (lFrom.slope * lLeft - lTo->slope * lDone);
}

} // namespace tumble
