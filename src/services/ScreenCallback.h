#pragma once

#include "core/CommonGameEngine.h"

namespace tumble {

// A screen's method as the callback of a service. When the screen is gone by the time of the answer, all that is left
// to do is to take the loading panel away.
template <class Screen, class... Params>
std::function<void(Params...)> ScreenCallback(Screen& aScreen, void (Screen::*aMethod)(Params...))
{
    return [lScreen = Ref<Screen>(aScreen), aMethod](Params... aParams) {
        if (lScreen) {
            ((*lScreen).*aMethod)(aParams...);
        } else {
            CommonGameEngine::Instance().SetLoading(false);
        }
    };
}

} // namespace tumble
