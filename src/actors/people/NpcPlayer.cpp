/*
 * Sets a person up, drives his AI from frame to frame and settles his death. SetCharacterStatus
 * finds his row by the name key, copies its figures, dresses him and swaps his clips, so the key
 * must be in place before it runs. OnFrame then hands over to AiUpdate. Reaching the state DIE
 * pays out loot and experience, and AfterDie removes the object after a short wait.
 */
#include "actors/people/NpcPlayer.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/resources/DynamicBatchUtility.h"
#include "data/ConstStringsManager.h"
#include "data/people/NameGeneratingUtility.h"
#include "data/people/NpcPlayerDataList.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {
namespace {

constexpr std::string_view kClipFolder = "Game/Objects/player/Animations/NormalNpcPlayer/";

// A clip is named as its state is, except that the two-handed blows are the states "TwoHand...".
std::string StateOfClip(std::string_view aClipName)
{
    return aClipName.starts_with("TwoHanded") ? ReplaceAll(aClipName, "TwoHanded", "TwoHand") : std::string(aClipName);
}

Routine DestroyAfter(Ref<Entity> aObject, float aSec)
{
    co_await GameSeconds{aSec};
    aObject->Destroy();
}

} // namespace

void NpcPlayer::Describe(TypeBuilder<NpcPlayer>& aType)
{
    aType.Base<CharacterObject>()
        .Field("m_strNpcPlayerNameKey", &NpcPlayer::m_strNpcPlayerNameKey)
        .Field("m_fOriginalAttackingRange", &NpcPlayer::m_fOriginalAttackingRange)
        .Method("DoOneStamping", &NpcPlayer::DoOneStamping);
}

void NpcPlayer::SetCharacterStatus()
{
    CharacterObject::SetCharacterStatus();
    const NpcPlayerData& lRow = NpcPlayerDataList::Instance().NameKeyToNPCData(m_strNpcPlayerNameKey);
    BaseNpcData(lRow);
    BaseEquipmentSet(lRow);
    SwapAnimation({"Normal"}, m_strNpcPlayerNameKey);
}

void NpcPlayer::BaseNpcData(const NpcPlayerData& aNPCPlayerData)
{
    const NpcPlayerData& lRow = aNPCPlayerData;
    SetGold(lRow.m_nGold);
    SetLevel(lRow.m_nLevel);
    SetNextLevelExp(lRow.m_nNextExp);
    SetExp(lRow.m_nExp);
    SetMaxHP(lRow.m_nMaxHp);
    SetHP(lRow.m_nHp);
    SetMaxStamina(float(lRow.m_nMaxStamina));
    SetStamina(float(lRow.m_nStamina));

    // The row's stats are indexed by eSTAT_LIST, so the order of that enum has to match the order
    // of the table. A stat beyond the array throws.
    const auto lStat = [&](eSTAT_LIST aStat) { return lRow.m_nArrayStats.at(std::size_t(aStat)); };
    SetStrength(lStat(eSTAT_LIST::Strength));
    SetDexterity(lStat(eSTAT_LIST::Dexterity));
    SetIntelligence(lStat(eSTAT_LIST::Intelligence));
    SetEndurance(lStat(eSTAT_LIST::Endurance));
    SetHealth(lStat(eSTAT_LIST::Health));
    SetBelief(lStat(eSTAT_LIST::Belief));

    // m_fOrgAccSpeed keeps the row's value, from which GuardUpdate restores m_fAccSpeed.
    m_fOrgAccSpeed = m_fAccSpeed = lRow.m_fAccSpeed;
    m_fAnimationSpeed = lRow.m_fAnimationSpeed;
    m_fScale = lRow.m_fScale;
    m_fOriginalAttackingRange = lRow.m_fAttackRange;
    m_eCurrentAiType = lRow.m_eCurrentAiType;
    SetTarget(nullptr);
    // Drawn for each person at set-up, so that people of the same row need not walk at the same
    // pace.
    m_fMaxMoveSpeed = Random::Range(lRow.m_fMoveSpeedMin, lRow.m_fMoveSpeedMax);
    m_nPactNumber = lRow.m_nDefaultPactNumber;
    m_bNoDamegingAnimation = lRow.m_bSuperArmor;
    m_bIsBoss = lRow.m_bIsBoss;
    mTitleNameKey = lRow.mTitleNameKey;
    mMoral = lRow.mMoral;
    mFame = lRow.mFame;

    // Name and styles are starting values: NpcPlayer_Reborn writes its own over them once this
    // set-up is done.
    SetName(NameGeneratingUtility::Instance().GenerateFullName(GetCurrentLanguage()));
    ChangeHairStyle(lRow.m_nHairStyle);
    ChangeBreadStyle(lRow.m_nBreadStyle);
}

void NpcPlayer::SwapAnimation(std::initializer_list<std::string_view> aStateName, std::string_view aStrNpcPlayerNameKey)
{
    if (!m_Animator) {
        return;
    }
    for (const std::string_view lState : aStateName) {
        // For the state "Walk" and the key "Giant" this tries "Walk_Giant" in the clip folder and
        // falls back on "NpcPlayerM_Walk". A key without clips of its own therefore needs no
        // special case.
        const auto lOwn =
            Resources::Load<AnimationClip>(Format("{0}{1}_{2}", kClipFolder, lState, aStrNpcPlayerNameKey));
        m_Animator->ReplaceClip(
            StateOfClip(lState),
            lOwn ? lOwn : Resources::Load<AnimationClip>(Format("{0}NpcPlayerM_{1}", kClipFolder, lState)));
    }
}

void NpcPlayer::ChangeToRandomGender()
{
    ChangeGender(Random::Range(0, 2) == 0 ? eGENDER::MALE : eGENDER::FEMALE);
}

void NpcPlayer::OnFrame()
{
    CharacterObject::OnFrame();
    // Outside the camera's view nothing is decided and the wishes are not renewed, so they stay as
    // the AI last left them.
    if (mIsInCamera) {
        AiUpdate();
    }
}

// Switching the object off ends its routines. With their flags left on, none would ever be started again.
void NpcPlayer::OnDisable()
{
    CharacterObject::OnDisable();
    // When the entity is still active its routines are not taken to have ended, so their flags
    // must stay up.
    if (!GetEntity().IsActive()) {
        m_bWaitRoutineRunning = m_bPatrolRoutineRunning = m_bNowAiWait = false;
    }
}

void NpcPlayer::SetState(eOBJECT_STATE aState)
{
    CharacterObject::SetState(aState);
    // The exchange raises the flag and returns its old value, so only the first change to DIE
    // pays, however often the state is set again. The base has already taken on the state by then.
    if (aState == eOBJECT_STATE::DIE && !std::exchange(m_bPaidForDeath, true)) {
        PayForDeath();
    }
}

void NpcPlayer::PayForDeath()
{
    constexpr float kScrollSpeed = 0.2F;
    SpwanItem();
    // Without a player nobody gets the experience, but the items and the floating text still
    // appear.
    if (const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase()) {
        lPlayer->SetAddExp(GetExp());
    }
    DynamicBatchUtility::Instance().SpwanMiniInfoText(GlobalStatic::GetAddText(GetExp(), ConstString("exp")),
                                                      GetEntity().GetPosition(), colors::kCyan, false, nullptr,
                                                      kScrollSpeed);
}

void NpcPlayer::AfterDie()
{
    constexpr float kSecondsLeft = 2;
    StartRoutine(DestroyAfter(GetEntity(), kSecondsLeft));
}

} // namespace tumble
