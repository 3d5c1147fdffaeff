#pragma once

#include "data/Language.h"

#include <exception>
#include <string>

namespace tumble {

class DataFolderError;

// What the box says when the data folder cannot be had, for a player who started the game from a desktop: in
// that player's language, and with what to do about it. It comes before any table is read.
std::string GetRefusalText(const DataFolderError& aError, eSERVICE_LOCATIONS aLanguage);
// The text of the desktop's own box, where the game's cannot be drawn: after Korean the English follows, for a
// display whose fonts have no Hangul.
std::string GetRefusalBoxText(const DataFolderError& aError, eSERVICE_LOCATIONS aLanguage);

// Tells the error that ended the game in a box, which waits until the player closes it. A signal such as Ctrl-C
// ends the game all the same.
void ShowRefusalBox(const std::exception& aError);

} // namespace tumble
