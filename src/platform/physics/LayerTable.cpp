/*
 * Keeps one row of bits per layer for meeting and another for pushing, filled from the settings
 * and changed through Set. The `touch` pairs are read after the `collide` pairs, so a pair named
 * in both meets without pushing.
 */
#include "platform/physics/LayerTable.h"

#include "platform/content/Project.h"

namespace tumble {

LayerTable::LayerTable(const Node& aSettings)
{
    ReadPairs(aSettings["collide"], true);
    ReadPairs(aSettings["touch"], false);
}

void LayerTable::Set(int aLayer, int aOther, bool aMeet, bool aPush)
{
    const auto lSetBit = [](std::uint32_t& aMask, int aBit, bool aOn) {
        aMask = aOn ? aMask | BitOf(aBit) : aMask & ~BitOf(aBit);
    };
    // Writes both rows, so that the answer does not depend on the order in which two layers are
    // named.
    for (const auto& [lRow, lColumn] : {std::pair(aLayer, aOther), std::pair(aOther, aLayer)}) {
        lSetBit(m_Meeting[IndexOf(lRow)], lColumn, aMeet);
        lSetBit(m_Pushing[IndexOf(lRow)], lColumn, aPush);
    }
}

void LayerTable::ReadPairs(const Node& aPairs, bool aPush)
{
    for (const auto& [lName, lOthers] : aPairs.Entries()) {
        const std::optional<int> lLayer = Project::FindLayer(lName);
        if (!lLayer) {
            lOthers.Fail("there is no layer '" + lName + "'");
        }
        for (const Node& lOther : lOthers.Items()) {
            Set(*lLayer, Project::ReadLayer(lOther), true, aPush);
        }
    }
}

} // namespace tumble
