/*
 * Plays the story: once the panel is fully clear it starts the scene's event, and then shows the
 * picture that belongs to the line the event has reached. The event object and the pictures are
 * fields registered in Describe.
 */
#include "world/scenes/TutorialSceneScript.h"

#include "core/CommonGameEngine.h"
#include "core/audio/MusicManager.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiCanvas.h"
#include "save/PlayerDataManager.h"
#include "world/events/EventObject.h"
#include "world/events/EventUtility.h"

namespace tumble {

void TutorialSceneScript::Describe(TypeBuilder<TutorialSceneScript>& aType)
{
    aType.Base<PlainSceneScript>()
        .Field("m_EventObjectBase", &TutorialSceneScript::m_EventObjectBase)
        .Field("m_listPictures", &TutorialSceneScript::m_listPictures);
}

void TutorialSceneScript::OnSceneLoadingIsDoneLetsStart()
{
    BaseSceneScript::OnSceneLoadingIsDoneLetsStart();
    CommonGameEngine::Instance().mGameState = eGAME_STATE::STORY;
    MusicManager::Instance().SetVolume(0.8F);
    MusicManager::Instance().BGMPlay("Game/Sound/music/Story");
    PlayerDataManager::Instance().LoadSettings();
    PlayerDataManager::Instance().ApplySettings();
}

void TutorialSceneScript::OnUpdate()
{
    PlainSceneScript::OnUpdate();
    // HasFadedIn stays true on later frames, so the flag keeps the story from starting over.
    if (!m_bStartAfterFadeIn && HasFadedIn()) {
        m_bStartAfterFadeIn = true;
        StartStroy();
    }
    TurnPictures();
}

void TutorialSceneScript::StartStroy()
{
    EventUtility::Instance().mCurrentEventObject = m_EventObjectBase;
    if (m_EventObjectBase) {
        m_EventObjectBase->StartEventContents();
    }
}

// Each picture fades in over the one before it, and stays: the talk's line returns to 0 when it ends.
void TutorialSceneScript::TurnPictures()
{
    constexpr float kFadeSpeed = 2.5F;
    m_nReachedLine = std::max(m_nReachedLine, m_EventObjectBase ? m_EventObjectBase->GetIndex() : 0);
    if (m_nReachedLine < std::ssize(m_listPictures)) {
        UiGroup& lPicture = *m_listPictures[m_nReachedLine];
        // A picture goes from clear to full in 1 / 2.5 = 0.4 seconds of real time, whatever the
        // game's time scale.
        lPicture.SetAlpha(lPicture.GetAlpha() + kFadeSpeed * Time::RealDelta());
    }
}

} // namespace tumble
