#pragma once

#include "actors/CharacterEnums.h"

#include <array>

namespace tumble {

// What a kind of person wears and holds where its row of the people table asks for the kind's own.
struct Outfit {
    // The entry of the people table that asks for it.
    static constexpr int kOwnItem = -100;

    struct Garment {
        int maleItem = -1;
        int femaleItem = -1;
        bool tinted = false;
    };

    // By eEQUIPMENT_SLOT_TYPE.
    std::array<Garment, kEquipmentSlotCount> garments{};
    // Each channel of a tint is drawn between this and 1.
    float darkestTint = 1;

    constexpr Outfit Holding(int aItem) const
    {
        Outfit lOutfit = *this;
        lOutfit.garments[std::size_t(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND)] = {aItem, aItem};
        return lOutfit;
    }
};

// clang-format off
//                                     head              hands    upper body        lower body        gauntlets         ring boots
inline constexpr Outfit kTownOutfit {{{{},               {}, {},  {526, 551, true}, {527, 552, true}, {},               {},  {529, 554}}}, 0.85F};
inline constexpr Outfit kNobleOutfit{{{{500, 565, true}, {}, {},  {501, 566, true}, {502, 567, true}, {503, 568, true}, {},  {504, 569}}}, 0};
inline constexpr Outfit kSlaveOutfit{{{{575, 580, true}, {}, {},  {576, 581, true}, {577, 582, true}, {578, 583, true}, {},  {579, 584}}}, 0.85F};
// clang-format on

} // namespace tumble
