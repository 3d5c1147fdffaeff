#pragma once

#include "world/scenes/BaseSceneScript.h"

namespace tumble {

class EventObject;

// The tale that opens a new game. It is an ordinary talk, whose last row posts the event that makes the character.
class TutorialSceneScript : public BaseSceneScript {
public:
    static void Describe(TypeBuilder<TutorialSceneScript>& aType);

    void StartStroy();

    bool m_bStartAfterFadeIn = false;
    Ref<EventObject> m_EventObjectBase;

private:
    Routine DoSceneDataLoading(VoidType aSceneLoadingIsDoneLetsStart) override;
    void OnUpdate() override;
    void OnSceneLoadingIsDoneLetsStart() override;
};

} // namespace tumble
