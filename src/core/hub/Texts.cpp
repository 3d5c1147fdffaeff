/*
 * Builds display texts, some with colour tags for the text renderer.
 */
#include "actors/character/CharacterObject.h"
#include "core/CommonGameEngine.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"

namespace tumble {

std::string CommonGameEngine::GetGenderText(int aType)
{
    const std::string_view lKey = EnumName(static_cast<eGENDER>(aType));
    // The enum member's name is the text's key. A number outside the enum has no name and gives an
    // empty text.
    return lKey.empty() ? std::string() : ConstString(lKey);
}

std::string CommonGameEngine::GetGenderText(const CharacterObject& aCharacterObject)
{
    return GetGenderText(static_cast<int>(aCharacterObject.m_eGender));
}

std::string CommonGameEngine::CreateEquipResultValueString(int aAtk, int aModifyAtk)
{
    if (aModifyAtk == 0) {
        return ToText(aAtk);
    }
    // A negative number brings its own minus, while the plus is written out: 10 and 3 show as
    // 10(+3), 10 and -3 as 10(-3).
    return Format(aModifyAtk < 0 ? "{0}<color=red>({1})</color>" : "{0}<color=cyan>(+{1})</color>", aAtk, aModifyAtk);
}

std::string CommonGameEngine::GetWeightString(float aWeight, float aMaxWeight)
{
    // The highest limit is tested first, since a weight above it also passes the lower ones. With
    // a maximum of 40, 40 is already red, but 30 and 20 still belong to the milder step.
    if (aWeight >= aMaxWeight) {
        return Format("<color=#ff0000ff>{0:0.0}</color>", aWeight);
    }
    if (aWeight > aMaxWeight * 0.75F) {
        return Format("<color=#ff5555ff>{0:0.0}</color>", aWeight);
    }
    if (aWeight > aMaxWeight * 0.5F) {
        return Format("<color=#ffccccff>{0:0.0}</color>", aWeight);
    }
    return ToText(aWeight);
}

std::string CommonGameEngine::ToUppercaseFirst(std::string_view aStr)
{
    return aStr.empty() ? std::string() : ToUpper(aStr.substr(0, 1)) + ToLower(aStr.substr(1));
}

} // namespace tumble
