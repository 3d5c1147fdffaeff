/*
 * Writes the character's figures into the lines of the world map's card. DataInit reads them
 * afresh on each call, so it has to be called again after they change. The place comes from
 * EventUtility, the rest from PlayerDataManager.
 */
#include "ui/travel/WorldMapPlayerInfoBase.h"

#include "core/CommonGameEngine.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "world/events/EventUtility.h"
#include "world/rules/NewCharacter.h"

namespace tumble {

namespace {

// Joins the text found for aKey, " : " and the value: a label "Level" and the value 12 read "Level
// : 12".
void ShowLine(const Ref<UiText>& aLine, std::string_view aKey, const FormatValue& aValue)
{
    aLine->SetText(ConstString(aKey) + " : " + ToText(aValue));
}

} // namespace

void WorldMapPlayerInfoBase::Describe(TypeBuilder<WorldMapPlayerInfoBase>& aType)
{
    aType.Base<UIAutoLinkBase>()
        .Field("mGoldText", &WorldMapPlayerInfoBase::mGoldText)
        .Field("mLevelText", &WorldMapPlayerInfoBase::mLevelText)
        .Field("mExpText", &WorldMapPlayerInfoBase::mExpText)
        .Field("mNameText", &WorldMapPlayerInfoBase::mNameText)
        .Field("mPlaceText", &WorldMapPlayerInfoBase::mPlaceText)
        .Field("mGenderText", &WorldMapPlayerInfoBase::mGenderText);
}

void WorldMapPlayerInfoBase::DataInit()
{
    const PlayerDataManager& lData = PlayerDataManager::Instance();
    // Gold is grouped in thousands before it is joined to its label: 1234567 shows as 1,234,567.
    ShowLine(mGoldText, "Gold", ToText(lData.GetGold(), "#,##0"));
    ShowLine(mLevelText, "Level", lData.GetLevel());
    ShowLine(mExpText, "Exp", lData.GetExp());
    // ShowName is given a function that builds the line around a name, not a finished line as
    // ShowLine makes.
    ShowName(*mNameText, lData.GetName(),
             [](std::string_view aName) { return ConstString("Name") + " : " + std::string(aName); });
    ShowLine(mGenderText, "Gender", CommonGameEngine::GetGenderText(lData.GetGender()));
    ShowLine(mPlaceText, "Place", EventUtility::Instance().mLastLocalPointName);
}

} // namespace tumble
