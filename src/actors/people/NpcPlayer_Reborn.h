#pragma once

#include "actors/people/NpcPlayer.h"

namespace tumble {

struct LibraryData;

// A past character of the library who walks the field again, with the name, the looks and the clothes of that life.
class NpcPlayer_Reborn : public NpcPlayer {
public:
    void SetCharacterStatus() override;

    // Shared with the reborn list. Without one it is a plain person of its row.
    std::shared_ptr<LibraryData> mLibraryData;

protected:
    void BaseEquipmentSet(const NpcPlayerData& aNPCPlayerData) override;
    void SetRunAnimaionState(bool aRun, bool aWalkResult) override;
};

} // namespace tumble
