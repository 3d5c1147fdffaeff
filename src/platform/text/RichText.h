#pragma once

#include "platform/text/TextLayout.h"

#include <string>

namespace tumble {

// The characters of a text, each in the style that the <b>, <i>, <size=> and <color=> tags around it give.
// A tag left open lasts to the end; anything else in angle brackets, and a closer that closes nothing, is text.
std::vector<PlacedCharacter> ParseRichText(std::string_view aText, const TextStyle& aStyle);

// The text as it reads, without its tags.
std::string StripRichText(std::string_view aText);

} // namespace tumble
