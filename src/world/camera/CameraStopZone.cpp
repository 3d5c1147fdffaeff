/*
 * Holds the camera's sideways movement while the player is inside a trigger, by way of one flag in
 * CameraUtility that all zones share. Camerafollow reads the flag when it picks its goal.
 */
#include "world/camera/CameraStopZone.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "world/camera/CameraUtility.h"

namespace tumble {

namespace {

// The player's own object: its probes and hands reach further than it does.
bool IsPlayer(const Collider& aCollider)
{
    // While there is no player, no collider matches.
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    return lPlayer && &lPlayer->GetEntity() == &aCollider.GetEntity();
}

} // namespace

void CameraStopZone::Describe(TypeBuilder<CameraStopZone>& aType)
{
    aType.Field("m_bStopOnly", &CameraStopZone::m_bStopOnly);
}

void CameraStopZone::OnTriggerBegin(Collider& aOther)
{
    if (IsPlayer(aOther)) {
        CameraUtility::Instance().m_bCameraWorkStop = true;
    }
}

void CameraStopZone::OnTriggerEnd(Collider& aOther)
{
    // After a stop-only zone the hold lasts until something else clears the flag, such as a
    // CameraUtility::SetCam that finds its target.
    if (!m_bStopOnly && IsPlayer(aOther)) {
        CameraUtility::Instance().m_bCameraWorkStop = false;
    }
}

} // namespace tumble
