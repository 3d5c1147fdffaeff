#pragma once

#include "core/SingleTon.h"
#include "platform/graphics/Light.h"

namespace tumble {

class BaseObject;

// Makes objects while the game runs: copies of templates, lights, and the pooled coins, texts and gauges.
class DynamicBatchUtility : public SingleTon<DynamicBatchUtility> {
public:
    Ref<Entity> BatchingResource(std::string_view aReadPrefabFileAssetPath, Vec3 aPos, std::string_view aGeneratedName);
    // Of the three angles only the one about the depth axis shows in a flat world.
    Ref<Entity> BatchingLignt(LightKind aLightType, Color aColor, std::string_view aGeneratedName, Vec3 aPos, Vec3 aRot,
                              float aIntensity);

    Ref<Entity> SpwanMiniInfoText(std::string_view aText, Vec3 aPos, Color aColor, bool aIsCaptionInfoText,
                                  Ref<BaseObject> aUsingObject, float aScrollSpeed);
    void SpwanMiniGuage(Entity& aParentsTransform, float aRatio);
    void CoinBatching(Vec2 aPos, int aValue);
};

} // namespace tumble
