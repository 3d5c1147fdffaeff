/*
 * Shows the player's records as a row of books, with texts for the counts and the gold. Each
 * refresh saves the running game if there is a player, loads the save if one exists, empties the
 * row and builds it again from the record list. Removing everything only adds up the reward and
 * asks the player. While the screen is open it is registered as the current library and the
 * advertising banner is on.
 */
#include "menus/library/Library.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/LogManager.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "menus/library/LibrarySlot.h"
#include "platform/base/Strings.h"
#include "platform/content/Template.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "services/AdmobUtility.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"
#include "world/rules/Prices.h"
#include "world/rules/Prompts.h"
#include "world/rules/Purse.h"

namespace tumble {

namespace {

constexpr float kBookGap = 2;

} // namespace

void Library::Describe(TypeBuilder<Library>& aType)
{
    aType.Base<UIBase>()
        .Field("mScrollView", &Library::mScrollView)
        .Field("mContentLayer", &Library::mContentLayer)
        .Field("mBookTemplate", &Library::mBookTemplate)
        .Field("mNoRecordsText", &Library::mNoRecordsText)
        .Field("mCountText", &Library::mCountText)
        .Field("mGoldText", &Library::mGoldText)
        .Field("mRebornCountText", &Library::mRebornCountText)
        .Method("OnAllRemove", &Library::OnAllRemove)
        .Method("OnClose", &Library::OnClose);
}

void Library::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    UiObjectUtility::Instance().mCurrentLibrary = this;
    SetShown(mNoRecordsText, false);
    AdmobUtility::Instance().ToggleBannerAD(true);
    OnReflesh();
}

void Library::OnExit()
{
    UIBase::OnExit();
    AdmobUtility::Instance().ToggleBannerAD(false);
    UiObjectUtility::Instance().mCurrentLibrary = nullptr;
}

void Library::OnReflesh()
{
    UIBase::OnReflesh();
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    // The file would undo whatever the player has gained since it was written.
    if (CommonObjectUtility::Instance().GetPlayerBase()) {
        lSave.SavePlayData();
    }
    if (lSave.IsExistSaveData()) {
        lSave.LoadPlayData();
        lSave.GoldDataToInPlayerObject();
    }

    Clear();
    const LibraryList& lRecords = EventUtility::Instance().mListLibraryData;
    for (const std::shared_ptr<LibraryData>& lRecord : lRecords) {
        AddLibrary(lRecord);
    }
    const std::size_t lReborn = CommonObjectUtility::Instance().mRealTimeSpwanObjectData.size();
    ShowText(mCountText, Format(ConstString("RecordCount"), lRecords.size(), CONST_MAX_COUNT));
    ShowText(mRebornCountText, Format(ConstString("RebornCount"), lReborn, CONST_REBORN_MAX_COUNT));
    ShowText(mGoldText, ConstString("MineGold") + CoinsText(lSave.GetGold()));
}

void Library::Clear()
{
    mCurrentContentsWidth = 0;
    if (mContentLayer) {
        // AddLibrary only ever widens the layer, so each rebuild has to start from the base width.
        mContentLayer->SetWidth(CONST_WIDTH_CONTENT_WIDTH);
        for (Entity* lBook : mContentLayer->GetEntity().GetChildren()) {
            // Switched off before the deletion, so that old books do not show beside the new ones
            // should they linger for a while.
            lBook->SetActive(false);
        }
        CommonGameEngine::DeleteChild(mContentLayer->GetEntity());
    }
}

void Library::AddLibrary(const std::shared_ptr<LibraryData>& aLibraryData)
{
    if (!mContentLayer) {
        LogManager::PushString("mContentLayer is null!", eLogType::Error);
        return;
    }
    const Ref<Entity> lBook = mBookTemplate->Instantiate(mContentLayer->GetEntity());
    lBook->GetComponent<LibrarySlot>()->SetLibraryData(aLibraryData);

    const float lRoom = lBook->GetComponent<UiRect>()->GetSize().x + kBookGap;
    mCurrentContentsWidth += lRoom;
    // The layer grows only once the books outrun the view, and then by a whole book's room. With a
    // view of 250 and 100 for each book, two books reach 200 and change nothing; the third reaches
    // 300 and adds 100, as does each one after it. A row that fills the view exactly does not
    // grow.
    if (mScrollView->GetExtent().x < mCurrentContentsWidth) {
        mContentLayer->SetWidth(mContentLayer->GetSize().x + lRoom);
    }
}

void Library::OnAllRemove()
{
    const LibraryList& lRecords = EventUtility::Instance().mListLibraryData;
    if (lRecords.empty()) {
        TellPlayer(ConstString("CanNotRemoveAll"));
        return;
    }
    int lReward = 0;
    for (const std::shared_ptr<LibraryData>& lRecord : lRecords) {
        // Added with saturation, so that many large rewards cannot wrap round to a negative sum.
        lReward = SaturatingAdd(lReward, DeleteReward(lRecord->mResultFame, lRecord->mCombo));
    }
    // The total goes along with the event, so the answer works with the amount that the player was
    // shown. No record is deleted here.
    AskPlayer(Format(ConstString("DoAllRemove"), CoinsText(lReward)), eEVENT::LIBRARY_DELETE_ALL, {ToText(lReward)});
}

void Library::OnClose()
{
    UiObjectUtility::Instance().CloseLastUI();
}

} // namespace tumble
