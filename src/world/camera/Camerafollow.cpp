/*
 * Each frame brings the music object to the camera, scrolls the sky, moves the camera and sets its
 * size. What to follow comes from CameraUtility, except on the world map, where the camera goes
 * with the token and has a size of its own. The music object, the sky and the token are looked up
 * again each frame until they are found.
 */
#include "world/camera/Camerafollow.h"

#include "actors/BaseObject.h"
#include "core/CommonGameEngine.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"
#include "world/camera/CameraUtility.h"

namespace tumble {

namespace {

// The part of the way to its goal that the camera, or a layer of the sky, goes in a frame.
float FollowFraction()
{
    // The step is a constant, so the fraction does not depend on how long the frame took. The
    // clamp keeps a high speed from carrying the camera past its goal.
    return Clamp01(Time::kPhysicsStep * CameraUtility::Instance().m_fCameraSpeed);
}

} // namespace

void Camerafollow::Describe(TypeBuilder<Camerafollow>& aType)
{
    aType.Field("m_bWorldMap", &Camerafollow::m_bWorldMap).Field("m_fWorldMapSize", &Camerafollow::m_fWorldMapSize);
}

// The token, the music and the sky may all come later; the frame step looks for them until they have.
void Camerafollow::OnFirstFrame()
{
    if (!m_bWorldMap) {
        CameraUtility::Instance().m_DestCameraTarget = World::Find(GlobalStatic::TAG_PLAYER_OBJECT_NAME);
    }
}

void Camerafollow::OnFrame()
{
    if (m_BGM) {
        m_BGM->SetPosition(GetEntity().GetPosition());
    } else {
        m_BGM = World::Find("MusicManager");
    }
    // Like the music above, the sky takes the position that the camera had before this frame's
    // move.
    ParallaxScrollUpdate();
    FallowUpdate();
}

void Camerafollow::ParallaxScrollUpdate()
{
    if (!m_BgBaseLayer) {
        // The sky is looked for only in game. Scrolling starts on the frame after it is found.
        if (CommonGameEngine::Instance().mGameState == eGAME_STATE::INGAME) {
            m_BgBaseLayer = World::Find("BgBaseLayer");
            GraphicsUtility::Instance().mBgBaseLayer = m_BgBaseLayer;
        }
        return;
    }
    // The first layer is the sky's own tint, which does not scroll.
    for (int i = 1; i < m_BgBaseLayer->GetChildCount(); ++i) {
        if (auto* lLayer = m_BgBaseLayer->GetChild(i)->FindComponent<SpriteView>()) {
            // The divisor grows with the layer: 20, 60 and 120 for layers 1 to 3. At a camera x of
            // 60 the goals are 3, 1 and 0.5, so later layers move less.
            const Vec2 lGoal(GetEntity().GetPosition().x / float(i * 10 * (i + 1)), 0);
            lLayer->material.textureOffset = Lerp(lLayer->material.textureOffset, lGoal, FollowFraction());
        }
    }
}

void Camerafollow::FallowUpdate()
{
    if (m_bWorldMap) {
        FollowToken();
    } else {
        FollowTarget();
    }
    const CameraUtility& lCameras = CameraUtility::Instance();
    // The zoom takes effect here. In a field the size is the value that CameraUtility's Zoom
    // routine is changing.
    if (const Ref<Camera> lCamera = lCameras.GetMainCamera()) {
        lCamera->size = m_bWorldMap ? m_fWorldMapSize : lCameras.m_fCameraOrthoSize;
    }
}

void Camerafollow::FollowToken()
{
    if (m_WolrdMapPlayerPoint) {
        GetEntity().SetPosition(Vec2(m_WolrdMapPlayerPoint->GetPosition()));
    } else {
        m_WolrdMapPlayerPoint = World::Find("PlayerPointObject");
    }
}

void Camerafollow::FollowTarget()
{
    const CameraUtility& lCameras = CameraUtility::Instance();
    // A target that is no BaseObject has no state to check and is simply followed. When an actor
    // dies, the camera stays where it is.
    const Ref<BaseObject> lActor = GetPart<BaseObject>(lCameras.m_DestCameraTarget);
    if (!lCameras.m_DestCameraTarget || (lActor && lActor->GetState() == eOBJECT_STATE::DIE)) {
        return;
    }

    Vec2 lGoal = lCameras.m_DestCameraTarget->GetPosition();
    // A pan outranks the hold. A held camera keeps the x of its last goal, not its present x, so
    // it still glides there, while y goes on following the target.
    if (lCameras.m_bCameraMoving) {
        lGoal = lCameras.m_NowCameraTargetPos;
    } else if (lCameras.m_bCameraWorkStop) {
        lGoal.x = m_LastCameraTargetPos.x;
    }
    const Vec3 lHere = GetEntity().GetPosition();
    // Remembered for the hold, which reuses its x. The z is the camera's own, so following never
    // changes its depth.
    m_LastCameraTargetPos = Vec3(lGoal.x, lGoal.y + lCameras.m_fCameraY, lHere.z);
    GetEntity().SetPosition(Lerp(lHere, m_LastCameraTargetPos, FollowFraction()));
}

} // namespace tumble
