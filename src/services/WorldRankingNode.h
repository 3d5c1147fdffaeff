#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class UiText;
struct WorldRankingData;

// One row of the ranking screen.
class WorldRankingNode : public Component {
public:
    static void Describe(TypeBuilder<WorldRankingNode>& aType);

    void SetWorldRankingNodeData(const WorldRankingData& aData) const;

    Ref<UiText> mRanking;
    // Shows the player's name.
    Ref<UiText> mGoogleID;
    Ref<UiText> mRecord;
    Ref<UiText> mDateTime;
};

} // namespace tumble
