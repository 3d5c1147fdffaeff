/*
 * Decides what happens when the ball touches something. OnContactBegin sorts the touch: a
 * character met at speed is struck, a box holding gold adds a result, and other touches after the
 * launch bounce. A strike deals damage, records results, pays rewards and pushes the ball, in that
 * order. The user's list of struck objects keeps one body from being hit repeatedly until
 * ClearColData empties it. All results pass through AddResult into mListBallResults.
 */
#include "actors/player/PlayerBase.h"
#include "combat/ball/BallObject.h"
#include "combat/ball/ShotFormulas.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "core/resources/DynamicBatchUtility.h"
#include "data/ConstStringsManager.h"
#include "data/results/ResultStringManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/base/Enums.h"
#include "platform/base/Random.h"
#include "platform/physics/Body.h"
#include "platform/physics/Contact.h"
#include "save/PlayerDataManager.h"
#include "world/objects/BoxObject.h"
#include "world/objects/Treasure.h"
#include "world/rules/Purse.h"

namespace tumble {
namespace {

// Half of the summed strength, dexterity and two equipment values, plus a little luck. A sum of 41
// gives 20.5 before luck; the fraction is kept for the push on the ball and dropped only for the
// damage.
float RollStrikeDamege(const CharacterObject& aUser)
{
    constexpr int kLuck = 2;
    const float lMight = aUser.GetResultDataEquipments(1) + float(aUser.GetStrength()) + float(aUser.GetDexterity()) +
                         aUser.GetResultDataEquipments(2);
    return lMight / 2 + float(Random::Range(-kLuck, kLuck + 1));
}

// The fame is that of the one who was struck, whoever the result is about.
ResultStringData ResultAbout(eBALL_RESULT_TYPE aType, const BaseObject& aSubject, const CharacterObject& aStruck)
{
    ResultStringData lResult;
    lResult.mResultType = aType;
    lResult.mTitle = aSubject.mTitleNameKey;
    lResult.mName = aSubject.GetName();
    lResult.mTargeted = aStruck.GetName();
    lResult.mModifyFame = aStruck.mFame;
    return lResult;
}

} // namespace

void BallObject::OnContactBegin(const Contact& aContact)
{
    const eSHOT_STATE lState = CommonGameEngine::Instance().mGameShotState;
    const bool lIsLaunched = lState >= eSHOT_STATE::AFTER_SHOT;
    Entity& lObject = aContact.other.GetEntity();
    if (lIsLaunched && (lObject.GetTag() == GlobalStatic::TAG_TILE_GROUND || lObject.GetTag() == "Tile")) {
        mUsingObject->GetAnimator()->Play("Roll");
        mUsingObject->ShowHandTrailEffect(mUsingObject->GetRightHandControl(), eENCHANT_TYPE::NONE);
    }

    // The character is looked up on the root, so touching a limb counts as touching its owner. A
    // box must sit on the touched object itself.
    const Ref<CharacterObject> lCharacter = lObject.GetRoot()->GetComponent<CharacterObject>();
    const Ref<BoxObject> lBox = lObject.GetComponent<BoxObject>();
    // The speed it came with: the touch may already have stopped it dead.
    if (lCharacter && lState == eSHOT_STATE::AFTER_SHOT && mRigidbody &&
        std::abs(mRigidbody->GetVelocityBeforeStep().x) > CONST_MIN_VEC_X) {
        // A character that may not be struck again yet falls through to the plain bounce below.
        if (MayStrike(lCharacter->GetEntity())) {
            Strike(*lCharacter);
            // A strike brings its own sound and force, so it must not bounce as well.
            return;
        }
    } else if (lBox && MayStrike(lObject) && lBox->m_nGoldAmount >= 1) {
        AddBoxResult(*lBox);
    }

    if (lIsLaunched && lObject.GetTag() != "Bridge") {
        Bounce(aContact.point);
    }
}

void BallObject::OnContactEnd(const Contact& /*aContact*/)
{
    constexpr float kSecondsUntilNextStrike = 0.5F;
    // The delay keeps a body that stays close to the ball from being struck again as soon as the
    // two part.
    CallAfterSec(&BallObject::ClearColData, kSecondsUntilNextStrike);
}

void BallObject::ClearColData()
{
    mUsingObject->m_listAttackingCollisionGameObjects.clear();
}

// Leaves aCondition as it was when the object is the user itself, so the caller has to give it a
// starting value. Null and already struck objects make it false.
void BallObject::CheckCollisionCondition(bool& aCondition, Ref<Entity> aContactObject) const
{
    const auto& lStruck = mUsingObject->m_listAttackingCollisionGameObjects;
    if (!aContactObject || std::find(lStruck.begin(), lStruck.end(), aContactObject) != lStruck.end()) {
        aCondition = false;
    } else if (aContactObject != &mUsingObject->GetEntity()) {
        aCondition = true;
    }
}

bool BallObject::MayStrike(Entity& aObject) const
{
    // Starting from false means that the ball cannot strike its own user.
    bool lCondition = false;
    CheckCollisionCondition(lCondition, aObject);
    return lCondition;
}

void BallObject::Bounce(Vec2 aPoint)
{
    for (const char* lTag : {"StrikingFlash", "BladeFlash"}) {
        GraphicsUtility::Instance().SpwanParticle(Vec3(aPoint, 0), lTag);
    }
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::BALL_HIT);
    m_bFirstBound = true;
}

