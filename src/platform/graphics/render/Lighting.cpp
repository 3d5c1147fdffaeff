/*
 * Derives a picture's ambient colour and lamps from the world's lights. The first directional
 * light sets the daylight, and lamps gain strength as it fades. Without such a light the defaults
 * stay: white ambient and no lamps.
 */
#include "platform/graphics/render/Lighting.h"

#include "platform/graphics/Light.h"

namespace tumble {
namespace {

constexpr Vec3 kMoonlight{0.46F, 0.52F, 0.74F};
constexpr float kFullDaylightIntensity = 0.8F;
constexpr float kLampStrength = 0.5F;

Vec3 Rgb(const Color& aColor)
{
    return {aColor.r, aColor.g, aColor.b};
}

Vec2 PlaceOf(const Light* aLight)
{
    return aLight->GetEntity().GetWorldMatrix().origin;
}

std::vector<const Light*> NearestLamps(std::vector<const Light*> aLights, const Rect& aView)
{
    // Tests the square around a lamp's reach, so one that only nears a corner of the view may be
    // kept.
    std::erase_if(aLights, [&](const Light* aLight) {
        return aLight->kind != LightKind::POINT || aLight->intensity <= 0 || aLight->range <= 0 ||
               !Rect::Between(PlaceOf(aLight) - aLight->range, PlaceOf(aLight) + aLight->range).Overlaps(aView);
    });
    // Sorted before the cut, so that the nearest lamps are the ones that stay. The shader's arrays
    // hold no more than kMostLamps.
    std::stable_sort(aLights.begin(), aLights.end(), [&](const Light* aOne, const Light* aOther) {
        return glm::distance(PlaceOf(aOne), aView.Center()) < glm::distance(PlaceOf(aOther), aView.Center());
    });
    aLights.resize(std::min(aLights.size(), Lighting::kMostLamps));
    return aLights;
}

} // namespace

Lighting Lighting::Gather(const std::vector<const Light*>& aLights, const Rect& aView, const Affine& aToPicture)
{
    const auto lSun = std::find_if(aLights.begin(), aLights.end(),
                                   [](const Light* aLight) { return aLight->kind == LightKind::DIRECTIONAL; });
    Lighting lLighting;
    if (lSun == aLights.end()) {
        return lLighting;
    }
    // An intensity of 0.2 gives 0.25: the ambient is a quarter of the way from moonlight to the
    // sun's colour, and lamps shine at 0.5 * 0.75 of their intensity.
    const float lDaylight = Clamp01((*lSun)->intensity / kFullDaylightIntensity);
    lLighting.ambient = Lerp(kMoonlight, Rgb((*lSun)->color), lDaylight);
    // In full daylight the lists stay empty, which also spares the lamp shader.
    if (lDaylight < 1) {
        for (const Light* lLamp : NearestLamps(aLights, aView)) {
            // The reach is scaled by the x axis alone, which takes the scale to be the same both
            // ways.
            lLighting.lampPlaces.emplace_back(aToPicture.Point(PlaceOf(lLamp)),
                                              lLamp->range * glm::length(aToPicture.xAxis));
            lLighting.lampColors.push_back(Rgb(lLamp->color) * (lLamp->intensity * kLampStrength * (1 - lDaylight)));
        }
    }
    return lLighting;
}

} // namespace tumble
