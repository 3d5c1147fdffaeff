/*
 * Keeps the tree of entities with their activity, transforms and components. An entity stands in
 * one list, its parent's children or the world's roots, and is indexed by name and tag in
 * World::State. Changes of activity spread through the tree first and reach the components' hooks
 * afterwards. World matrices are computed on demand: a transform change marks the subtree stale,
 * and the next read rebuilds from the parent down.
 */
#include "platform/objects/Entity.h"

#include "platform/base/Log.h"
#include "platform/objects/EntityBuilder.h"
#include "platform/objects/TypeInfo.h"
#include "platform/objects/WorldState.h"

namespace tumble {
namespace {

// The newest are the likeliest to go, so the search starts at the back.
void RemoveFrom(std::vector<Entity*>& aEntities, const Entity* aEntity)
{
    // The entity must be in the list. A reverse iterator's base lies one past its element: for b
    // in a, b, c it is c, so one less gives b.
    aEntities.erase(std::find(aEntities.rbegin(), aEntities.rend(), aEntity).base() - 1);
}

// Gives -1 when exactly one axis is mirrored. A scale of (-1, -1) is only a half turn and gives 1,
// as does a zero scale.
float Handedness(Vec2 aScale)
{
    return aScale.x * aScale.y < 0 ? -1.0F : 1.0F;
}

} // namespace

Entity::Entity(std::string_view aName, Entity* aParent) : m_Parent(aParent)
{
    Siblings().push_back(this);
    SetName(aName);
    ++World::GetState().entityCount;
}

Entity::~Entity()
{
    // Each child takes itself out of m_listChildren in its own destructor, which ends this loop
    // and needs the list to be alive.
    while (!m_listChildren.empty()) {
        delete m_listChildren.back();
    }
    while (!m_listComponents.empty()) {
        Detach(*m_listComponents.back());
    }
    // References go absent before the entity leaves the indexes. The later call in ~Tracked finds
    // a stale handle and does nothing.
    Retire();
    World::State& lState = World::GetState();
    lState.byName.Remove(m_strName, *this);
    lState.byTag.Remove(m_strTag, *this);
    --lState.entityCount;
    RemoveFrom(Siblings(), this);
}

void Entity::SetName(std::string_view aName)
{
    EntityIndex& lIndex = World::GetState().byName;
    // The index is keyed by name, so the entry has to go while m_strName still holds the old one.
    lIndex.Remove(m_strName, *this);
    m_strName = aName;
    lIndex.Add(m_strName, *this);
}

void Entity::SetTag(std::string_view aTag)
{
    EntityIndex& lIndex = World::GetState().byTag;
    lIndex.Remove(m_strTag, *this);
    m_strTag = aTag;
    lIndex.Add(m_strTag, *this);
}

void Entity::SetLayer(int aLayer)
{
    if (std::exchange(m_nLayer, aLayer) != aLayer) {
        RunHookOnRunning(&Component::OnLayerChanged);
    }
}

std::string Entity::GetPath() const
{
    return m_Parent ? m_Parent->GetPath() + "/" + m_strName : m_strName;
}

void Entity::RunHookOnRunning(void (Component::*aHook)())
{
    for (const Ref<Component>& lComponent : GetComponents<Component>()) {
        if (lComponent->IsRunning()) {
            lComponent->RunHook(aHook);
        }
    }
}

void Entity::SetActive(bool aActive)
{
    m_bActiveSelf = aActive;
    RefreshActive();
}

// The whole tree has its new state before the first hook hears of it.
void Entity::RefreshActive()
{
    // The parent's m_bActive already sums up everything above it. If the result is unchanged,
    // nothing below changes either.
    const bool lActive = m_bActiveSelf && (!m_Parent || m_Parent->m_bActive);
    if (lActive == m_bActive) {
        return;
    }
    std::vector<Ref<Component>> lChanged;
    SpreadActive(lActive, lChanged);
    for (const Ref<Component>& lComponent : lChanged) {
        lComponent->RefreshRunning();
    }
}

void Entity::SpreadActive(bool aActive, std::vector<Ref<Component>>& aChanged)
{
    m_bActive = aActive;
    for (const auto& lComponent : m_listComponents) {
        aChanged.emplace_back(*lComponent);
        if (!aActive) {
            lComponent->StopAllRoutines();
        }
    }
    for (Entity* lChild : m_listChildren) {
        // A child switched off by itself was inactive before and stays so, with all below it,
        // whichever way the parent goes.
        if (lChild->m_bActiveSelf) {
            lChild->SpreadActive(aActive, aChanged);
        }
    }
}

void Entity::Destroy()
{
    if (!std::exchange(m_bDoomed, true)) {
        World::GetState().doomedEntities.emplace_back(this);
    }
}

void Entity::Finish()
{
    SetActive(false);
    for (const Ref<Component>& lComponent : GetComponentsBelow<Component>(Search::All)) {
        lComponent->Finish();
    }
}

Ref<Entity> Entity::Clone(Ref<Entity> aParent) const
{
    return EntityBuilder::Copy(*this, aParent.Get());
}

Ref<Entity> Entity::GetRoot()
{
    return m_Parent ? m_Parent->GetRoot() : this;
}

std::vector<Entity*>& Entity::Siblings() const
{
    return m_Parent ? m_Parent->m_listChildren : World::GetState().roots;
}

void Entity::SetParent(Ref<Entity> aParent, bool aKeepWorldPose)
{
    // A reference to a destroyed entity compares equal to null, so it counts as no parent.
    if (aParent == m_Parent) {
        return;
    }
    // A cycle would leave GetPath, GetRoot and the matrix recursion without an end.
    if (aParent && aParent->IsWithin(*this)) {
        Fail(GetPath() + " cannot be put below itself");
    }
    // The world pose is read before m_Parent changes, as all three getters work through it.
    const Vec3 lPosition = GetPosition();
    const float lRotation = GetRotation();
    const Vec2 lScale = GetWorldScale();
    RemoveFrom(Siblings(), this);
    ++sMakeupCount;
    m_Parent = aParent.Get();
    Siblings().push_back(this);
    TransformChanged();
    if (aKeepWorldPose) {
        const Vec2 lAbove = m_Parent ? m_Parent->GetWorldScale() : Vec2(1, 1);
        SetPosition(lPosition);
        SetRotation(lRotation);
        // A world scale of 4 below a parent's 2 becomes a local 2. Below a zero scale there is
        // nothing to divide by, so the world scale is taken as it is.
        SetLocalScale(lAbove.x * lAbove.y == 0 ? lScale : lScale / lAbove);
    }
    RefreshActive();
    for (Entity* lEntity : GetSubtree(Search::ActiveOnly)) {
        lEntity->RunHookOnRunning(&Component::OnParentChanged);
    }
}

Ref<Entity> Entity::GetChild(int aIndex) const
{
    return aIndex >= 0 && aIndex < GetChildCount() ? m_listChildren[aIndex] : nullptr;
}

int Entity::GetSiblingIndex() const
{
    const std::vector<Entity*>& lSiblings = Siblings();
    return int(std::find(lSiblings.begin(), lSiblings.end(), this) - lSiblings.begin());
}

void Entity::SetSiblingIndex(int aIndex)
{
    std::vector<Entity*>& lSiblings = Siblings();
    // The index counts the siblings without this one: moving a to 1 in a, b, c gives b, a, c.
    // Hence the removal comes before the clamp.
    RemoveFrom(lSiblings, this);
    lSiblings.insert(lSiblings.begin() + std::clamp(aIndex, 0, int(lSiblings.size())), this);
}

void Entity::MoveToLastSibling()
{
    SetSiblingIndex(int(Siblings().size()));
}

bool Entity::IsWithin(const Entity& aAncestor) const
{
    return this == &aAncestor || (m_Parent && m_Parent->IsWithin(aAncestor));
}

Ref<Entity> Entity::FindChild(std::string_view aPath)
{
    const std::size_t lSlash = aPath.find('/');
    const std::string_view lFirst = aPath.substr(0, lSlash);
    // Follows the path after the first slash, or stays at aFrom when there is none. Null stays
    // null, as for ".." on a root.
    const auto lGoOn = [&](Entity* aFrom) {
        return aFrom && lSlash != std::string_view::npos ? aFrom->FindChild(aPath.substr(lSlash + 1)) : aFrom;
    };
    if (lFirst == "." || lFirst == "..") {
        return lGoOn(lFirst == "." ? this : m_Parent);
    }
    for (Entity* lChild : m_listChildren) {
        // The whole path is tried as a name too, so a child with a slash in its name is found. For
        // "Body/Head", a second Body is searched when the first has no Head.
        if (lChild->m_strName == aPath) {
            return lChild;
        }
        if (const Ref<Entity> lFound = lGoOn(lChild->m_strName == lFirst ? lChild : nullptr)) {
            return lFound;
        }
    }
    return {};
}

Ref<Entity> Entity::FindDescendant(std::string_view aName) const
{
    for (Entity* lChild : m_listChildren) {
        if (const Ref<Entity> lFound = lChild->m_strName == aName ? lChild : lChild->FindDescendant(aName)) {
            return lFound;
        }
    }
    return {};
}

std::vector<Entity*> Entity::GetSubtree(Search aSearch)
{
    std::vector<Entity*> lFound;
    CollectSubtree(lFound, aSearch);
    return lFound;
}

void Entity::CollectSubtree(std::vector<Entity*>& aFound, Search aSearch)
{
    aFound.push_back(this);
    for (Entity* lChild : m_listChildren) {
        if (aSearch == Search::All || lChild->m_bActiveSelf) {
            lChild->CollectSubtree(aFound, aSearch);
        }
    }
}

void Entity::SetLocalPosition(Vec3 aPosition)
{
    if (aPosition != m_vPosition) {
        m_vPosition = aPosition;
        TransformChanged();
    }
}

void Entity::SetLocalRotation(float aDegrees)
{
    if (aDegrees != m_fRotation) {
        m_fRotation = aDegrees;
        TransformChanged();
    }
}

void Entity::SetLocalScale(Vec3 aScale)
{
    if (aScale != m_vScale) {
        m_vScale = aScale;
        TransformChanged();
    }
}

Vec3 Entity::GetPosition() const
{
    // Depth is the plain sum of z up the chain, untouched by rotation or scale: 1 under a parent
    // at 2 gives 3.
    float lDepth = 0;
    for (const Entity* lEntity = this; lEntity; lEntity = lEntity->m_Parent) {
        lDepth += lEntity->m_vPosition.z;
    }
    return {GetWorldMatrix().origin, lDepth};
}

void Entity::SetPosition(Vec3 aPosition)
{
    m_vPosition.z = aPosition.z - (m_Parent ? m_Parent->GetPosition().z : 0);
    SetPosition(Vec2(aPosition));
}

void Entity::SetPosition(Vec2 aPosition)
{
    SetLocalPosition(m_Parent ? m_Parent->GetWorldMatrix().Inverse().Point(aPosition) : aPosition);
}

float Entity::GetRotation() const
{
    // A mirrored parent turns its children the other way: 10 degrees under a parent at 30 with
    // scale (-1, 1) gives 20. SetRotation undoes this: (20 - 30) * -1 = 10.
    return m_Parent ? m_Parent->GetRotation() + Handedness(m_Parent->GetWorldScale()) * m_fRotation : m_fRotation;
}

void Entity::SetRotation(float aDegrees)
{
    SetLocalRotation(m_Parent ? (aDegrees - m_Parent->GetRotation()) * Handedness(m_Parent->GetWorldScale())
                              : aDegrees);
}

Vec2 Entity::GetWorldScale() const
{
    return m_Parent ? m_Parent->GetWorldScale() * Vec2(m_vScale) : Vec2(m_vScale);
}

void Entity::TransformChanged()
{
    ++m_nLocalVersion;
    MarkMatrixStale();
}

// Below a stale matrix all are stale already.
void Entity::MarkMatrixStale()
{
    if (!std::exchange(m_bMatrixStale, true)) {
        for (Entity* lChild : m_listChildren) {
            lChild->MarkMatrixStale();
        }
    }
}

void Entity::RefreshMatrix() const
{
    const Affine lLocal = Affine::Compose(m_vPosition, m_fRotation, m_vScale);
    // Asking the parent refreshes it first, so a fresh matrix never lies below a stale one.
    // MarkMatrixStale relies on this when it stops early.
    m_WorldMatrix = m_Parent ? m_Parent->GetWorldMatrix() * lLocal : lLocal;
    m_bMatrixStale = false;
}

Ref<Component> Entity::AddComponent(std::string_view aTypeName)
{
    const TypeInfo* lType = TypeInfo::Find(aTypeName);
    std::unique_ptr<Component> lComponent = lType ? lType->CreateComponent() : nullptr;
    if (!lComponent) {
        Fail("there is no component '" + std::string(aTypeName) + "'");
    }
    return Attach(std::move(lComponent));
}

// Runs no hook, so that EntityBuilder can set the fields before RefreshRunning brings the
// component to life.
Component& Entity::AttachSilently(std::unique_ptr<Component> aComponent)
{
    aComponent->m_Entity = this;
    ++sMakeupCount;
    return *m_listComponents.emplace_back(std::move(aComponent));
}

Component& Entity::Attach(std::unique_ptr<Component> aComponent)
{
    Component& lComponent = AttachSilently(std::move(aComponent));
    lComponent.RefreshRunning();
    return lComponent;
}

void Entity::Detach(const Component& aComponent)
{
    // The component must be one that this entity holds. The local owner keeps it alive while its
    // routines stop and its references go absent, and frees it on return.
    const auto lPlace = std::find_if(m_listComponents.begin(), m_listComponents.end(),
                                     [&](const auto& aHeld) { return aHeld.get() == &aComponent; });
    const std::unique_ptr<Component> lGoing = std::move(*lPlace);
    m_listComponents.erase(lPlace);
    lGoing->StopAllRoutines();
    lGoing->Retire();
}

} // namespace tumble
