/*
 * Fills one row of the ranking list. WorldRanking makes the row from a template and then hands it
 * the data; the four texts must be linked by then, as they are used unchecked.
 */
#include "services/WorldRankingNode.h"

#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "services/WorldRankingData.h"

namespace tumble {

void WorldRankingNode::Describe(TypeBuilder<WorldRankingNode>& aType)
{
    aType.Field("mRanking", &WorldRankingNode::mRanking)
        .Field("mGoogleID", &WorldRankingNode::mGoogleID)
        .Field("mRecord", &WorldRankingNode::mRecord)
        .Field("mDateTime", &WorldRankingNode::mDateTime);
}

void WorldRankingNode::SetWorldRankingNodeData(const WorldRankingData& aData) const
{
    // The pattern groups thousands, so 1234 reads 1,234.
    mRanking->SetText(ToText(aData.mRank, "#,##0"));
    mGoogleID->SetText(aData.mUserName);
    mRecord->SetText(aData.mRecord);
    mDateTime->SetText(aData.mDateTime.Write());
}

} // namespace tumble
