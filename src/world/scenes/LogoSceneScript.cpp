#include "world/scenes/LogoSceneScript.h"

#include "core/CommonGameEngine.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Device.h"
#include "platform/objects/World.h"
#include "save/PlayerDataManager.h"
#include "services/AdmobUtility.h"
#include "services/GPGSUtility.h"
#include "ui/UIManager.h"
#include "world/events/EventUtility.h"
#include "world/rules/Leaving.h"
#include "world/rules/Prompts.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

void LogoSceneScript::OnSceneLoadingIsDoneLetsStart()
{
    BaseSceneScript::OnSceneLoadingIsDoneLetsStart();
    World::SetCloseHandler(Leaving::LeaveGame);
    if (PlayerDataManager::Instance().IsDataFolderTakenElsewhere()) {
        StopForAnotherCopy();
        return;
    }
    PlayerDataManager::Instance().LoadPlayData();
    PlayerDataManager::Instance().ApplySettings();
    CommonGameEngine::Instance().mGameState = eGAME_STATE::LOGO;
    CommonGameEngine::Instance().CallAfterSec(
        [lLogo = Ref(this)] {
            if (lLogo) {
                DoMoveTitle();
            }
        },
        kLogoSeconds);
    GPGSUtility::Instance().Initialized();
    AdmobUtility::Instance().LoadLastADPlayTime();
    Device::Get().qualityLevel = kBestQuality;
}

// Of the two copies, the one that came first keeps the folder: whatever this one wrote there would take the other's
// progress back, and the other would take back this one's.
void LogoSceneScript::StopForAnotherCopy()
{
    m_bStopping = true;
    CommonGameEngine::Instance().mGameState = eGAME_STATE::LOGO;
    // Only the language, so that the message is in the player's own.
    PlayerDataManager::Instance().LoadSettings();
    TellPlayer(ConstString("AnotherCopyPlays"), GameTime::Running);
}

void LogoSceneScript::OnUpdate()
{
    PlainSceneScript::OnUpdate();
    UIManager& lScreens = UIManager::Instance();
    if (m_bStopping && !lScreens.GetLastUIBase() && !lScreens.IsOpening()) {
        World::RequestQuit();
    }
}

void LogoSceneScript::DoMoveTitle()
{
    EventUtility::Instance().mCurrentFadeEventObject->MoveSceneWithFade("TitleScene");
}

} // namespace tumble
