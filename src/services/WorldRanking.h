#pragma once

#include "ui/UIBase.h"

namespace tumble {

class Template;
class UiRect;
class UiText;
struct WorldRankingData;

// The pages. A member's name is also the key of its page's title.
enum class eRANKING_TYPE { PASSING_TIME, FAME, MORALITY, IMMORALITY, NUMBER_OF_ITEMS, ARRIVED_AT_THE_KING, MAX };

// The leaderboards, one to a page, with the signed-in player's own row set apart. It reopens on the page last shown.
class WorldRanking : public UIBase {
public:
    static void Describe(TypeBuilder<WorldRanking>& aType);

    void OnFadeInStart() override;
    void OnReflesh() override;

    void OnPrevious() { TurnPage(-1); }
    void OnNext() { TurnPage(1); }
    void OnClose();

    // aParams holds the scores and the profiles.
    void OnLoadDataloding(const CallbackParams& aParams);
    void OnLoadCompete();
    // aParams holds why the board could not be read, or nothing when it is empty.
    void OnLoadFailed(const CallbackParams& aParams);

    eRANKING_TYPE mCurrentRankingType = eRANKING_TYPE::FAME;

private:
    static constexpr float CONST_WIDTH_CONTENT_HEIGHT = 360;

    void TurnPage(int aStep);
    void ClearRows();
    void AddWorldRankingData(const WorldRankingData& aData);
    void ShowCaption(const std::string& aText) const;
    void ClearOwnRow() const;
    void ShowOwnRow() const;

    Ref<UiText> mCurrentRankingName;
    Ref<UiRect> mContentLayer;
    AssetRef<Template> mWorldRankingNode;
    Ref<UiRect> mScrollView;
    // Lies over the list while it loads, and when there is nothing to show.
    Ref<UiText> mDataCaptionText;
    float mCurrentContentsHeight = 0;
    Ref<UiText> mMyRanking;
    Ref<UiText> mMyGoogleName;
    Ref<UiText> mMyRecord;
    Ref<UiText> mMyDateTime;
    Ref<Entity> mPrevious;
    Ref<Entity> mNext;
};

} // namespace tumble
