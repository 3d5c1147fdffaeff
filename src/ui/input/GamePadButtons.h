#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class PlayerBase;

// The on-screen pad of a field. It turns presses of its buttons into the player's requests, feeds the axis "Jump",
// and shows the event button only while there is something to use.
class GamePadButtons : public Component {
public:
    static void Describe(TypeBuilder<GamePadButtons>& aType);

    // aEventString is the button's name.
    void GamePadDownEvent(std::string_view aEventString);
    void GamePadUpEvent(std::string_view aEventString);

private:
    void OnCreate() override;
    void OnFrame() override;

    void PressAction(PlayerBase& aPlayer, std::string_view aButton);
    void ReleaseHeld(PlayerBase& aPlayer, std::string_view aButton);

    bool m_bJumpButton = false;
    Ref<Entity> m_Search;
    float m_fJumpAxis = 0;
};

} // namespace tumble