void BallObject::Strike(CharacterObject& aVictim)
{
    constexpr float kThrowPerSpeed = 200;
    const Vec2 lVelocity = mRigidbody->GetVelocity();
    const float lDamege = RollStrikeDamege(*mUsingObject);
    aVictim.BloodFlood(false);
    // A deadly blow makes the body go limp at once, so the push must be there before it.
    const Vec2 lOwnHitback = std::exchange(aVictim.m_vLastHitback, lVelocity * kThrowPerSpeed);
    aVictim.DoDamege(TruncateToInt(lDamege));
    const bool lKilled = aVictim.GetHP() <= 0;
    if (!lKilled) {
        aVictim.m_vLastHitback = lOwnHitback;
    }
    // From here on MayStrike refuses this victim until the list is cleared.
    mUsingObject->m_listAttackingCollisionGameObjects.emplace_back(aVictim.GetEntity());

    // Results are added after the damage, since the remaining HP decides which kind of attack
    // result it is.
    AddAttackResult(aVictim);
    // Killing someone who had a target counts as saving that target.
    if (lKilled && aVictim.m_TargetBaseObject) {
        AddRescueResult(aVictim, *aVictim.m_TargetBaseObject);
    }
    GetContactRewards(aVictim);

    // Uses the velocity read before the damage was dealt, and the damage before truncation.
    mRigidbody->AddForce(StrikeForce(lDamege, mUsingObject->GetBouncePower(), lVelocity.x, lKilled));
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::WEAPON_HAMMER);
    ++mCombo;
    if (aVictim.mTitleNameKey == GlobalStatic::KING_TITLE_KEY) {
        ++mHitTheKingCount;
    }
}

void BallObject::AddAttackResult(const CharacterObject& aBaseObject)
{
    AddResult(ResultAbout(AttackResultType(aBaseObject.mMoral, aBaseObject.GetHP() <= 0), aBaseObject, aBaseObject));
}

void BallObject::AddRescueResult(const CharacterObject& aBaseObject, const BaseObject& aTargetBaseObject)
{
    AddResult(ResultAbout(eBALL_RESULT_TYPE::LIFE_SAVING, aTargetBaseObject, aBaseObject));
}

void BallObject::AddAttackRanwayResult(const CharacterObject& aBaseObject)
{
    // Only a survivor gives this result.
    if (aBaseObject.GetHP() > 0) {
        AddResult(ResultAbout(eBALL_RESULT_TYPE::HIT_AND_RUN, aBaseObject, aBaseObject));
    }
}

void BallObject::AddBoxResult(const BoxObject& aBoxObject)
{
    ResultStringData lResult;
    // The box's type serves directly as the result type, and the title carries the amount of gold
    // as text.
    lResult.mResultType = aBoxObject.mBoxType;
    lResult.mTitle = std::to_string(aBoxObject.m_nGoldAmount);
    AddResult(std::move(lResult));
}

void BallObject::AddResult(ResultStringData aResult)
{
    // The search does not stop at a match, so the last row of the same type wins. Without a match
    // the key and moral stay as the caller left them.
    for (const ResultStringData& lRow : ResultStringManager::Instance().mListResultStringData) {
        if (lRow.mResultType == aResult.mResultType) {
            aResult.mResultStringKey = lRow.mResultStringKey;
            aResult.mModifyMoral = lRow.mModifyMoral;
        }
    }
    LogManager::PushString("####mListBallResults Add : " + std::string(EnumName(aResult.mResultType)));
    mListBallResults.push_back(std::move(aResult));
}

// The victim's fame is paid out twice, as experience and as gold: a fame of 30 gives 30 of each.
// Experience goes to the ball's user, gold to the player object, and the gold is saved once it has
// been added.
void BallObject::GetContactRewards(const CharacterObject& aCharacterObject)
{
    const int lFame = aCharacterObject.mFame;
    const auto lFloat = [&](std::string_view aText, Color aColor, float aScrollSpeed) {
        DynamicBatchUtility::Instance().SpwanMiniInfoText(aText, aCharacterObject.GetEntity().GetPosition(), aColor,
                                                          false, nullptr, aScrollSpeed);
    };
    mUsingObject->SetAddExp(lFame);
    // Both texts start at the same spot; their different scroll speeds draw them apart.
    lFloat(GlobalStatic::GetAddText(lFame, ConstString("exp")), colors::kCyan, 0.2F);
    lFloat("+" + CoinsText(lFame), kGoldTextColor, 0.5F);
    CommonObjectUtility::Instance().GetPlayerBase()->SetAddGold(lFame);
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::COIN_LOOT);
    PlayerDataManager::Instance().SaveGold();
}

} // namespace tumble
