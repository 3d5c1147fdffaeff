/*
 * Lets the player plan how to spend attribute points and applies the plan in one go. Moving left
 * or right on a row shifts a point between m_nRemainStat and m_nModifyStat, while the player's own
 * values stay untouched. The enter button asks first, and ApplyStat then writes the plan to the
 * player and saves. OnUpdate redraws the rows and closes the screen once the plan is applied and
 * the popup has gone.
 */
#include "menus/character/StatUpControl.h"

#include "actors/ActorFormulas.h"
#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/Saturating.h"
#include "core/audio/FxManager.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/Prompts.h"

namespace tumble {

namespace {

// In the order of the rows.
constexpr std::array kSetters{&BaseObject::SetHealth,    &BaseObject::SetEndurance,    &BaseObject::SetStrength,
                              &BaseObject::SetDexterity, &BaseObject::SetIntelligence, &BaseObject::SetBelief};

Ref<PlayerBase> Player()
{
    return CommonObjectUtility::Instance().GetPlayerBase();
}

int UnspentPoints()
{
    return Player() ? Player()->GetStatUpValue() : 0;
}

// An attribute goes no higher than the highest.
bool CanRaise(eSTAT_LIST aStat, int aPlanned)
{
    // The points already planned count too, and the strict comparison leaves room for one more. If
    // the highest were 99, an attribute of 95 could take a fourth point but not a fifth.
    return Player() && SaturatingAdd(Player()->GetStat(aStat), aPlanned) < kHighestLevelOrAttribute;
}

} // namespace

void StatUpControl::Describe(TypeBuilder<StatUpControl>& aType)
{
    aType.Base<UIBase>()
        .Field("m_StatUpMenu", &StatUpControl::m_StatUpMenu)
        .Field("m_StatList", &StatUpControl::m_StatList)
        .Method("SetMenuIndex", &StatUpControl::SetMenuIndex)
        .Method("MenuLeftIndex", &StatUpControl::MenuLeftIndex)
        .Method("MenuRightIndex", &StatUpControl::MenuRightIndex)
        .Method("OnEnterButton", &StatUpControl::OnEnterButton)
        .Method("Close", &StatUpControl::Close);
}

void StatUpControl::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    // Each opening starts an empty plan from a copy of the player's points; a plan that was not
    // applied is simply lost.
    m_nRemainStat = UnspentPoints();
    m_nModifyStat.fill(0);
    m_bApplied = false;
    m_RemainStatValue = m_StatUpMenu->FindDescendant(GlobalStatic::UI_REMAIN_STAT_VALUE_TEXT);
    m_StatControlMenu = m_StatUpMenu->FindDescendant(GlobalStatic::UI_STAT_CONTROL_VALUE_TEXT);
    ShowText(m_StatControlMenu, ".", ConstString("StatControlMenuText"));
    SetText();
}

void StatUpControl::OnUpdate()
{
    UIBase::OnUpdate();
    SetText();
    // The popup that applied the plan has to leave first.
    if (m_bApplied && UIManager::Instance().GetLastUIBase() == this) {
        Close();
    }
}

void StatUpControl::OnExit()
{
    UIBase::OnExit();
    m_nIndex = 0;
    UiObjectUtility::Instance().mCurrentStatUpControl = nullptr;
}

void StatUpControl::SetMenuIndex(int aIndex)
{
    // The choice stops at the ends and does not wrap, so callers may pass -1 or kRowCount.
    m_nIndex = std::clamp(aIndex, 0, kRowCount - 1);
}

void StatUpControl::MenuLeftIndex(int aIndex)
{
    SetMenuIndex(aIndex);
    // The points left and the points planned together make up the unspent points. With 5 unspent
    // and 2 planned on this row, 3 are left; one press makes that 1 planned and 4 left. A negative
    // count is only set to 0, and no point moves in that press.
    if (m_nRemainStat < 0) {
        m_nRemainStat = 0;
    } else if (m_nRemainStat < UnspentPoints() && IsStatDecreaseCondition(m_nIndex)) {
        --m_nModifyStat.at(m_nIndex);
        ++m_nRemainStat;
    }
    SetText();
}

