#pragma once

#include "actors/character/CharacterObject.h"

namespace tumble {

class LineView;
class LocalPointControl;

// The player's figure on the world map. It is a character only so that it wears the saved looks and equipment:
// none of a character's own frame work runs. It stands on a marker, is given a neighbour, and walks there.
class PlayerPointControl : public CharacterObject {
public:
    static void Describe(TypeBuilder<PlayerPointControl>& aType);

    // Choosing where to go.
    void TouchAndMouseInputUpdate();
    void WorldMapActionUpdate();
    void SetMovePoint(Ref<LocalPointControl> aPoint);
    void SetDestination(Ref<LocalPointControl> aPoint) { SetMovePoint(aPoint); }
    void SetDestinationLine();
    void LineCancel();
    // The token reads its input in its own frame step.
    void PlayerPointUpdate() {}

    // Going there.
    void GotoDestination();
    void WorldmapPosUpdate();
    void StopDestination();

    // Going in, at the start point or at the camp of that key.
    void QuestionEnterLocalPlace();
    void EnterLocalPlace();
    void EnterLocalPlace(const std::string& aWayPointKey);

    // What it wears, by item index.
    void EquipItem(int aIndex, bool aLeftHand);
    void ReleaseItem(eEQUIPMENT_SLOT_TYPE aSlot);
    void AllReleaseHandEquipment();
    void DoChangeRightHand(int aItemIndex, bool aDoReSetAnimation) override;
    void DoChangeLeftHand(int aItemIndex, bool aDoReSetAnimation) override;

    void AfterDie() override {}
    void SetCharacterStatus() override {}

    Ref<LocalPointControl> mNowLocalPointControl;
    Ref<LocalPointControl> mSelectedLocalPointControl;
    // Requests of the input screen, which wait while the token walks.
    bool mIsDoUpLine = false;
    bool mIsDoDownLine = false;
    bool mIsDoLeftLine = false;
    bool mIsDoRightLine = false;
    bool mIsMoveToDest = false;
    Vec3 mNormlizedDestDir{0, 0, 0};
    float mMapMoveSpeed = 1.5F;
    Ref<LineView> mDestinationLineRender;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override { WorldmapPosUpdate(); }

    void DressFromSave();
    void Wear(eEQUIPMENT_SLOT_TYPE aSlot, const std::shared_ptr<ItemBase>& aItem);
    bool TakesInput() const;
    void DrawLineTo(Vec2 aEnd) const;
};

} // namespace tumble
