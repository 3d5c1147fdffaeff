// The player's life in a field: loading, events and travel, and the end.
#include "actors/player/PlayerBase.h"

#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/MusicManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "data/ConstStringsManager.h"
#include "data/people/NameGeneratingUtility.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"
#include "ui/UIManager.h"
#include "ui/UiObjectUtility.h"
#include "ui/hud/GuageBar.h"
#include "ui/hud/NoticeMessage.h"
#include "world/camera/CameraUtility.h"
#include "world/events/EventObject.h"
#include "world/events/EventUtility.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {
namespace {

// The first half of the palette.
constexpr int kRolledSkinColorCount = 20;
constexpr int kWiseSayingCount = 10;
constexpr Color kPaperColor = Color::FromBytes(241, 230, 207);

template <class List>
int RandomIndexOf(const List& aList)
{
    return Random::Range(0, int(aList.size()));
}

bool IsUnderFlash()
{
    // With no fade object in the scene there is no flash either.
    const Ref<FadeEventObject> lFade = EventUtility::Instance().mCurrentFadeEventObject;
    return lFade && lFade->IsFlashing();
}

} // namespace

void PlayerBase::Describe(TypeBuilder<PlayerBase>& aType)
{
    aType.Base<CharacterObject>()
        .Field("m_HpBar", &PlayerBase::m_HpBar)
        .Field("m_MpBar", &PlayerBase::m_MpBar)
        .Field("m_StaminaBar", &PlayerBase::m_StaminaBar);
}

PlayerBase::PlayerBase() : m_QuickSlot(std::make_shared<ItemBase>()) {}

void PlayerBase::OnFirstFrame()
{
    FindGuages();
    CharacterObject::OnFirstFrame();
    if (const Ref<Entity> lPad = World::Find(GlobalStatic::UI_GAMEPAD_BUTTONS_NAME)) {
        m_QuickSlotImage = lPad->FindChild("Quick/IconItem");
    }
    // This comes after the icon has been looked up: without m_QuickSlotImage the call returns
    // before it can hide the icon.
    SetQuickSlot(nullptr);
    m_fAlphaModifier = 0.3F;
    m_bAirChecker = true;
}

void PlayerBase::OnFrame()
{
    // The launch goes first, so the hand flags it raises are already set when the base frame runs.
    LaunchUpdate();
    CharacterObject::OnFrame();
    // The count is compared each frame, so a quantity that changes elsewhere reaches the HUD
    // without a call from there.
    if (m_nShownQuickCount != m_QuickSlot->m_nValue) {
        ShowQuickCount();
    }
    DieFlashUpdate();
}

void PlayerBase::SetCharacterStatus()
{
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    lSave.InitEventData();
    lSave.m_EndInit ? lSave.LoadEventData() : lSave.InGamePlayDataInit();

    // The name and face last the whole life: a trip elsewhere or a game continued keeps them.
    if (std::exchange(lSave.GetCurrentSaveData().mIsNewLife, false)) {
        // The exchange has already lowered the flag, so loading the same slot again does not roll
        // another person.
        RollIdentity();
    }
    if (lSave.m_SettingData.mDefaultEquipmentType == eSTART_WHEN_EQUIPMENT_TYPE::RESET_EQUIPMENT) {
        // The default equipment depends on the gender, so this has to follow the roll.
        lSave.GetDefaultEquipmentSlotNumbers(static_cast<eGENDER>(lSave.GetGender()));
    }
    LoadStats();
    SetSkills();
    SetItems(false, true);
    AppearanceRefresh();
    // Until now the player has nothing of the slot, and a save takes nothing from it.
    lSave.TakenInBy(this);
    // Not before the items and skills are in place: a level-up saves, and would save their absence.
    LevelUpCheck();
    lSave.SaveMapPoint();
    lSave.SavePlayData();

    m_nPactNumber = GlobalStatic::PACT_NUMBER_PLAYER;
    SetScale(1);
    SetAnimationSpeed(1);
}

