#pragma once

#include "data/people/CharacterCreateData.h"

#include <functional>

// What the end of the tale and the creation screen both do to make a character.
namespace tumble {

class UiInputField;
class UiText;

// The first record of that class, or null.
const CharacterCreateData* FindClassData(const std::vector<CharacterCreateData>& aClasses, eCLASS aClass);
// Fails when the class table turned out to have no such class.
const CharacterCreateData& RequireClass(const CharacterCreateData* aFound, eCLASS aClass);

// Replaces the current slot's character with a beginner of that class. Looks, places and records stay.
// What is worn comes first among the items, in slot order, which is where the save expects it.
void WriteBeginnerToSlot(const CharacterCreateData& aClass, std::string_view aName);

// Sets the slot's HP, MP and stamina from its attributes, at a beginner's rates.
void FillBeginnerGauges();

// Without the characters that would break a journal's stored contents or be read as mark-up, and without blanks
// round it. The blanks inside stay: the game's own names have one.
std::string CleanName(std::string_view aName);

// Whether the game's typeface draws every letter of the name; one that it cannot draw would be kept and shown as
// nothing, so such a name is refused where it is typed.
bool IsDrawnWhole(std::string_view aName);

// Shows the text that aCompose makes of a name. Where even the text's smallest size leaves it out of its box, the name
// loses letters from its end, an ellipsis in their place, until the text fits.
void ShowName(
    UiText& aText, std::string_view aName,
    const std::function<std::string(std::string_view)>& aCompose = [](std::string_view aShown) {
        return std::string(aShown);
    });

// Lets a field that a name is typed into take as many letters as every field that takes a name.
void FitNameField(UiInputField& aField);

} // namespace tumble
