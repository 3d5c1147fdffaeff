#pragma once

#include "core/Callbacks.h"
#include "world/events/GameEvent.h"

// The two popups that the rules and the menus use, with the buttons that they nearly always have.
namespace tumble {

enum class GameTime { Frozen, Running };

// Whether a message may come now: a scene change would take it away unread, and one that comes while a fade is under
// way could not be answered.
bool MayTellNow();
// A message with one button.
void TellPlayer(const std::string& aText, GameTime aTime = GameTime::Frozen);
// The same, with a button that reads "OK" in every language.
void TellPlayerPlainly(const std::string& aText);
// A question whose yes posts the event, or calls back.
void AskPlayer(const std::string& aText, eEVENT aEvent, EventStrings aStrings = {}, GameTime aTime = GameTime::Frozen);
void AskPlayer(const std::string& aText, VoidType aOnYes, GameTime aTime = GameTime::Frozen);

} // namespace tumble
