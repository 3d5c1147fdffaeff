#include "world/scenes/LogoSceneScript.h"

#include "core/CommonGameEngine.h"
#include "platform/base/Device.h"
#include "save/PlayerDataManager.h"
#include "services/AdmobUtility.h"
#include "services/GPGSUtility.h"
#include "world/events/EventUtility.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

void LogoSceneScript::OnSceneLoadingIsDoneLetsStart()
{
    BaseSceneScript::OnSceneLoadingIsDoneLetsStart();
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

void LogoSceneScript::DoMoveTitle()
{
    EventUtility::Instance().mCurrentFadeEventObject->MoveSceneWithFade("TitleScene");
}

} // namespace tumble
