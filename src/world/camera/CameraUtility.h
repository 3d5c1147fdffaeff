#pragma once

#include "core/GlobalStatic.h"
#include "core/SingleTon.h"

namespace tumble {

class Camera;

// What the camera is to do, kept across scenes: whom it follows, how close it is, and whether it is panning or held.
// Camerafollow does the moving. Pans and zooms run on real time.
class CameraUtility : public SingleTon<CameraUtility> {
public:
    // Finds and resets the cameras of a scene that has just loaded.
    void SetCamera(float aOrthographicSize);
    Ref<Camera> GetMainCamera() const;

    // Pans to the object of that name and follows it. Without such an object the camera is held instead.
    void SetCam(std::string_view aTargetCamName);
    void SetCameraTarget();
    void ZoomIn();
    void ZoomOut();

    // aModifyValue widens the view on every side by that many widths or heights.
    bool IsInCameraView(Vec3 aPosition, float aModifyValue) const;

    float GetCameraSpeed() const { return m_fCameraSpeed; }
    void SetCameraSpeed(float aSpeed) { m_fCameraSpeed = aSpeed; }

    float m_fCameraSpeed = 10;
    float m_fCameraOrthoSize = GlobalStatic::CAMERA_ZOOM_OUT_ORTHO_SIZE;
    // How far above its target the camera looks.
    float m_fCameraY = GlobalStatic::CAMERA_ZOOM_OUT_CAMERA_Y;
    // The point that is followed during a pan.
    Vec3 m_NowCameraTargetPos{0, 0, 0};
    Ref<Entity> m_DestCameraTarget;
    bool m_bCameraMoving = false;
    // Holds the camera's x.
    bool m_bCameraWorkStop = false;

private:
    Routine Pan();
    Routine Zoom(float aSize, float aCameraY);

    Ref<Entity> m_MainCameraObject;
    RoutineId m_PanRoutine = 0;
    RoutineId m_ZoomRoutine = 0;
};

} // namespace tumble