void StatUpControl::MenuRightIndex(int aIndex)
{
    SetMenuIndex(aIndex);
    // If the player has fewer points than the screen believes are left, this press only corrects
    // the count. Otherwise a point moves into the plan, provided one is left and the attribute has
    // room.
    if (UnspentPoints() < m_nRemainStat) {
        m_nRemainStat = UnspentPoints();
    } else if (m_nRemainStat > 0 && CanRaise(eSTAT_LIST(m_nIndex), m_nModifyStat.at(m_nIndex))) {
        ++m_nModifyStat.at(m_nIndex);
        --m_nRemainStat;
    }
    SetText();
}

bool StatUpControl::IsStatDecreaseCondition(int aIndex) const
{
    return m_nModifyStat.at(aIndex) > 0;
}

void StatUpControl::SetText()
{
    if (!Player() || !IsShown(m_StatUpMenu)) {
        return;
    }
    ShowText(m_RemainStatValue, ".", ConstString("RemainStatValue") + ToText(m_nRemainStat));
    for (int i = 0; i < kRowCount; ++i) {
        const Ref<Entity> lRow = m_StatList[i];
        const int lNow = Player()->GetStat(eSTAT_LIST(i));
        ShowText(lRow, GlobalStatic::UI_STAT_BEFORE_VALUE_TEXT, ToText(lNow));
        UiText& lAfter = *GetPart<UiText>(lRow->FindChild(GlobalStatic::UI_STAT_AFTER_VALUE_TEXT));
        // An attribute of 12 with 3 planned shows 15 in red; a row without a plan repeats its
        // present value in white.
        lAfter.SetText(ToText(SaturatingAdd(lNow, m_nModifyStat[i])));
        lAfter.SetColor(m_nModifyStat[i] > 0 ? colors::kRed : colors::kWhite);
        SetShown(lRow->FindChild("Chosen"), i == m_nIndex);
    }
}

void StatUpControl::ApplyStat()
{
    // The player is tested first, so a call without one does not mark the plan as applied. After
    // that the exchange lets the plan through once per opening.
    if (!Player() || std::exchange(m_bApplied, true)) {
        return;
    }
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::BEAMATTACK);
    PlayerBase& lPlayer = *Player();
    lPlayer.SetStatUpValue(m_nRemainStat);
    for (int i = 0; i < kRowCount; ++i) {
        (lPlayer.*kSetters[i])(SaturatingAdd(lPlayer.GetStat(eSTAT_LIST(i)), std::exchange(m_nModifyStat[i], 0)));
    }
    lPlayer.RefillGauges();
    // Saved last, so that the new attributes, the points left and the refilled gauges are all in
    // place.
    PlayerDataManager::Instance().SavePlayData();
    if (m_nRemainStat <= 0) {
        SetShown(UiObjectUtility::Instance().mStatUpButton, false);
    }
}

void StatUpControl::Close()
{
    // The second CloseLastUI is passed as the callback of the first, so the screen beneath this
    // one closes as well.
    UiObjectUtility::Instance().CloseLastUI(
        [](const CallbackParams& aParams) { UiObjectUtility::Instance().CloseLastUI(aParams); }, {});
}

bool StatUpControl::OnEnterButton()
{
    // Nothing is spent here; the plan waits for the answer, and a refusal leaves it open to
    // change.
    AskPlayer(
        ConstString("DoApplyStat"), [lScreen = Ref(this)] { lScreen->ApplyStat(); }, GameTime::Running);
    return true;
}

bool StatUpControl::OnBackButton()
{
    Close();
    return true;
}

bool StatUpControl::OnDirLeftButton()
{
    // The pad acts on the row already chosen, whereas a row's own button may name another row and
    // thereby choose it.
    MenuLeftIndex(m_nIndex);
    return true;
}

bool StatUpControl::OnDirRightButton()
{
    MenuRightIndex(m_nIndex);
    return true;
}

bool StatUpControl::OnDirUpButtonRelease()
{
    SetMenuIndex(m_nIndex - 1);
    return true;
}

bool StatUpControl::OnDirDownButtonRelease()
{
    SetMenuIndex(m_nIndex + 1);
    return true;
}

} // namespace tumble
