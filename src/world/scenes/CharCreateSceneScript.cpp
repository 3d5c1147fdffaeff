/*
 * Opens the character creation panel once the scene is ready, after the music has stopped and the
 * settings are loaded and applied, and takes the panel down again when the scene ends.
 */
#include "world/scenes/CharCreateSceneScript.h"

#include "core/GlobalStatic.h"
#include "core/audio/MusicManager.h"
#include "menus/character/CharCreatePanel.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"

namespace tumble {

void CharCreateSceneScript::OnSceneLoadingIsDoneLetsStart()
{
    BaseSceneScript::OnSceneLoadingIsDoneLetsStart();
    MusicManager::Instance().BGMStop();
    EventUtility::Instance().ForgetUnsavedSlot();
    PlayerDataManager::Instance().LoadSettings();
    PlayerDataManager::Instance().ApplySettings();
    m_CurrentCharCreatePanel =
        UiObjectUtility::Instance().OpenUI<CharCreatePanel>("CharCreateScene/CharCreatePanel", true);
    Time::SetScale(GlobalStatic::NORMAL_TIME_SCALE);
}

void CharCreateSceneScript::OnSceneExit()
{
    // The panel may never have opened, or may have closed already, so only a running one is
    // popped.
    if (m_CurrentCharCreatePanel && m_CurrentCharCreatePanel->IsRunning()) {
        m_CurrentCharCreatePanel->Pop(false);
    }
}

} // namespace tumble
