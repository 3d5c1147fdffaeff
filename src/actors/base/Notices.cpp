// What an actor shows of itself in words and bars: captions, healing and the boss bar.
#include "actors/BaseObject.h"
#include "core/GlobalStatic.h"
#include "core/resources/DynamicBatchUtility.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "ui/UiObjectUtility.h"
#include "ui/hud/GuageBar.h"
#include "world/camera/CameraUtility.h"

namespace tumble {
namespace {

constexpr Color kRefusalColor{0.65F, 0.65F, 0.65F, 1};

} // namespace

void BaseObject::SpwanNotEnoughStamina()
{
    SpwanCaption(m_NotEnoughStaminaText, "Not Enough Stamina", {0.5F, 1, 0.5F, 1});
}

void BaseObject::SpwanNotEnoughMana()
{
    SpwanCaption(m_NotEnoughManaText, "Not Enough Mana", {0.7F, 0.7F, 1, 1});
}

void BaseObject::SpwanInCorrectEquipment()
{
    SpwanCaption(m_IncorrectEquip, "Incorrect Equipment", kRefusalColor);
}

void BaseObject::SpwanInCorrectSkill()
{
    SpwanCaption(m_IncorrectSkill, "Incorrect Skill", kRefusalColor);
}

void BaseObject::SpwanCaption(Ref<Entity>& aCaption, std::string_view aTextKey, Color aColor)
{
    // A caption that the pool took back for another actor never reports its end to this one.
    if (!aCaption || !aCaption->IsActive()) {
        aCaption = DynamicBatchUtility::Instance().SpwanMiniInfoText(ConstString(aTextKey), GetEntity().GetPosition(),
                                                                     aColor, true, this, 1);
    }
}

void BaseObject::SpwanTextReset()
{
    m_NotEnoughStaminaText = nullptr;
    m_NotEnoughManaText = nullptr;
    m_IncorrectSkill = nullptr;
    m_IncorrectEquip = nullptr;
}

void BaseObject::Heal(int aAmount)
{
    SetAddHP(aAmount);
    DynamicBatchUtility::Instance().SpwanMiniInfoText(ToText(aAmount), GetEntity().GetPosition(), colors::kGreen, false,
                                                      nullptr, 1);
}

void BaseObject::SetUpGuage()
{
    // All bosses share the bar, and it is set up again by whichever takes it.
    if (!m_bIsBoss || (sGuageOwner && sGuageOwner != this)) {
        return;
    }
    m_HpBigTopGuageBar = UiObjectUtility::Instance().GetEnemyHpBar();
    if (!m_HpBigTopGuageBar) {
        return;
    }
    GuageBar& lBar = *m_HpBigTopGuageBar;
    lBar.SetupGuage(GetMaxHP(), false, true);
    lBar.SetGauage(GetHP());
    if (lBar.m_GuageName) {
        lBar.m_GuageName->SetText(ConstString(Split(GetEntity().GetName(), "|").front()));
    }
    lBar.GetComponent<UiRect>()->SetAnchoredPosition(
        {GlobalStatic::ENEMY_GUAGE_BAR_OFFSET_X - lBar.m_fMaxValue / 2, GlobalStatic::ENEMY_GUAGE_BAR_OFFSET_Y});
}

void BaseObject::TopCenterGuageUpdate()
{
    if (!m_bIsBoss) {
        return;
    }
    // A boss keeps its bar while it lives, also out of sight; a dead one lets it go once it is out of sight.
    if (!CameraUtility::Instance().IsInCameraView(GetEntity().GetPosition(), 0)) {
        if (GetHP() <= 0) {
            ReleaseGuage();
        } else if (sGuageOwner == this && m_HpBigTopGuageBar) {
            m_HpBigTopGuageBar->SetGauage(GetHP());
        }
        return;
    }
    if (!sGuageOwner || (sGuageOwner->GetHP() <= 0 && GetHP() > 0)) {
        sGuageOwner = this;
        UiObjectUtility::Instance().SetActiveEnemyHpBar(true);
        SetUpGuage();
    }
    if (sGuageOwner == this && m_HpBigTopGuageBar) {
        m_HpBigTopGuageBar->SetGauage(GetHP());
    }
}

void BaseObject::ReleaseGuage()
{
    if (sGuageOwner != this) {
        return;
    }
    sGuageOwner = nullptr;
    if (m_HpBigTopGuageBar) {
        m_HpBigTopGuageBar->GetEntity().SetActive(false);
    }
}

} // namespace tumble
