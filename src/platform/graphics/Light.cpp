/*
 * Enters each light in the Stage's list while it is enabled.
 */
#include "platform/graphics/Light.h"

#include "platform/graphics/Stage.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void Light::Describe(TypeBuilder<Light>& aType)
{
    aType.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

void Light::OnEnable()
{
    Stage::Get().m_listLights.push_back(this);
}

void Light::OnDisable()
{
    // Has to undo OnEnable, or the list would keep a light that is switched off.
    std::erase(Stage::Get().m_listLights, this);
}

} // namespace tumble
