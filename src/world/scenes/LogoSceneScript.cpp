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

#include <utility>

namespace tumble {

void LogoSceneScript::OnSceneLoadingIsDoneLetsStart()
{
    BaseSceneScript::OnSceneLoadingIsDoneLetsStart();
    World::SetCloseHandler(Leaving::LeaveGame);
    switch (PlayerDataManager::Instance().TakeDataFolder()) {
    case FolderLock::eHOLD::ELSEWHERE:
        StopForAnotherCopy();
        return;
    case FolderLock::eHOLD::NONE:
        WarnOfNoHold();
        return;
    case FolderLock::eHOLD::OURS:
        break;
    }
    Start();
}

void LogoSceneScript::Start()
{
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

// The lock lets one copy play, and a second one that is started on the folder by mistake leave before it writes
// there. Without it the game still plays: what it guards against takes a second copy, which the player is warned
// not to start, while refusing would keep the player from the game for a file that may not be the player's to mend,
// or a disk that locks nothing. Nothing is read or written until the player has read the warning.
void LogoSceneScript::WarnOfNoHold()
{
    m_bWarned = true;
    CommonGameEngine::Instance().mGameState = eGAME_STATE::LOGO;
    PlayerDataManager::Instance().LoadSettings();
    TellPlayer(ConstString(PlayerDataManager::Instance().IsDataFolderLockOpened() ? "FolderCannotLock"
                                                                                  : "FolderLockCannotOpen"),
               GameTime::Running);
}

void LogoSceneScript::OnUpdate()
{
    PlainSceneScript::OnUpdate();
    UIManager& lScreens = UIManager::Instance();
    if (lScreens.GetLastUIBase() || lScreens.IsOpening()) {
        return;
    }
    if (m_bStopping) {
        World::RequestQuit();
    } else if (std::exchange(m_bWarned, false)) {
        Start();
    }
}

void LogoSceneScript::DoMoveTitle()
{
    EventUtility::Instance().mCurrentFadeEventObject->MoveSceneWithFade("TitleScene");
}

} // namespace tumble
