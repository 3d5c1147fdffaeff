#pragma once

#include "actors/enemies/EnemyBase.h"

namespace tumble {

// An enemy that shows an HP bar while it is in view, and collapses limp when it dies.
class Boss : public EnemyBase {
public:
    static void Describe(TypeBuilder<Boss>& aType);

    using EnemyBase::Damege;
    int Damege(int aDamege, Color aColor) override;

    // A bar of its own. Without one it takes the bar at the top of the HUD.
    Ref<GuageBar> m_HpGuageBar;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Killed() override;

private:
    void ShowBar(bool aShown);

    bool m_bBarShown = false;
};

} // namespace tumble
