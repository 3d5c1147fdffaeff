/*
 * Decides by an object's tag whether it may take gold, and shows a find as floating text with a
 * sound; the purse is not changed here.
 */
#include "world/objects/Treasure.h"

#include "core/GlobalStatic.h"
#include "core/audio/FxManager.h"
#include "core/resources/DynamicBatchUtility.h"

namespace tumble {

bool TakesGold(const Entity& aObject)
{
    return aObject.GetTag() == GlobalStatic::TAG_PLAYER_OBJECT_NAME ||
           aObject.GetTag() == GlobalStatic::TAG_BALL_OBJECT_NAME;
}

void ShowGoldFound(int aAmount, Vec3 aPosition)
{
    // The text is the bare number: 25 floats up as "25".
    DynamicBatchUtility::Instance().SpwanMiniInfoText(std::to_string(aAmount), aPosition, kGoldTextColor, false,
                                                      nullptr, 1);
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::COIN_LOOT);
}

} // namespace tumble
