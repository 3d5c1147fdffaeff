/*
 * Gives two kinds of person what sets them apart from the shared set-up in NpcPlayer: one puts on
 * his own walking clips and answers their steps with a sound and a shake, the other gives up his
 * name key before the people table is read.
 */
#include "actors/people/Champions.h"

#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/objects/TypeBuilder.h"
#include "world/camera/CameraUtility.h"

namespace tumble {

void GiantHuman::Describe(TypeBuilder<GiantHuman>& aType)
{
    aType.Base<NpcPlayer>().Method("WalkStamp", &GiantHuman::WalkStamp);
}

// He shares the people's template, so he has to put on the clips that raise WalkStamp.
void GiantHuman::SetCharacterStatus()
{
    NpcPlayer::SetCharacterStatus();
    SwapAnimation({"Walk", "Run"}, "Giant");
}

void GiantHuman::WalkStamp()
{
    constexpr float kShakeSeconds = 1;
    constexpr float kShakePower = 3;
    // A step outside the camera's view neither sounds nor shakes the screen.
    if (CameraUtility::Instance().IsInCameraView(GetEntity().GetPosition(), 0)) {
        FxManager::Instance().FxPlay(eFX_SOUND_CLIP::BIG_WALK);
        GraphicsUtility::Instance().DoScreenShake(kShakeSeconds, kShakePower);
    }
}

void RedKnight::SetCharacterStatus()
{
    m_strNpcPlayerNameKey.clear();
    NpcPlayer::SetCharacterStatus();
}

} // namespace tumble
