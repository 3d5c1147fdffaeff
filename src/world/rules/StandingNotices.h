#pragma once

#include "core/SingleTon.h"
#include "world/rules/Prompts.h"

#include <functional>
#include <string>
#include <vector>

namespace tumble {

// Words about the slot, which stand until the player has answered them. One that a scene change puts away unread is
// told again once the next scene is in, unless by then it is no longer true.
class StandingNotices : public SingleTon<StandingNotices> {
public:
    // Tells it now. aStillTrue, when given, is asked before it is told again. Answers a number to take it back by.
    int Tell(std::string aText, GameTime aTime, std::function<bool()> aStillTrue = {});
    // Takes back a word that was put away unread. Answers whether it was: one that the player has seen, or sees now,
    // stays told.
    bool TakeBackUnread(int aNumber);

private:
    struct Notice {
        int number;
        std::string text;
        GameTime time;
        std::function<bool()> stillTrue;
        bool shown = false;
    };

    void OnFrame() override;
    void Show(Notice& aNotice);
    void Forget(int aNumber);
    void PutAway(int aNumber);

    std::vector<Notice> m_listNotices;
    int m_nLastNumber = 0;
};

} // namespace tumble
