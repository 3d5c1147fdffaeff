#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// A coin lying in a field. Pays the first player or ball that touches it.
class CoinBase final : public Component {
public:
    static void Describe(TypeBuilder<CoinBase>& aType);

    void GetCoin(const Collider& aCollider);
    int GetGoldAmount() const { return m_nGoldAmount; }
    void SetGoldAmount(int aGoldAmount) { m_nGoldAmount = std::max(aGoldAmount, 0); }

private:
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& aOther) override { GetCoin(aOther); }

    int m_nGoldAmount = 0;
};

} // namespace tumble
