/*
 * Makes objects for the running game: instances of templates, lights, floating texts, gauges and
 * coins. Templates come from ResourceLoader and lights are built from scratch, while the other
 * three are taken from ObjectPooler and given fresh values. A template or pooled object that is
 * missing ends the call early, so callers of the methods that return an entity must expect null.
 */
#include "core/resources/DynamicBatchUtility.h"

#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/resources/ObjectPooler.h"
#include "core/resources/ResourceLoader.h"
#include "platform/base/Strings.h"
#include "platform/content/Template.h"
#include "platform/objects/World.h"
#include "platform/text/WorldText.h"
#include "ui/hud/MiniGuageControl.h"
#include "ui/hud/MiniInfoTextControl.h"
#include "world/objects/CoinBase.h"

namespace tumble {

namespace {

constexpr int kInfoTextSize = 15;
constexpr float kInfoTextRise = 0.25F;
constexpr float kGuageRise = 0.3F;
constexpr float kGuageFullWidth = 2.5F;
constexpr float kGuageHeight = 0.2F;

} // namespace

Ref<Entity> DynamicBatchUtility::BatchingResource(std::string_view aReadPrefabFileAssetPath, Vec3 aPos,
                                                  std::string_view aGeneratedName)
{
    LogManager::PushString(Format("# CombineResource() - {0}", aGeneratedName));
    const AssetRef<Template> lTemplate = ResourceLoader::Instance().LoadFromAsset<Template>(aReadPrefabFileAssetPath);
    if (!lTemplate) {
        LogManager::PushString(Format("{0} could not be made.", aGeneratedName), eLogType::Error);
        return nullptr;
    }
    const Ref<Entity> lObject = lTemplate->Instantiate(aPos, 0);
    lObject->SetName(aGeneratedName);
    return lObject;
}

Ref<Entity> DynamicBatchUtility::BatchingLignt(LightKind aLightType, Color aColor, std::string_view aGeneratedName,
                                               Vec3 aPos, Vec3 aRot, float aIntensity)
{
    const Ref<Entity> lObject = World::Create(aGeneratedName);
    lObject->SetLocalPosition(aPos);
    // Only the z part of the rotation is used.
    lObject->SetLocalRotation(aRot.z);
    Light& lLight = *lObject->AddComponent<Light>();
    lLight.kind = aLightType;
    lLight.color = aColor;
    lLight.intensity = aIntensity;
    return lObject;
}

Ref<Entity> DynamicBatchUtility::SpwanMiniInfoText(std::string_view aText, Vec3 aPos, Color aColor,
                                                   bool aIsCaptionInfoText, Ref<BaseObject> aUsingObject,
                                                   float aScrollSpeed)
{
    // Captions and ordinary texts come from separate pools but must carry the same two components.
    const Ref<Entity> lObject =
        ObjectPooler::Instance().SpwanFromPool(aIsCaptionInfoText ? "MiniCaptionInfoText" : "MiniInfoText", aPos);
    if (!lObject) {
        LogManager::PushString("lDamege Text is null", eLogType::Error);
        return nullptr;
    }
    const Ref<MiniInfoTextControl> lControl = lObject->GetComponent<MiniInfoTextControl>();
    const Ref<WorldText> lText = lObject->GetComponent<WorldText>();
    if (!lControl || !lText) {
        LogManager::PushString(lObject->GetName() + " is no floating text", eLogType::Error);
        return nullptr;
    }
    lControl->m_fScroll = aScrollSpeed;
    // Set even when there is no using object, so that a reused text does not keep the one from its
    // last use.
    lControl->m_UsingBaseObject = aUsingObject;
    lControl->m_IsCaptionInfoText = aIsCaptionInfoText;
    // Lifts the text above the requested point by a quarter of the graphics scale; a scale of 2
    // would raise it by 0.5.
    lObject->SetPosition(aPos + Vec3(0, GlobalStatic::DEFAULT_GAME_GRAPHICS_SCALE.x * kInfoTextRise, 0));

    lText->size = kInfoTextSize;
    lText->color = aColor;
    lText->text = aText;
    // Comes after the position, size and text are set, so the control finds them in their final
    // state.
    lControl->MakeRoom();
    return lObject;
}

void DynamicBatchUtility::SpwanMiniGuage(Entity& aParentsTransform, float aRatio)
{
    // The gauge starts 0.3 above its owner.
    const Vec3 lPlace = aParentsTransform.GetPosition() + Vec3(0, kGuageRise, 0);
    const Ref<Entity> lGuage = ObjectPooler::Instance().SpwanFromPool("EnemyMiniGuage", lPlace);
    if (!lGuage) {
        LogManager::PushString("lEnemyMiniGuage Text is null", eLogType::Error);
        return;
    }
    const Ref<MiniGuageControl> lControl = lGuage->GetComponent<MiniGuageControl>();
    if (!lControl) {
        LogManager::PushString(lGuage->GetName() + " is no mini gauge", eLogType::Error);
        return;
    }
    // The control is given the entity itself and not just the starting position.
    lControl->m_FallowObject = aParentsTransform;
    // The ratio becomes the width: 1 gives 2.5, 0.5 gives 1.25 and 0 gives no width. It is not
    // clamped here, so the caller has to keep it between 0 and 1.
    lGuage->SetLocalScale(Vec3(aRatio * kGuageFullWidth, kGuageHeight, 1));
}

void DynamicBatchUtility::CoinBatching(Vec2 aPos, int aValue)
{
    const Ref<Entity> lCoin = ObjectPooler::Instance().SpwanFromPool("CoinSet", Vec3(aPos, 0));
    // Unlike the texts and gauges, a missing coin is passed over without a log entry.
    if (!lCoin) {
        return;
    }
    // Scale and name are set on each use, since a pooled coin may come back with others.
    lCoin->SetLocalScale(Vec3(1));
    lCoin->SetName("SpawnedCoin");
    // The part that holds the amount is searched for below the pooled object, which is why the
    // amount cannot be set on lCoin directly.
    const Ref<CoinBase> lGold = lCoin->GetComponentBelow<CoinBase>();
    if (!lGold) {
        LogManager::PushString(lCoin->GetName() + " holds no coin", eLogType::Error);
        return;
    }
    lGold->SetGoldAmount(aValue);
}

} // namespace tumble
