/*
 * Checks how the 3:2 picture is fitted into windows and desktops, and how SDL events become game
 * input. Events are handed straight to WindowEvents, and Input shows their effect once a frame has
 * run.
 */
#include "platform/input/Input.h"
#include "platform/window/Display.h"
#include "platform/window/WindowEvents.h"
#include "support/WorldTest.h"

#include <SDL.h>

namespace tumble {
namespace {

using WindowTest = WorldTest;

TEST_F(WindowTest, ThePictureKeepsItsShapeBetweenBars)
{
    // A height of 1080 allows a width of 1620, and the 300 pixels left over make two bars of 150.
    // The narrow window is bound by its width instead: 480 / 1.5 = 320.
    EXPECT_EQ(Letterbox({1920, 1080}), (Rect{150, 0, 1620, 1080}));
    EXPECT_EQ(Letterbox({480, 1000}), (Rect{0, 340, 480, 320}));
}

TEST_F(WindowTest, WindowSizesKeepThePictureShapeAndFitTheDesktop)
{
    using Sizes = std::vector<glm::ivec2>;
    EXPECT_EQ(WindowSizesWithin({1920, 1040}), (Sizes{{960, 640}, {1080, 720}, {1200, 800}, {1440, 960}}));
    EXPECT_EQ(WindowSizesWithin({2560, 1400}).back(), glm::ivec2(1920, 1280));
    // The size that a window opens at is there even on a desktop too small for it.
    EXPECT_EQ(WindowSizesWithin({800, 600}), (Sizes{{960, 640}}));
}

TEST_F(WindowTest, KeysAndFingersReachTheInputAndLosingTheFocusLetsGo)
{
    const auto lDisplay = Display::OpenOffscreen();
    WindowEvents lEvents(*lDisplay);
    lEvents.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_F12}}});
    // SDL gives finger places as fractions of the window, so (0.5, 0.25) becomes (480, 160) in a
    // picture of 960 by 640.
    lEvents.Handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 700, .x = 0.5F, .y = 0.25F}});
    lEvents.Handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 701}});
    lEvents.Handle({.tfinger = {.type = SDL_FINGERUP, .fingerId = 700}});
    RunFrames();

    EXPECT_TRUE(Input::IsKeyHeld("f12"));
    const std::vector<InputEvent> lSeen = Input::GetEvents();
    ASSERT_GE(lSeen.size(), 3U);
    EXPECT_EQ(lSeen[1].position, Vec2(480, 160));
    EXPECT_NE(lSeen[1].finger, lSeen[2].finger);

    lEvents.Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // No key-up event was sent for F12; losing the focus alone has to release it.
    RunFrames(2);
    EXPECT_FALSE(Input::IsAnyKeyHeld());
}

} // namespace
} // namespace tumble
