/*
 * Runs the menu that sends the save to the cloud or fetches it. Each request is first confirmed by
 * the player, then checked against the local slot, and only then handed to GPGSUtility. Its
 * callbacks end in Report, which tells the player the outcome. An upload needs a local save, while
 * a download is refused when there is one, so it does not replace existing play.
 */
#include "services/DataSyncMenu.h"

#include "data/ConstStringsManager.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "services/GPGSUtility.h"
#include "services/ScreenCallback.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/Prompts.h"

namespace tumble {

namespace {

// The first parameter, when there is one, says in the player's words what went wrong.
void Report(std::string_view aKey, const CallbackParams& aParams = {})
{
    std::string lText = ConstString(aKey);
    // The emptiness test must come first, as front() of an empty list is undefined. The pointer
    // form of any_cast gives null for another type, so a reason that is not a std::string is left
    // out instead of throwing.
    if (const auto* lReason = aParams.empty() ? nullptr : std::any_cast<std::string>(&aParams.front())) {
        lText += "\n\n" + *lReason;
    }
    TellPlayer(lText);
}

} // namespace

void DataSyncMenu::Describe(TypeBuilder<DataSyncMenu>& aType)
{
    aType.Base<UIBase>()
        .Field("mLastDataText", &DataSyncMenu::mLastDataText)
        .Method("OnUpload", &DataSyncMenu::OnUpload)
        .Method("OnDownload", &DataSyncMenu::OnDownload)
        .Method("OnClose", &DataSyncMenu::OnClose);
}

void DataSyncMenu::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    OnReflesh();
}

void DataSyncMenu::OnReflesh()
{
    // The date comes from the copy GPGSUtility holds in memory; no request is sent to the cloud
    // for it.
    const std::string& lTime = GPGSUtility::Instance().mSaveData.mLastSaveDateTime;
    mLastDataText->SetText(ConstString("LastData") + " " + (lTime.empty() ? ConstString("NoData") : lTime));
}

void DataSyncMenu::OnUpload()
{
    AskPlayer(ConstString("DoYouWantDataUpload"), ScreenCallback(*this, &DataSyncMenu::DoUpload));
}

void DataSyncMenu::OnDownload()
{
    AskPlayer(ConstString("DoYouWantDataDownload"), ScreenCallback(*this, &DataSyncMenu::DoDownload));
}

void DataSyncMenu::OnClose()
{
    UiObjectUtility::Instance().CloseLastUI();
}

void DataSyncMenu::DoUpload()
{
    if (!PlayerDataManager::Instance().IsExistSaveData()) {
        // A refusal takes the same path as a failure in the cloud, so the player sees one kind of
        // message with the reason below it.
        OnUploadFailed({ConstString("DataNoExist")});
        return;
    }
    // The first argument sets the direction: true here, false for the download.
    GPGSUtility::Instance().OpenCloudData(true, true, ScreenCallback(*this, &DataSyncMenu::OnUploadComplete),
                                          ScreenCallback(*this, &DataSyncMenu::OnUploadFailed));
}

void DataSyncMenu::DoDownload()
{
    if (PlayerDataManager::Instance().IsExistSaveData()) {
        OnDownloadFailed({ConstString("DataExist")});
        return;
    }
    GPGSUtility::Instance().OpenCloudData(false, true, ScreenCallback(*this, &DataSyncMenu::OnDownloadComplete),
                                          ScreenCallback(*this, &DataSyncMenu::OnDownloadFailed));
}

void DataSyncMenu::OnUploadComplete()
{
    PlayerDataManager& lSlots = PlayerDataManager::Instance();
    lSlots.SavePlayData();
    // Copied after the save, so that it matches the record as saved. OnReflesh reads its date from
    // this copy and has to come later still.
    GPGSUtility::Instance().mSaveData = lSlots.GetCurrentSaveData();
    Report("DataUploadComplete");
    OnReflesh();
}

void DataSyncMenu::OnUploadFailed(const CallbackParams& aParams)
{
    Report("DataUploadFailed", aParams);
}

void DataSyncMenu::OnDownloadComplete()
{
    Report("DataDownloadComplete");
}

void DataSyncMenu::OnDownloadFailed(const CallbackParams& aParams)
{
    Report("DataDownloadFailed", aParams);
}

} // namespace tumble
