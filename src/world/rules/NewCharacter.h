#pragma once

#include "data/people/CharacterCreateData.h"

// What the end of the tale and the creation screen both do to make a character.
namespace tumble {

class UiInputField;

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

// Lets a field that a name is typed into take the longest name that the game makes.
void FitNameField(UiInputField& aField);

} // namespace tumble
