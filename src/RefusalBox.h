#pragma once

#include "data/Language.h"

#include <exception>
#include <string>

namespace tumble {

class DataFolderError;

// What the box says when the data folder cannot be had, for a player who started the game from a desktop: in
// that player's language, and with what to do about it. It comes before any table is read.
std::string GetRefusalText(const DataFolderError& aError, eSERVICE_LOCATIONS aLanguage);
// The whole text of the box: in Korean, the English follows, for a display whose fonts cannot draw Hangul.
std::string GetRefusalBoxText(const DataFolderError& aError, eSERVICE_LOCATIONS aLanguage);

// Tells the error that ended the game in a box, which waits until the player closes it. A signal such as Ctrl-C
// ends the game all the same.
void ShowRefusalBox(const std::exception& aError);

} // namespace tumble
