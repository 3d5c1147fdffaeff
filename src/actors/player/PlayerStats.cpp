// The stats that show: the three gauges of the HUD, and levels.
#include "actors/ActorFormulas.h"
#include "actors/player/PlayerBase.h"
#include "core/LogManager.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "platform/ui/UiRect.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "ui/hud/GuageBar.h"
#include "world/events/EventUtility.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {
namespace {

// LevelUpCheck pays these points once for each level gained.
constexpr int kStatPointsPerLevel = 5;
constexpr float kGuageLeft = 63;

// A missing bar is simply skipped, so the stat setters also work before FindGuages has found the
// HUD.
void Show(Ref<GuageBar> aBar, int aValue)
{
    if (aBar) {
        aBar->SetGauage(aValue);
    }
}

void SetUp(Ref<GuageBar> aBar, int aMaximum, int aValue, bool aIsStamina, float aY)
{
    if (aBar) {
        aBar->SetupGuage(aMaximum, aIsStamina, false);
        aBar->SetGauage(aValue);
        aBar->GetComponent<UiRect>()->SetAnchoredPosition({kGuageLeft, aY});
    }
}

} // namespace

// Keeps a bar that is already held and asks the HUD only for those still missing, so it can be
// called again until all three are found.
void PlayerBase::FindGuages()
{
    UiObjectUtility& lHud = UiObjectUtility::Instance();
    m_HpBar = m_HpBar ? m_HpBar : lHud.GetHPBar();
    m_MpBar = m_MpBar ? m_MpBar : lHud.GetMPBar();
    m_StaminaBar = m_StaminaBar ? m_StaminaBar : lHud.GetStaminaBar();
}

// The base class stores the value first and the bar is then fed from GetHP(), not from aHp, so it
// shows whatever the base class made of the number. The other setters follow the same order.
void PlayerBase::SetHP(int aHp)
{
    CharacterObject::SetHP(aHp);
    Show(m_HpBar, GetHP());
}

void PlayerBase::SetAddHP(int aHp)
{
    CharacterObject::SetAddHP(aHp);
    Show(m_HpBar, GetHP());
}

void PlayerBase::SetMaxHP(int aMaxHp)
{
    CharacterObject::SetMaxHP(aMaxHp);
    // A missing bar is logged but stops nothing: the maximum is already stored, and SetUp passes
    // over a null bar.
    if (!m_HpBar) {
        LogManager::PushString("m_HpBar is null", eLogType::Error);
    }
    SetUp(m_HpBar, aMaxHp, GetHP(), false, -18);
}

void PlayerBase::SetMP(int aMp)
{
    CharacterObject::SetMP(aMp);
    Show(m_MpBar, GetMP());
}

void PlayerBase::SetAddMP(int aMp)
{
    CharacterObject::SetAddMP(aMp);
    Show(m_MpBar, GetMP());
}

void PlayerBase::SetMaxMP(int aMaxMp)
{
    CharacterObject::SetMaxMP(aMaxMp);
    SetUp(m_MpBar, aMaxMp, GetMP(), false, -45);
}

void PlayerBase::SetStamina(float aStamina)
{
    CharacterObject::SetStamina(aStamina);
    Show(m_StaminaBar, TruncateToInt(GetStamina()));
}

void PlayerBase::SetAddStamina(float aStamina)
{
    const float lBefore = GetStamina();
    CharacterObject::SetAddStamina(aStamina);
    // The bar is touched only if the base class really changed the stamina, which spares it an
    // update when the added amount had no effect.
    if (GetStamina() != lBefore) {
        Show(m_StaminaBar, TruncateToInt(GetStamina()));
    }
}

void PlayerBase::SetMaxStamina(float aMaxStamina)
{
    CharacterObject::SetMaxStamina(aMaxStamina);
    // The bar works in whole numbers, so both stamina values are truncated here. Its row at -32
    // lies between HP at -18 and MP at -45.
    SetUp(m_StaminaBar, TruncateToInt(aMaxStamina), TruncateToInt(GetStamina()), true, -32);
}

void PlayerBase::SetExp(int aExp)
{
    CharacterObject::SetExp(aExp);
    LevelUpCheck();
}

void PlayerBase::SetAddExp(int aExp)
{
    CharacterObject::SetAddExp(aExp);
    LevelUpCheck();
}

// Runs after each change of experience. Several levels may be gained at once, yet there is a
// single notice, for the level reached, and a single save, made once points, level and next
// threshold are all set.
void PlayerBase::LevelUpCheck()
{
    const LevelProgress lReached = LevelAfterExp({GetLevel(), GetNextLevelExp()}, GetExp());
    if (lReached.level == GetLevel()) {
        return;
    }
    // Must come before SetLevel, because the gain is the difference from the old level: going from
    // 3 to 5 gives 2 * 5 = 10 points.
    AddStatUpValue((lReached.level - GetLevel()) * kStatPointsPerLevel);
    SetLevel(lReached.level);
    SetNextLevelExp(lReached.nextLevelExp);
    DoLevelUp(lReached.level);
    PlayerDataManager::Instance().SavePlayData();
}

void PlayerBase::DoLevelUp(int aNowYourLevelIsN)
{
    // The fade is optional; without a current fade object the notice still opens.
    if (const Ref<FadeEventObject> lFade = EventUtility::Instance().mCurrentFadeEventObject) {
        lFade->LevelUpFade();
    }
    UiObjectUtility::Instance().OpenNoticeMessage({1, 0.9F, 0.7F, 0.7F}, 20,
                                                  ConstString("LevelUp") + " " + ToText(aNowYourLevelIsN), {0, -300},
                                                  nullptr, {50, 100, 50}, eEVENT::NONE, {}, false);
}

} // namespace tumble
