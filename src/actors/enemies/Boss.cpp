/*
 * Adds an HP bar and a limp collapse to the common enemy. OnFrame shows or hides the bar through
 * ShowBar, Damege keeps the boss's own bar up to date, and Killed hides it for good.
 */
#include "actors/enemies/Boss.h"

#include "platform/objects/TypeBuilder.h"
#include "ui/hud/GuageBar.h"
#include "world/camera/CameraUtility.h"

namespace tumble {

void Boss::Describe(TypeBuilder<Boss>& aType)
{
    aType.Base<EnemyBase>().Field("m_HpGuageBar", &Boss::m_HpGuageBar);
}

void Boss::OnFirstFrame()
{
    EnemyBase::OnFirstFrame();
    m_bBoss = true;
}

void Boss::OnFrame()
{
    ShowBar(!IsDead() && CameraUtility::Instance().IsInCameraView(GetEntity().GetPosition(), 0));
    EnemyBase::OnFrame();
}

void Boss::ShowBar(bool aShown)
{
    // Runs every frame but goes on only when the visibility changes, so the set-up and SetActive
    // are not repeated.
    if (std::exchange(m_bBarShown, aShown) == aShown) {
        return;
    }
    // Only a boss without its own bar claims the one at the top, and it gives up the claim when it
    // is hidden.
    m_bIsBoss = aShown && !m_HpGuageBar;
    if (m_bIsBoss) {
        SetUpGuage();
    }
    if (const Ref<GuageBar> lBar = m_HpGuageBar ? m_HpGuageBar : m_HpBigTopGuageBar) {
        lBar->GetEntity().SetActive(aShown);
    }
}

int Boss::Damege(int aDamege, Color aColor)
{
    const int lTaken = Damege(aDamege, aColor, true);
    if (m_HpGuageBar) {
        m_HpGuageBar->SetGauage(GetHP());
    }
    return lTaken;
}

// Here rather than after a blow, so that a boss that burns to death collapses too, and only once.
void Boss::Killed()
{
    EnemyBase::Killed();
    // EnemyBase::Killed asks for DIE through the virtual SetState, which Drauven ignores while it
    // has no m_Animator. The collapse therefore waits until the state is really DIE.
    if (IsDead()) {
        ShowBar(false);
        KillRegDoll(m_vLastHitback, {}, true);
    }
}

} // namespace tumble
