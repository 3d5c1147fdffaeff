/*
 * Keeps the camera's goal, zoom and hold, and changes the first two over time in routines. SetCam
 * chooses a target and starts Pan, which draws m_NowCameraTargetPos towards it; ZoomIn and ZoomOut
 * start Zoom, which changes size and height together. The routines do not touch the camera itself:
 * Camerafollow reads their values and applies them. SetCamera has to run in each new scene before
 * GetMainCamera can return that scene's camera.
 */
#include "world/camera/CameraUtility.h"

#include "core/LogManager.h"
#include "platform/graphics/Camera.h"
#include "platform/objects/World.h"

namespace tumble {

namespace {

constexpr float kPanSpeed = 10;
constexpr float kPanEndDistance = 0.00001F;

Ref<Entity> ResetCamera(const std::string& aTag, Vec3 aPosition, float aSize)
{
    const Ref<Entity> lObject = World::FindWithTag(aTag);
    const Ref<Camera> lCamera = GetPart<Camera>(lObject);
    // An object without a Camera is left as it is but still returned, so GetMainCamera finds no
    // camera on it later.
    if (!lCamera) {
        LogManager::PushString("There is no camera tagged " + aTag, eLogType::Warning);
        return lObject;
    }
    lObject->SetLocalPosition(aPosition);
    lObject->SetLocalRotation(0);
    lObject->SetLocalScale(Vec3(1, 1, 1));
    lCamera->size = aSize;
    return lObject;
}

} // namespace

void CameraUtility::SetCamera(float aOrthographicSize)
{
    m_MainCameraObject = ResetCamera("MainCamera", Vec3(0, 0, -1), aOrthographicSize);
    ResetCamera("UICamera", Vec3(GlobalStatic::UI_CAMERA_OFFSET_X, GlobalStatic::UI_CAMERA_OFFSET_Y, -1), 2);
}

Ref<Camera> CameraUtility::GetMainCamera() const
{
    return GetPart<Camera>(m_MainCameraObject);
}

void CameraUtility::SetCam(std::string_view aTargetCamName)
{
    // A pan sets out from whatever is being followed, not from where the last one ended.
    if (!m_bCameraMoving && m_DestCameraTarget) {
        m_NowCameraTargetPos = m_DestCameraTarget->GetPosition();
    }
    const Ref<Entity> lTarget = aTargetCamName.empty() ? nullptr : World::Find(aTargetCamName);
    // An unknown or empty name keeps the former target and only sets the hold. A pan that is under
    // way still goes on to that target.
    m_bCameraWorkStop = !lTarget;
    if (lTarget) {
        m_DestCameraTarget = lTarget;
    }
    SetCameraTarget();
}

void CameraUtility::SetCameraTarget()
{
    // The old pan has to stop, or two routines would move the same point. Cut off midway, it
    // leaves m_bCameraMoving true, so the next pan carries on from the point reached.
    StopRoutine(m_PanRoutine);
    m_PanRoutine = StartRoutine(Pan());
}

Routine CameraUtility::Pan()
{
    while (m_DestCameraTarget &&
           glm::distance(m_DestCameraTarget->GetPosition(), m_NowCameraTargetPos) >= kPanEndDistance) {
        m_bCameraMoving = true;
        const Vec3 lGoal = m_DestCameraTarget->GetPosition();
        // A frame of 1/60 s covers about a sixth of what is left, so 6 units become 5. The check
        // for a positive delta below keeps a frame in which no time passed from jumping to the
        // goal.
        const Vec3 lNext = Lerp(m_NowCameraTargetPos, lGoal, Time::RealDelta() * kPanSpeed);
        // Far from the origin a float cannot take the last tiny steps.
        m_NowCameraTargetPos = lNext == m_NowCameraTargetPos && Time::RealDelta() > 0 ? lGoal : lNext;
        co_await EndOfFrame{};
    }
    m_bCameraMoving = false;
}

void CameraUtility::ZoomIn()
{
    StopRoutine(m_ZoomRoutine);
    m_ZoomRoutine = StartRoutine(Zoom(GlobalStatic::CAMERA_ZOOM_IN_ORTHO_SIZE, GlobalStatic::CAMERA_ZOOM_IN_CAMERA_Y));
}

void CameraUtility::ZoomOut()
{
    StopRoutine(m_ZoomRoutine);
    m_ZoomRoutine =
        StartRoutine(Zoom(GlobalStatic::CAMERA_ZOOM_OUT_ORTHO_SIZE, GlobalStatic::CAMERA_ZOOM_OUT_CAMERA_Y));
}

Routine CameraUtility::Zoom(float aSize, float aCameraY)
{
    while (m_fCameraOrthoSize != aSize || m_fCameraY != aCameraY) {
        // Both values get the same step, so the one with the shorter way arrives first and waits.
        // The loop's exact comparison relies on MoveTowards ending on its goal and not stepping
        // past it.
        const float lStep = GlobalStatic::ZOOM_IN_SPEED_CRITICAL_ATTACK * Time::RealDelta();
        m_fCameraOrthoSize = MoveTowards(m_fCameraOrthoSize, aSize, lStep);
        m_fCameraY = MoveTowards(m_fCameraY, aCameraY, lStep);
        co_await EndOfFrame{};
    }
}

bool CameraUtility::IsInCameraView(Vec3 aPosition, float aModifyValue) const
{
    const Ref<Camera> lCamera = GetMainCamera();
    if (!lCamera) {
        return false;
    }
    // With aModifyValue 0.1, fractions between -0.1 and 1.1 count as inside, the ends excluded.
    const auto lWithin = [aModifyValue](float aFraction) {
        return aFraction > -aModifyValue && aFraction < 1 + aModifyValue;
    };
    const Vec3 lAt = lCamera->ToViewport(aPosition);
    return lWithin(lAt.x) && lWithin(lAt.y) && lAt.z > 0;
}

} // namespace tumble