// Writes only to the save slot. LoadStats and AppearanceRefresh carry the values over to the body,
// so the roll has to come before both.
void PlayerBase::RollIdentity()
{
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    lSave.SetName(NameGeneratingUtility::Instance().GenerateFullName(lSave.m_SettingData.mLanguageCode));
    lSave.SetGender(Random::Range(0, 2));
    lSave.SetHairStyle(RandomIndexOf(lGraphics.GetHairSprites()));
    // Reads back the gender stored two lines above, so that order matters. A man gets an index
    // from the list of beards, a woman only on a draw of 99 or more. For the rest, -1 stands for
    // no beard.
    const bool lBeardless = static_cast<eGENDER>(lSave.GetGender()) == eGENDER::FEMALE && Random::Range(0, 100) < 99;
    lSave.SetBreadStyle(lBeardless ? -1 : RandomIndexOf(lGraphics.GetBreadSprites()));
    lSave.SetHairColor(RandomIndexOf(m_listHairColor));
    lSave.SetSkinColor(Random::Range(0, kRolledSkinColorCount));
}

void PlayerBase::LoadStats()
{
    const PlayerDataManager& lSave = PlayerDataManager::Instance();
    SetName(lSave.GetName());
    SetGold(lSave.GetGold());
    SetLevel(lSave.GetLevel());
    SetNextLevelExp(lSave.GetNextLevelExp());
    // The qualified call keeps the player's own SetExp override from running while the stats are
    // only half loaded.
    CharacterObject::SetExp(lSave.GetExp());
    SetHealth(lSave.GetHealth());
    SetEndurance(lSave.GetEndurance());
    SetStrength(lSave.GetStrength());
    SetDexterity(lSave.GetDexterity());
    SetIntelligence(lSave.GetIntelligence());
    SetBelief(lSave.GetBelief());

    // Needs health, endurance, intelligence and belief from the lines above; any earlier and the
    // maxima would come from the old attributes. HP, MP and stamina are not read from the slot, so
    // each load starts with full gauges.
    RefillGauges();
    SetStaminaRefreshInterval(lSave.GetStaminaRefreshInterval());
    SetStatUpValue(lSave.GetStatUpValue());
    SetInventoryLine(lSave.GetInventoryLine());
}

void PlayerBase::RefillGauges()
{
    // Each maximum is set before its gauge, because the gauge is filled from the getter of the
    // maximum. The fraction is dropped: a product of 7.5 gives 7 HP.
    SetMaxHP(TruncateToInt(double(GetHealth()) * GlobalStatic::CONST_HP_RATIO));
    SetHP(GetMaxHP());
    // The sum is made in double, so two large attributes cannot overflow an int before the ratio
    // is applied.
    SetMaxMP(TruncateToInt((double(GetIntelligence()) + GetBelief()) * GlobalStatic::CONST_MP_RATIO));
    SetMP(GetMaxMP());
    SetMaxStamina(float(GetEndurance()) * GlobalStatic::CONST_STAMINA_RATIO);
    SetStamina(GetMaxStamina());
}

void PlayerBase::AppearanceRefresh()
{
    const PlayerDataManager& lSave = PlayerDataManager::Instance();
    ChangeHairStyle(lSave.GetHairStyle());
    ChangeBreadStyle(lSave.GetBreadStyle());
    ChangeHairColor(lSave.GetHairColor());
    ChangeSkinColor(lSave.GetSkinColor());
    ChangeGender(static_cast<eGENDER>(lSave.GetGender()));
}

void PlayerBase::RunEvent()
{
    const Ref<EventObject> lObject = EventUtility::Instance().mCurrentEventObject;
    const bool lScreenOpen = UiObjectUtility::Instance().IsGameUiOn() || UIManager::Instance().IsOpening();
    // The order of the tests matters: StartEventContents acts, so it may run only when there is an
    // object and no screen is open or opening. The game is saved only if the event reports that it
    // started.
    if (lObject && !lScreenOpen && lObject->StartEventContents()) {
        PlayerDataManager::Instance().SavePlayData();
    }
}

