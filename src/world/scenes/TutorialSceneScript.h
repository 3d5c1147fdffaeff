#pragma once

#include "world/scenes/PlainSceneScript.h"

namespace tumble {

class EventObject;
class UiGroup;

// The tale that opens a new game. It is an ordinary talk, whose last row posts the event that makes the character.
class TutorialSceneScript : public PlainSceneScript {
public:
    static void Describe(TypeBuilder<TutorialSceneScript>& aType);

    void StartStroy();

    bool m_bStartAfterFadeIn = false;
    Ref<EventObject> m_EventObjectBase;
    // The picture of each line of the talk.
    std::vector<Ref<UiGroup>> m_listPictures;

private:
    void OnUpdate() override;
    void OnSceneLoadingIsDoneLetsStart() override;

    void TurnPictures();

    int m_nReachedLine = 0;
};

} // namespace tumble
