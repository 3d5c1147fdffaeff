/*
 * Runs one book on the shelf, from the name on its spine to the actions on its record.
 * SetLibraryData must come first, because the three actions read the stored record. Opening goes
 * straight to the reader, while deletion and resurrection put a question to the player, and the
 * event sent with it carries the record's index and the sum as text.
 */
#include "menus/library/LibrarySlot.h"

#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "data/ConstStringsManager.h"
#include "data/results/ResultStringManager.h"
#include "menus/library/Library.h"
#include "menus/library/LibraryRecordUI.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Sprite.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "world/rules/Prices.h"
#include "world/rules/Prompts.h"
#include "world/rules/Purse.h"

namespace tumble {

// Works on decoded characters, so a letter of several bytes is not split between lines. With room
// for 4, ABCDEF keeps three letters and gets the ellipsis as its fourth, while ABCD stays whole.
std::string VerticalText(std::string_view aText, std::size_t aRoom)
{
    std::u32string lName = DecodeUtf8(aText);
    // A room of 0 means no cutting; without that test, aRoom - 1 would wrap round to a huge
    // length.
    if (lName.size() > aRoom && aRoom > 0) {
        lName = lName.substr(0, aRoom - 1) + U'…';
    }
    std::u32string lColumn;
    for (const char32_t lCharacter : lName) {
        if (!lColumn.empty()) {
            lColumn += U'\n';
        }
        lColumn += lCharacter;
    }
    return EncodeUtf8(lColumn);
}

void LibrarySlot::Describe(TypeBuilder<LibrarySlot>& aType)
{
    aType.Field("mName", &LibrarySlot::mName)
        .Field("mCover", &LibrarySlot::mCover)
        .Field("mBindings", &LibrarySlot::mBindings)
        .Method("DoOpen", &LibrarySlot::DoOpen)
        .Method("DoDelete", &LibrarySlot::DoDelete)
        .Method("DoResurrection", &LibrarySlot::DoResurrection);
}

void LibrarySlot::SetLibraryData(std::shared_ptr<LibraryData> aLibraryData)
{
    mLibraryData = std::move(aLibraryData);
    // Every name that the game makes or a player types fits whole.
    mName->SetText(VerticalText(mLibraryData->mName, std::size_t(GlobalStatic::MAX_NAME_LETTERS)));
    if (!mBindings.empty()) {
        // The remainder keeps the choice inside the list: with 3 bindings, index 7 takes binding
        // 1. An empty list would mean dividing by zero, hence the test above.
        mCover->SetSprite(mBindings[std::size_t(mLibraryData->mIndex) % mBindings.size()]);
    }
}

void LibrarySlot::DoOpen()
{
    LibraryRecordUI::Open(mLibraryData);
}

void LibrarySlot::DoDelete()
{
    const LibraryData& lRecord = *mLibraryData;
    // The reward is worked out once, so the question and the event name the same sum.
    const int lReward = DeleteReward(lRecord.mResultFame, lRecord.mCombo);
    const std::string lFame = ResultStringManager::Instance().GetFameText(lRecord.mResultFame);
    const std::string lQuestion = Format(ConstString("DeleteRecords"), lRecord.mName) + "\n" +
                                  Format(ConstString("TheRecordsValue"), lFame, lRecord.mCombo, CoinsText(lReward));
    AskPlayer(lQuestion, eEVENT::LIBRARY_DELETE, {ToText(lRecord.mIndex), ToText(lReward)});
}

void LibrarySlot::DoResurrection()
{
    // With 10 entries in that list the player is told the limit and no question is asked; 9 still
    // pass.
    if (std::ssize(CommonObjectUtility::Instance().mRealTimeSpwanObjectData) >= Library::CONST_REBORN_MAX_COUNT) {
        TellPlayer(Format(ConstString("CanNotResurrection"), Library::CONST_REBORN_MAX_COUNT));
        return;
    }
    const LibraryData& lRecord = *mLibraryData;
    const int lCost = ResurrectionCost(lRecord.mResultFame);
    const std::string lFame = ResultStringManager::Instance().GetFameText(lRecord.mResultFame);
    // The station that comes back: a wicked life returns as a monster, whatever its fame.
    const std::string lTitle = ConstString(lRecord.GetFameToTitleStringKey(false));
    AskPlayer(Format(ConstString("Resurrection"), lRecord.mName, lFame, lTitle, CoinsText(lCost)),
              eEVENT::LIBRARY_RESURRECTION, {ToText(lRecord.mIndex), ToText(lCost)});
}

} // namespace tumble
