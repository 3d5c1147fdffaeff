#pragma once

#include "actors/enemies/EnemyBase.h"

namespace tumble {

// A floating eye that fires a missile every two seconds while the player is near.
class EyeMon final : public EnemyBase {
public:
    void SetState(eOBJECT_STATE aEnemyStat) override;

    // The seconds between two shots, and the game time of the next.
    float m_fBulletTimeLeft = 2;
    double m_fBulletTimeNext = 0;

private:
    void SetEnemyInfo() override;
    void AiUpdate() override;
};

} // namespace tumble
