#pragma once

#include "actors/people/NpcPlayer.h"
#include "data/people/CharacterNumbers.h"

namespace tumble {

// A person who stands in a screen to be looked at. It has no row in the people table and no life of its own.
class PreviewPerson : public NpcPlayer {
public:
    struct Looks {
        int hairStyle = 0;
        int breadStyle = -1;
        int hairColor = 0;
        int skinColor = 0;
        int gender = 0;
    };

    // Finds its body, so that a screen can dress it in the very frame in which both were made, and stands it still.
    void Prepare();
    static Looks LooksOf(const CharacterObject& aCharacter);
    void ShowLooks(const Looks& aLooks);
    // By item index; a ring does not show. With aUI the parts keep their own materials.
    void Dress(const EquipmentNumbers& aEquipments, bool aUI);
    void Strip(bool aUI);

    void SetCharacterStatus() override {}

private:
    void OnFirstFrame() override { Prepare(); }
    void OnFrame() override {}
    void OnPhysicsStep() override {}

    bool m_bPrepared = false;
};

} // namespace tumble
