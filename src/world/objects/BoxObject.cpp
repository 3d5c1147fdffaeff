/*
 * Gives a box's gold to the player on the first accepted contact, then marks the box as open by
 * its sprite and an amount of 0.
 */
#include "world/objects/BoxObject.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "core/resources/ResourceLoader.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Contact.h"
#include "save/PlayerDataManager.h"
#include "world/objects/Treasure.h"

namespace tumble {

void BoxObject::Describe(TypeBuilder<BoxObject>& aType)
{
    aType.Field("mDefaultSprite", &BoxObject::mDefaultSprite)
        .Field("mParticleSystem", &BoxObject::mParticleSystem)
        .Field("m_nGoldAmount", &BoxObject::m_nGoldAmount)
        .Field("mBoxType", &BoxObject::mBoxType);
}

void BoxObject::OnContactBegin(const Contact& aContact)
{
    const Entity& lFinder = aContact.other.GetOwner();
    // Fetched apart from the finder, which may be the ball; the gold goes to the player either
    // way.
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    if (!TakesGold(lFinder) || m_nGoldAmount <= 0 || !lPlayer) {
        return;
    }
    if (mDefaultSprite) {
        mDefaultSprite->sprite = ResourceLoader::Instance().LoadFromAsset<Sprite>("Game/Objects/MapObjects/box01");
    }
    ShowGoldFound(m_nGoldAmount, lFinder.GetPosition());
    // The exchange empties the box as it pays: 50 becomes 0 while 50 is added, and the next
    // contact stops at the amount check. Saving follows, so that it includes the new gold.
    lPlayer->SetAddGold(std::exchange(m_nGoldAmount, 0));
    PlayerDataManager::Instance().SaveGold();
    if (mParticleSystem) {
        mParticleSystem->Stop();
    }
}

} // namespace tumble
