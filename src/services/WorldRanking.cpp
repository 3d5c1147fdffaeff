/*
 * Shows one leaderboard at a time, with the player's own record set apart. OnReflesh puts up the
 * loading panel, empties the list and asks GPGSUtility for the board of the current page. A good
 * answer calls OnLoadDataloding, which fills the row list, and then OnLoadCompete, which draws it;
 * otherwise OnLoadFailed puts the reason in the caption. Both ends take the panel away. Turning a
 * page changes mCurrentRankingType and goes through OnReflesh again.
 */
#include "services/WorldRanking.h"

#include "core/CommonGameEngine.h"
#include "core/LogManager.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "platform/content/Template.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiScrollView.h"
#include "services/GPGSIds.h"
#include "services/GPGSUtility.h"
#include "services/ScreenCallback.h"
#include "services/WorldRankingNode.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

namespace {

constexpr float kRowGap = 5;

// By eRANKING_TYPE.
constexpr std::array kBoards{
    GPGSIds::leaderboard_passing_time,
    GPGSIds::leaderboard_fame,
    GPGSIds::leaderboard_morality,
    GPGSIds::leaderboard_immorality,
    GPGSIds::leaderboard_number_of_items_you_have,
    GPGSIds::leaderboard_the_number_that_arrived_at_the_king,
};

// The rows live in UiObjectUtility rather than in this screen, so each answer must first clear
// those left by the one before.
std::vector<WorldRankingData>& Rows()
{
    return UiObjectUtility::Instance().mListWorldRankingData;
}

} // namespace

// The names are given as text, so renaming a member does not rename its entry here.
void WorldRanking::Describe(TypeBuilder<WorldRanking>& aType)
{
    aType.Base<UIBase>()
        .Field("mCurrentRankingName", &WorldRanking::mCurrentRankingName)
        .Field("mContentLayer", &WorldRanking::mContentLayer)
        .Field("mWorldRankingNode", &WorldRanking::mWorldRankingNode)
        .Field("mScrollView", &WorldRanking::mScrollView)
        .Field("mDataCaptionText", &WorldRanking::mDataCaptionText)
        .Field("mMyRanking", &WorldRanking::mMyRanking)
        .Field("mMyGoogleName", &WorldRanking::mMyGoogleName)
        .Field("mMyRecord", &WorldRanking::mMyRecord)
        .Field("mMyDateTime", &WorldRanking::mMyDateTime)
        .Field("mPrevious", &WorldRanking::mPrevious)
        .Field("mNext", &WorldRanking::mNext)
        .Method("OnPrevious", &WorldRanking::OnPrevious)
        .Method("OnNext", &WorldRanking::OnNext)
        .Method("OnClose", &WorldRanking::OnClose);
}

void WorldRanking::OnFadeInStart()
{
    // The base version switches the UI's input off for the fade; the board is requested as the
    // fade starts, not after it.
    UIBase::OnFadeInStart();
    OnReflesh();
}

void WorldRanking::OnReflesh()
{
    CommonGameEngine::Instance().SetLoading(true);
    ClearRows();
    ShowCaption(ConstString("NowRankingData"));
    ClearOwnRow();

    const auto lPage = static_cast<std::size_t>(mCurrentRankingType);
    // There are six boards, for values 0 to 5. The value of MAX is 6, for which at() throws
    // instead of reading past the end.
    GPGSUtility::Instance().LoadBoardScore(kBoards.at(lPage), ScreenCallback(*this, &WorldRanking::OnLoadDataloding),
                                           ScreenCallback(*this, &WorldRanking::OnLoadCompete),
                                           ScreenCallback(*this, &WorldRanking::OnLoadFailed));
    mCurrentRankingName->SetText(ConstString(EnumName(mCurrentRankingType)));
    // The buttons go at the ends: page 0 hides mPrevious, and on page 5 the test 6 < 6 fails and
    // hides mNext.
    mPrevious->SetActive(lPage > 0);
    mNext->SetActive(lPage + 1 < kBoards.size());
}

void WorldRanking::TurnPage(int aStep)
{
    // Reckoned as a signed number, so a step back from page 0 gives -1 and is refused, where an
    // unsigned one would wrap round.
    const int lPage = static_cast<int>(mCurrentRankingType) + aStep;
    if (lPage >= 0 && lPage < std::ssize(kBoards)) {
        mCurrentRankingType = static_cast<eRANKING_TYPE>(lPage);
        OnReflesh();
    }
}

void WorldRanking::OnClose()
{
    UiObjectUtility::Instance().CloseLastUI();
}

