/*
 * Plays the coin's animation and, on the first accepted touch, shows the gold found, adds it to a
 * PlayerBase on the collider and destroys the coin.
 */
#include "world/objects/CoinBase.h"

#include "actors/player/PlayerBase.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "world/objects/Treasure.h"

namespace tumble {

void CoinBase::Describe(TypeBuilder<CoinBase>& aType)
{
    // Goes through the setter, so a negative amount becomes 0: -5 is stored as 0.
    aType.Property("m_nGoldAmount", &CoinBase::GetGoldAmount, &CoinBase::SetGoldAmount);
}

void CoinBase::OnFirstFrame()
{
    if (const Ref<AnimationPlayer> lAnimation = GetComponent<AnimationPlayer>()) {
        lAnimation->Play("Coin");
    }
}

void CoinBase::GetCoin(const Collider& aCollider)
{
    // Two colliders of the player may reach it before the frame destroys it.
    if (!TakesGold(aCollider.GetEntity()) || GetEntity().IsDoomed()) {
        return;
    }
    ShowGoldFound(m_nGoldAmount, GetEntity().GetPosition());
    if (const Ref<PlayerBase> lPlayer = aCollider.GetComponent<PlayerBase>()) {
        lPlayer->SetAddGold(m_nGoldAmount);
    }
    GetEntity().Destroy();
}

} // namespace tumble
