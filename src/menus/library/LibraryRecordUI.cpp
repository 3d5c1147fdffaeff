/*
 * Fills an open library book with one life: its figure, and a block of text with its numbers.
 * SetLibraryData stores the record and must run before GetGenerateResultText, since both read the
 * stored pointer. ComposeResultText builds the block for whatever name it is given, so the shown
 * page and the generated text share one layout.
 */
#include "menus/library/LibraryRecordUI.h"

#include "core/CommonGameEngine.h"
#include "data/ConstStringsManager.h"
#include "data/results/ResultStringManager.h"
#include "menus/character/CharModelViewUI.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "save/LibraryData.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/NewCharacter.h"

namespace tumble {

void LibraryRecordUI::Describe(TypeBuilder<LibraryRecordUI>& aType)
{
    aType.Base<StoryBox>()
        .Field("mResultText", &LibraryRecordUI::mResultText)
        .Field("mCharModelViewUI", &LibraryRecordUI::mCharModelViewUI);
}

void LibraryRecordUI::Open(const std::shared_ptr<LibraryData>& aLibraryData)
{
    UiObjectUtility::Instance().OpenLibraryBook(aLibraryData, aLibraryData->GeneratePrintingText(), "", "orange", 25);
}

void LibraryRecordUI::SetLibraryData(std::shared_ptr<LibraryData> aLibraryData)
{
    // After the move the parameter is empty, so the rest of the method reads the record through
    // the member.
    mLibraryData = std::move(aLibraryData);
    const LibraryData& lRecord = *mLibraryData;
    mCharModelViewUI->SetCharInfo(
        {lRecord.mHairStyle, lRecord.mBreadStyle, lRecord.mHairColor, lRecord.mSkinColor, lRecord.mGender},
        lRecord.mEquipments);
    // ShowName receives a way to compose the text, not a finished one. The lambda keeps this, so
    // the object has to live for as long as it may be called.
    ShowName(*mResultText, lRecord.mName, [this](std::string_view aName) { return ComposeResultText(aName); });
}

std::string LibraryRecordUI::GetGenerateResultText() const
{
    return ComposeResultText(mLibraryData->mName);
}

std::string LibraryRecordUI::ComposeResultText(std::string_view aName) const
{
    const LibraryData& lRecord = *mLibraryData;
    const auto lLine = [](std::string_view aKey, const auto& aValue) {
        return Format(ConstString(aKey), aValue) + "\n";
    };
    const std::string lTitle = ResultStringManager::Instance().GetTitleText(lRecord.mResultFame, lRecord.mResultMoral);

    std::string lText = lLine("Namecolon", aName);
    // The line break is part of the argument here, unlike in lLine, so it falls right behind the
    // gender.
    lText += Format(ConstString("Gendercolon"), CommonGameEngine::GetGenderText(lRecord.mGender) + "\n");
    lText += lLine("LibMoral", lRecord.mResultMoral);
    lText += lLine("LibFame", lRecord.mResultFame);
    lText += lLine("Title", lTitle);
    lText += lLine("Combo", lRecord.mCombo);
    return lText + lLine("Passing_Time_Library", UiObjectUtility::GetTimeText(lRecord.mPassingTime));
}

void LibraryRecordUI::OnReflesh()
{
    StoryBox::OnReflesh();
    mCharModelViewUI->mBodyCleard = false;
}

} // namespace tumble
