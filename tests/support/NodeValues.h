#pragma once
// What the tests count over every value of a parsed document, at every depth.
#include "platform/content/Node.h"

#include <cstddef>
#include <vector>

namespace tumble {

// The sum of aMeasure over aNode and every value within it.
template <class Measure>
std::size_t SumOverValues(const Node& aNode, const Measure& aMeasure)
{
    std::size_t lSum = aMeasure(aNode);
    for (const Node& lItem : aNode.IsList() ? aNode.Items() : std::vector<Node>()) {
        lSum += SumOverValues(lItem, aMeasure);
    }
    for (const Node::Entry& lEntry : aNode.IsMap() ? aNode.Entries() : std::vector<Node::Entry>()) {
        lSum += SumOverValues(lEntry.value, aMeasure);
    }
    return lSum;
}

} // namespace tumble