void PlayerBase::WarpPoint(Vec3 aPos)
{
    const Ref<FadeEventObject> lFade = EventUtility::Instance().mCurrentFadeEventObject;
    // Only a fade-out that has finished is turned back into a fade-in. In other states the fade is
    // left alone, and the player is moved all the same.
    if (lFade && lFade->m_eFadeState == eFADE_STATE::END_OUT) {
        lFade->BeginFade(eFADE_DIR::FADE_DIR_IN);
    }
    // A ladder still held would pull the player back to it.
    m_bClimbing = false;
    GetEntity().SetPosition(aPos);
}

void PlayerBase::GotoWorldMap()
{
    // Saves before looking for the fade, so the progress is kept even when the trip cannot start
    // and the player stays in the field.
    PlayerDataManager::Instance().SavePlayData();
    const Ref<FadeEventObject> lFade = EventUtility::Instance().mCurrentFadeEventObject;
    if (!lFade) {
        LogManager::PushString("mCurrentFadeEventObject is null", eLogType::Error);
        return;
    }
    lFade->MoveSceneWithFade(GlobalStatic::WORLD_MAP_SCENE_NAME);
}

int PlayerBase::DamegeByKind(int aDamege)
{
    // Goes through the virtual Damege, so the flash blocks this kind of damage as well.
    return Damege(aDamege, colors::kRed, true);
}

bool PlayerBase::IsImmortal() const
{
    return CharacterObject::IsImmortal() || IsUnderFlash();
}

int PlayerBase::Damege(int aDamege, Color aColor, bool aHideGuage)
{
    // Tested here as well as in IsImmortal, so a caller that goes straight to Damege under a flash
    // also gets 0.
    return IsUnderFlash() ? 0 : CharacterObject::Damege(aDamege, aColor, aHideGuage);
}

void PlayerBase::DieCheckUpdate()
{
    // A reference to the camera's own target, not a copy: setting it to null below makes the
    // camera let go of the player. It also keeps the dying sound from repeating, since the next
    // frame finds no target, unless something sets one again.
    Ref<Entity>& lFollowed = CameraUtility::Instance().m_DestCameraTarget;
    if (lFollowed && GetEntity().GetPosition().y < m_fCamStopHeight) {
        PlayDyingSound();
        lFollowed = nullptr;
    }
    CharacterObject::DieCheckUpdate();
}

void PlayerBase::AfterDie()
{
    CommonGameEngine::Instance().mLastSceneName = Scenes::GetActiveName();
    // The draw becomes part of a text key, such as WiseSaying_0 or WiseSaying_7, so a text has to
    // exist for each number below kWiseSayingCount.
    const std::string lSaying = ConstString("WiseSaying_" + ToText(Random::Range(0, kWiseSayingCount)));
    constexpr Vec2 kAt(0, -200);
    // The saying that opens the field may still be there after a short life.
    for (const Ref<NoticeMessage>& lShown : World::FindAll<NoticeMessage>()) {
        // This runs before the new notice opens, so the search cannot find that one and push it
        // aside too.
        lShown->GiveWay(kAt);
    }
    // The game over is not started here: DO_GAME_OVER travels with the notice as its event.
    const Ref<Entity> lNotice = UiObjectUtility::Instance().OpenNoticeMessage(
        colors::kRed, 50, lSaying, kAt, nullptr, {50, 100, 50}, eEVENT::DO_GAME_OVER, {}, true);
    // Red words on a picture that turns red need a pale edge.
    if (const Ref<UiText> lText = lNotice ? lNotice->GetComponentBelow<UiText>() : nullptr) {
        lText->SetOutlineColor(kPaperColor);
    }
    GraphicsUtility::Instance().ChangeScreenTone(colors::kWhite, colors::kRed, 2.5F);
    MusicManager::Instance().BGMStop();
}

} // namespace tumble
