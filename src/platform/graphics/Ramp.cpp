/*
 * Reads ramps of numbers or colours and blends between the two keys around a time. FromNode leaves
 * the keys in rising order, and At depends on that for its search and its division.
 */
#include "platform/graphics/Ramp.h"

#include "platform/base/Strings.h"
#include "platform/objects/Codec.h"

namespace tumble {

template <class T>
Ramp<T> Ramp<T>::FromNode(const Node& aNode)
{
    Ramp lRamp;
    if (!aNode.IsMap()) {
        // Five values get times 0, 0.25, 0.5, 0.75 and 1. A single value would divide by zero, so
        // the steps are at least 1.
        const float lSteps = std::max(float(aNode.Items().size()) - 1, 1.0F);
        for (const Node& lValue : aNode.Items()) {
            lRamp.keys.push_back({float(lRamp.keys.size()) / lSteps, ReadAs<T>(lValue)});
        }
        return lRamp;
    }
    for (const Node::Entry& lEntry : aNode.Entries()) {
        const std::optional<float> lTime = ParseFloat(lEntry.key);
        // Equal times are refused too, as At divides by the gap between keys.
        if (!lTime || (!lRamp.keys.empty() && *lTime <= lRamp.keys.back().time)) {
            lEntry.value.Fail("expected times in rising order, not '" + lEntry.key + "'");
        }
        lRamp.keys.push_back({*lTime, ReadAs<T>(lEntry.value)});
    }
    return lRamp;
}

template <class T>
T Ramp<T>::At(float aTime) const
{
    if (keys.empty()) {
        return T{1};
    }
    const auto lNext = std::find_if(keys.begin(), keys.end(), [aTime](const Key& aKey) { return aKey.time > aTime; });
    // Outside the keys the nearest end's value holds.
    if (lNext == keys.begin() || lNext == keys.end()) {
        return lNext == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& lLast = *std::prev(lNext);
    return Lerp(lLast.value, lNext->value, (aTime - lLast.time) / (lNext->time - lLast.time));
}

// The templates are defined in this file, so every type used elsewhere needs a line here to link.
template struct Ramp<float>;
template struct Ramp<Color>;

} // namespace tumble
