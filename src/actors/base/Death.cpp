// The limp body, its fade, and what it drops.
#include "actors/ActorEffects.h"
#include "actors/BaseObject.h"
#include "actors/sensors/CollChecker.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/base/Random.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/graphics/SpriteView.h"
#include "platform/physics/Body.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Hinge.h"
#include "world/events/EventObject.h"

namespace tumble {
namespace {

constexpr int kLimpLayer = 13;

// Destruction waits for the end of the frame, and the physics must not.
void Remove(Ref<Component> aComponent)
{
    if (aComponent) {
        aComponent->SetEnabled(false);
        aComponent->DestroyComponent();
    }
}

void LoosenColliders(Entity& aPart)
{
    // A part with a CollChecker loses its capsule and is otherwise left alone: its layer and other
    // colliders do not change.
    if (aPart.FindComponent<CollChecker>()) {
        Remove(aPart.GetComponent<CapsuleCollider>());
        return;
    }
    for (const Ref<Collider>& lCollider : aPart.GetComponents<Collider>()) {
        // Polygons and capsules become solid so that the limp part can rest on things. Other
        // shapes keep their settings.
        if (lCollider.As<PolygonCollider>() || lCollider.As<CapsuleCollider>()) {
            aPart.SetLayer(kLimpLayer);
            lCollider->SetTrigger(false);
            lCollider->SetEnabled(true);
        }
    }
}

void LoosenBody(Body& aBody, Vec2 aImpulse)
{
    // The kind is set before the push, because a force moves only a dynamic body.
    aBody.SetKind(BodyKind::DYNAMIC);
    aBody.SetContinuous(true);
    aBody.SetMass(1);
    aBody.SetAngularDrag(0.05F);
    aBody.SetGravityScale(1);
    aBody.SetEnabled(true);
    aBody.AddForce(aImpulse);
}

} // namespace

// An empty part name makes the whole body limp; otherwise only the active parts of that name are
// loosened and torn off. aRemovePhysics also takes the colliders and the body off the actor
// itself.
void BaseObject::KillRegDoll(Vec2 aImpulse, std::string_view aPartName, bool aRemovePhysics)
{
    for (Entity* lPart : GetEntity().GetSubtree(Search::ActiveOnly)) {
        const bool lWanted = aPartName.empty() || lPart->GetName() == aPartName;
        // Arrows stuck in the body are part of its subtree, and they are left as they are.
        if (!lWanted || lPart->GetTag() == GlobalStatic::TAG_BULLET) {
            continue;
        }
        if (const Ref<Body> lBody = lPart->GetComponent<Body>()) {
            LoosenBody(*lBody, aImpulse);
        }
        LoosenColliders(*lPart);
        if (const Ref<Hinge> lHinge = lPart->GetComponent<Hinge>()) {
            // The hinges hold a whole limp body together. A part that is torn off must not be held
            // by its own.
            lHinge->SetEnabled(aPartName.empty());
        }
        if (!aPartName.empty()) {
            StartRoutine(ReleaseParts(lPart));
        }
    }
    if (aRemovePhysics) {
        Remove(GetComponent<CapsuleCollider>());
        Remove(GetComponent<CircleCollider>());
        Remove(GetComponent<Body>());
    }
    if (const Ref<AnimationPlayer> lAnimator = GetComponent<AnimationPlayer>()) {
        // A running clip would go on posing the parts against the physics.
        lAnimator->SetEnabled(false);
    }
}

Routine BaseObject::ReleaseParts(Ref<Entity> aPart)
{
    const Vec3 lPlace = aPart->GetPosition();
    // InitBloodFood gives the emitter this name, such as "BloodFlood_Head" for a part named
    // "Head". It is looked up before the part leaves the body, because an emitter hanging below
    // the part would leave with it.
    const Ref<Entity> lStump = GetEntity().FindDescendant("BloodFlood_" + aPart->GetName());
    aPart->SetParent(nullptr);
    Remove(aPart->GetComponent<Hinge>());

    co_await EndOfFrame{};
    // The part may have been destroyed during the wait. The bleeding uses the stored place and
    // does not need it.
    if (aPart) {
        aPart->SetPosition(lPlace);
    }
    SpwanEffect("Bleeding", lPlace);
    if (const Ref<ParticleEmitter> lFlood = EmitterOf(lStump)) {
        lFlood->Play();
    }
}

// Meant to be called every frame; it does nothing until the actor is in DIE.
void BaseObject::DieFlashUpdate()
{
    if (m_eObjectState != eOBJECT_STATE::DIE) {
        return;
    }
    const Ref<SpriteView> lOwn = GetComponent<SpriteView>();
    // A sprite on the actor itself is faded alone; without one, all the sprites below it are
    // faded.
    for (const Ref<SpriteView>& lView : lOwn ? std::vector{lOwn} : GetEntity().GetComponentsBelow<SpriteView>()) {
        lView->material.color = colors::kWhite.WithAlpha(Clamp01(m_fAlpha));
    }
    // From an alpha of 1, a modifier of 0.5 fades the body in about two seconds. The value goes on
    // falling below 0, hence the clamp above.
    m_fAlpha -= Time::Delta() * m_fAlphaModifier;
    if (m_fAlpha <= 0.01F && !m_bDie) {
        // Set first and checked above, so that AfterDie runs once although the fade is still
        // updated.
        m_bDie = true;
        AfterDie();
    }
}

// Each row is rolled on its own, so one death can drop several items or none. The result has one
// entry for each row, with -1 for a miss: at a rate of 0.25 a roll of 0.1 gives the item and a
// roll of 0.6 gives -1.
std::vector<int> BaseObject::SelectDropItem(const std::vector<ItemRateData>& aTable)
{
    std::vector<int> lDrops;
    lDrops.reserve(aTable.size());
    for (const ItemRateData& lRow : aTable) {
        lDrops.push_back(Random::Value() < lRow.m_fRate ? lRow.m_nItemIndex : -1);
    }
    return lDrops;
}

void BaseObject::SpwanItem()
{
    std::vector<int> lDrops = SelectDropItem(m_ListDropTable);
    // The misses go before the pickup is made, so that a death without drops leaves no empty
    // bundle.
    std::erase(lDrops, -1);
    const Ref<Entity> lPickup = lDrops.empty() ? nullptr : MakeFromTemplate("Game/Objects/Items/ItemObject");
    if (!lPickup) {
        return;
    }
    const Ref<EventObject> lBundle = lPickup->GetComponent<EventObject>();
    if (!lBundle) {
        LogManager::PushString("The drop has no EventObject", eLogType::Error);
        // Without an EventObject the pickup cannot hold the items, so it is removed again. One
        // without a Body stays and only misses its hop.
        lPickup->Destroy();
        return;
    }
    lBundle->m_listHavingItemIndex = std::move(lDrops);
    lPickup->SetName("Item_From_" + GetEntity().GetName());
    lPickup->SetPosition(GetEntity().GetPosition());
    lPickup->SetLocalScale(Vec3(1, 1, 1));
    const Ref<Body> lBody = lPickup->GetComponent<Body>();
    if (!lBody) {
        LogManager::PushString("The drop has no Body", eLogType::Error);
        return;
    }
    lBody->SetVelocity({0, 5});
}

} // namespace tumble
