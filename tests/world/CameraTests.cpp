/*
 * Checks the camera in the running game: panning to named objects, zooming, and following the
 * token on the world map. The tests give their orders through CameraUtility or the map, let
 * scripted frames pass, and then measure the main camera itself. Eye looks that camera up at each
 * call, so it stays right after the scene has changed to the map.
 */
#include "support/FieldTest.h"

#include "platform/graphics/Camera.h"
#include "platform/objects/World.h"
#include "save/PlayerDataManager.h"
#include "world/camera/CameraUtility.h"
#include "world/map/LocalPointControl.h"
#include "world/map/PlayerPointControl.h"

namespace tumble {

namespace {

class Cameras : public FieldTest {
protected:
    static Vec3 Eye() { return Camera::FindMain()->GetEntity().GetPosition(); }
};

TEST_F(Cameras, PansToANamedObjectAndIsHeldByAnUnknownName)
{
    CameraUtility& lCameras = CameraUtility::Instance();
    const float lStart = Eye().x;
    lCameras.SetCam("Nobody");
    Play("frames 120\nplace 17 3\nframes 2");
    // The player now stands at x = 17, yet the camera's x has not moved, while its y has gone up:
    // an unknown name holds the camera sideways only.
    EXPECT_FLOAT_EQ(Eye().x, lStart);
    EXPECT_GT(Eye().y, 3);

    World::Create("FarAway")->SetPosition(Vec2(280.3F, 2));
    lCameras.SetCam("FarAway");
    Play("frames 1");
    // One frame on, the camera is past 17 but far short of 280.3, so it glides there instead of
    // jumping.
    EXPECT_GT(Eye().x, 17);
    EXPECT_LT(Eye().x, 200);
    Play("frames 180");
    EXPECT_FALSE(lCameras.m_bCameraMoving);
    EXPECT_FLOAT_EQ(Eye().x, 280.3F);

    // With the camera at x = 280.3, a point 2.7 away is in view, one 4.7 away only with the margin
    // of 0.5, and one 0.3 away is refused for its depth of -2.
    EXPECT_TRUE(lCameras.IsInCameraView(Vec3(283, 2, 0), 0));
    EXPECT_FALSE(lCameras.IsInCameraView(Vec3(285, 2, 0), 0));
    EXPECT_TRUE(lCameras.IsInCameraView(Vec3(285, 2, 0), 0.5F));
    EXPECT_FALSE(lCameras.IsInCameraView(Vec3(280, 2, -2), 0.5F));
}

TEST_F(Cameras, TheLastZoomWinsAlsoWhileTimeIsFrozen)
{
    Time::SetScale(0);
    CameraUtility::Instance().ZoomIn();
    Play("frames 3");
    EXPECT_LT(Camera::FindMain()->size, 2.5F);
    CameraUtility::Instance().ZoomOut();
    Play("frames 10");
    EXPECT_EQ(Camera::FindMain()->size, 2.5F);
}

TEST_F(Cameras, FollowsAFastTokenThatStillStopsOnItsMarker)
{
    PlayerDataManager::Instance().SetWorldMapPoint(eWORLD_LOCAL::LegendaryNavalBase, 1);
    Player().GotoWorldMap();
    Play("await WorldMapInputBase.GotoTravelOrEnter");
    PlayerPointControl& lToken = *CommonObjectUtility::Instance().GetWorldMapPlayer();
    lToken.mMapMoveSpeed = 37;

    // A tap on the own place takes the choice back.
    Play("key rightArrow\nsee \"Set Out\" 1\ntouch 1 down 480 320\nframes 1\ntouch 1 up 480 320\nsee Enter 1");
    Play("touch 1 down 810 450\nframes 1\ntouch 1 up 810 450\ntap WorldMapInputBase.GotoTravelOrEnter");
    Play("see \"Place : Old Naval Base\" 30");
    EXPECT_LT(glm::distance(Vec2(Eye()), Vec2(World::Find("LegendaryNavalBase")->GetPosition())), 0.03F);
}

} // namespace

} // namespace tumble