void WorldRanking::OnLoadDataloding(const CallbackParams& aParams)
{
    Rows().clear();
    LogManager::PushString("### OnLoadDataloding ###");
    // The casts need exactly the types that GPGSUtility put in; another type throws
    // std::bad_any_cast.
    const auto& lProfiles = std::any_cast<const GPGSUtility::Profiles&>(aParams.at(1));
    for (const BoardScore& lScore : std::any_cast<const GPGSUtility::Scores&>(aParams.at(0))) {
        const auto lProfile = std::ranges::find(lProfiles, lScore.userId, &UserProfile::id);
        // A score whose user has no profile keeps its row, with an empty name.
        const std::string lName = lProfile == lProfiles.end() ? "" : lProfile->name;
        Rows().push_back({lScore.rank, lName, lScore.formattedValue, lScore.date});
        LogManager::PushString(Format("### {0} {1} {2}", lScore.rank, lName, lScore.formattedValue));
    }
    // Stable, so equal ranks stay in the order received: ranks 2, 1, 2 become 1, 2, 2 with the
    // earlier 2 still first.
    std::ranges::stable_sort(Rows(), {}, &WorldRankingData::mRank);
}

void WorldRanking::OnLoadCompete()
{
    mDataCaptionText->GetEntity().SetActive(false);
    // Pages turned in quick succession each answer; only the last one's rows stay.
    ClearRows();
    for (const WorldRankingData& lRow : Rows()) {
        AddWorldRankingData(lRow);
    }
    ShowOwnRow();
    CommonGameEngine::Instance().SetLoading(false);
}

void WorldRanking::OnLoadFailed(const CallbackParams& aParams)
{
    // The pointer form of any_cast gives null instead of throwing, so a parameter that is not a
    // std::string is shown like an empty board.
    const auto* lReason = aParams.empty() ? nullptr : std::any_cast<std::string>(&aParams.front());
    ShowCaption(lReason ? ConstString("RankingReadFailed") + "\n" + *lReason : ConstString("NoRankingData"));
    ClearOwnRow();
    CommonGameEngine::Instance().SetLoading(false);
}

void WorldRanking::ClearRows()
{
    // Reset together with the layer's height, since AddWorldRankingData lengthens both from this
    // start.
    mCurrentContentsHeight = 0;
    mContentLayer->SetHeight(CONST_WIDTH_CONTENT_HEIGHT);
    CommonGameEngine::DeleteChild(mContentLayer->GetEntity());
    mScrollView->GetComponent<UiScrollView>()->ScrollToStart();
}

void WorldRanking::AddWorldRankingData(const WorldRankingData& aData)
{
    if (!mContentLayer) {
        LogManager::PushString("mContentLayer is null!", eLogType::Error);
        return;
    }
    const Ref<Entity> lRow = mWorldRankingNode->Instantiate(mContentLayer->GetEntity());
    const WorldRankingNode& lNode = *lRow->GetComponent<WorldRankingNode>();
    const float lPitch = lNode.mRecord->GetComponent<UiRect>()->GetSize().y + kRowGap;
    // With a record text 25 high and a row 30 high, the pitch is 30 and each row adds 60. In a
    // view 360 high the sixth row reaches 360 and changes nothing; the seventh, at 420, is the
    // first to lengthen the layer, from 360 to 390.
    mCurrentContentsHeight += lPitch + lRow->GetComponent<UiRect>()->GetSize().y;
    if (mScrollView->GetExtent().y < mCurrentContentsHeight) {
        mContentLayer->SetHeight(mContentLayer->GetSize().y + lPitch);
    }
    lNode.SetWorldRankingNodeData(aData);
}

void WorldRanking::ShowCaption(const std::string& aText) const
{
    mDataCaptionText->SetText(aText);
    mDataCaptionText->GetEntity().SetActive(true);
}

void WorldRanking::ClearOwnRow() const
{
    for (const Ref<UiText>& lText : {mMyRanking, mMyGoogleName, mMyRecord, mMyDateTime}) {
        lText->SetText("");
    }
}

void WorldRanking::ShowOwnRow() const
{
    // The rows carry no user id, so the name decides; of equal names the first in rank order is
    // taken. Only the loaded rows are searched, so a player placed beyond them gets the text for
    // no record.
    const auto lOwn = std::ranges::find(Rows(), GPGSUtility::Instance().GetUserName(), &WorldRankingData::mUserName);
    if (lOwn == Rows().end()) {
        ClearOwnRow();
        mMyGoogleName->SetText(ConstString("CantNotFoundMyRecord"));
        return;
    }
    mMyRanking->SetText(ToText(lOwn->mRank, "#,##0"));
    mMyGoogleName->SetText(lOwn->mUserName);
    mMyRecord->SetText(lOwn->mRecord);
    mMyDateTime->SetText(lOwn->mDateTime.Write());
}

} // namespace tumble
