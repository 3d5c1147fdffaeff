/*
 * Empties SDL's event queue once per call of Pump and turns each event into a call on the input
 * system or a request to the world. Mouse and touch both end up as numbered fingers at places in
 * the reference picture, so what reads the input need not tell them apart. The list of touch slots
 * is the only state kept between events.
 */
#include "platform/window/WindowEvents.h"

#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/window/Display.h"

#include <SDL.h>

namespace tumble {
namespace {

constexpr int kMouseFinger = 0;
// Marks a slot of m_listFingers as free for the next finger that lands.
constexpr std::int64_t kLifted = -1;

} // namespace

// Keys go by their place, so that the letters work while an input method for Hangul is on.
std::string BindingNameOf(int aScancode)
{
    // The cases are keys whose binding name is not simply SDL's name in lower case: SDL's "Left"
    // would give "left", not "leftArrow". Both enter keys share one name.
    switch (aScancode) {
    case SDL_SCANCODE_LEFT:
        return "leftArrow";
    case SDL_SCANCODE_RIGHT:
        return "rightArrow";
    case SDL_SCANCODE_UP:
        return "upArrow";
    case SDL_SCANCODE_DOWN:
        return "downArrow";
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return "enter";
    case SDL_SCANCODE_AC_BACK:
        return "escape";
    case SDL_SCANCODE_GRAVE:
        return "backquote";
    default:
        return ToLower(SDL_GetScancodeName(SDL_Scancode(aScancode)));
    }
}

void WindowEvents::Pump()
{
    // Compared with SDL's own state, so that text input is switched only on a change, and before
    // the events are read.
    if (Input::WantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event lEvent; SDL_PollEvent(&lEvent) != 0;) {
        Handle(lEvent);
    }
}

void WindowEvents::Handle(const SDL_Event& aEvent)
{
    switch (aEvent.type) {
    // Since the window's close is told apart, this comes of a signal, or of the system ending the program.
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        World::RequestQuit();
        break;
    case SDL_KEYDOWN:
        // SDL sends the repeats of a held key as key-down events too, and they are passed on like
        // the first.
        Input::KeyDown(BindingNameOf(aEvent.key.keysym.scancode));
        break;
    case SDL_KEYUP:
        Input::KeyUp(BindingNameOf(aEvent.key.keysym.scancode));
        break;
    case SDL_TEXTINPUT:
        Input::TypeText(aEvent.text.text);
        break;
    case SDL_TEXTEDITING:
        Input::ComposeText(aEvent.edit.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        HandleMouse(aEvent);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleFinger(aEvent);
        break;
    case SDL_WINDOWEVENT:
        // What is let go while another window has the focus may never be reported here, so
        // everything is released now. The slots are emptied with it, and a late move or lift of an
        // old finger then finds no slot.
        if (aEvent.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Input::ReleaseAll();
            m_listFingers.clear();
        } else if (aEvent.window.event == SDL_WINDOWEVENT_CLOSE) {
            World::RequestClose();
        }
        break;
    default:
        break;
    }
}

void WindowEvents::HandleMouse(const SDL_Event& aEvent) const
{
    if (aEvent.type == SDL_MOUSEMOTION) {
        // Moves without the left button held are dropped, as a finger that is not down has no
        // place.
        if ((aEvent.motion.state & SDL_BUTTON_LMASK) != 0) {
            Input::FingerMove(kMouseFinger, m_Display.ToReference({aEvent.motion.x, aEvent.motion.y}));
        }
    } else if (aEvent.button.button == SDL_BUTTON_LEFT) {
        const Vec2 lPlace = m_Display.ToReference({aEvent.button.x, aEvent.button.y});
        aEvent.type == SDL_MOUSEBUTTONDOWN ? Input::FingerDown(kMouseFinger, lPlace)
                                           : Input::FingerUp(kMouseFinger, lPlace);
    }
}

void WindowEvents::HandleFinger(const SDL_Event& aEvent)
{
    const SDL_TouchFingerEvent& lTouch = aEvent.tfinger;
    const bool lLands = aEvent.type == SDL_FINGERDOWN;
    // A landing finger takes the first free slot, and the others look for their own. With A and B
    // down as fingers 1 and 2, A lifts and C lands: C becomes finger 1 and B stays 2. Slots are
    // therefore marked free and not erased, which would renumber the fingers after them.
    auto lSlot = std::find(m_listFingers.begin(), m_listFingers.end(), lLands ? kLifted : lTouch.fingerId);
    if (lSlot == m_listFingers.end()) {
        if (!lLands) {
            return;
        }
        // The insertion may move the list's storage, so the iterator is taken anew from its
        // result.
        lSlot = m_listFingers.insert(lSlot, kLifted);
    }
    const int lFinger = kMouseFinger + 1 + int(lSlot - m_listFingers.begin());
    // SDL gives touches as fractions of the window: 0.5 in a window 960 wide is 480, the same
    // units as the mouse's.
    const Vec2 lPlace = m_Display.ToReference(Vec2(lTouch.x, lTouch.y) * m_Display.GetSize());
    if (lLands) {
        *lSlot = lTouch.fingerId;
        Input::FingerDown(lFinger, lPlace);
    } else if (aEvent.type == SDL_FINGERUP) {
        *lSlot = kLifted;
        Input::FingerUp(lFinger, lPlace);
    } else {
        Input::FingerMove(lFinger, lPlace);
    }
}

} // namespace tumble
