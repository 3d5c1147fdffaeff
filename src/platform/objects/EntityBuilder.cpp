/*
 * Builds entity trees from content nodes or from an existing entity, inactive at first, so that
 * fields are in place before hooks run. Add makes the entities and sets their own properties, but
 * only notes the components' fields; Finish reads those, gives up ownership and then activates the
 * trees. Copy works without a builder object: it makes the whole shape first, then copies the
 * fields with a map from originals to copies.
 */
#include "platform/objects/EntityBuilder.h"

#include "platform/base/Log.h"
#include "platform/content/Project.h"
#include "platform/objects/Codec.h"

namespace tumble {
namespace {

// What follows a '#' only tells keys apart.
std::string_view NameInKey(std::string_view aKey)
{
    return aKey.substr(0, aKey.find('#'));
}

} // namespace

// Finish empties m_listTops, so this deletes only trees whose build was abandoned. Deleting a top
// takes its children and components along.
EntityBuilder::~EntityBuilder()
{
    for (const Entity* lTop : m_listTops) {
        delete lTop;
    }
}

Entity& EntityBuilder::Add(std::string_view aKey, const Node& aObject, Entity* aParent)
{
    // The top is listed before Fill, so that a failure inside Fill still leaves the tree to the
    // destructor.
    Entity& lTop = *m_listTops.emplace_back(new Entity(NameInKey(aKey), aParent));
    Fill(lTop, aObject);
    return lTop;
}

void EntityBuilder::Fill(Entity& aEntity, const Node& aObject)
{
    for (const Node::Entry& lEntry : aObject.Entries()) {
        // A first letter from A to Z marks a component, anything else a property. An empty key
        // ends in SetProperty's failure.
        if (!lEntry.key.empty() && lEntry.key.front() >= 'A' && lEntry.key.front() <= 'Z') {
            AddComponent(aEntity, lEntry);
        } else {
            SetProperty(aEntity, lEntry);
        }
    }
}

void EntityBuilder::SetProperty(Entity& aEntity, const Node::Entry& aEntry)
{
    const auto& [lKey, lValue] = aEntry;
    if (lKey == "children") {
        // Each new child belongs to its parent.
        // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
        for (const Node::Entry& lChild : lValue.Entries()) {
            Fill(*new Entity(NameInKey(lChild.key), &aEntity), lChild.value);
        }
        // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    } else if (lKey == "position") {
        // The transform, switch and layer are written past the setters: the entity is still
        // inactive and its matrix starts out stale, so there is nothing to notify.
        aEntity.m_vPosition = ReadAs<Vec3>(lValue);
    } else if (lKey == "rotation") {
        aEntity.m_fRotation = lValue.AsFloat();
    } else if (lKey == "scale") {
        codec::ReadPlain(lValue, aEntity.m_vScale);
    } else if (lKey == "active") {
        aEntity.m_bActiveSelf = lValue.AsFlag();
    } else if (lKey == "name") {
        aEntity.SetName(lValue.AsText());
    } else if (lKey == "tag") {
        aEntity.SetTag(lValue.AsText());
    } else if (lKey == "layer") {
        aEntity.m_nLayer = Project::ReadLayer(lValue);
    } else {
        lValue.Fail("an object has no '" + lKey + "'");
    }
}

void EntityBuilder::AddComponent(Entity& aEntity, const Node::Entry& aEntry)
{
    const TypeInfo* lType = TypeInfo::Find(NameInKey(aEntry.key));
    std::unique_ptr<Component> lComponent = lType ? lType->CreateComponent() : nullptr;
    if (!lComponent) {
        aEntry.value.Fail("there is no component '" + aEntry.key + "'");
    }
    m_listUnread.push_back({&aEntity.AttachSilently(std::move(lComponent)), lType, aEntry.value});
}

void EntityBuilder::Finish()
{
    // When reading fails, m_listTops is still full, so the destructor removes everything. The cast
    // to void* gives the address of the whole object, wherever its Component base lies in it.
    for (const auto& [lComponent, lType, lFields] : std::exchange(m_listUnread, {})) {
        lType->Read(dynamic_cast<void*>(lComponent), lFields, {.entity = &lComponent->GetEntity()});
    }
    // All tops are active before the first hook runs, so that it can find any of them.
    std::vector<Ref<Component>> lAwake;
    // From here on the builder no longer owns the trees, and a failing hook does not delete them.
    for (Entity* lTop : std::exchange(m_listTops, {})) {
        if (lTop->m_bActiveSelf && (!lTop->m_Parent || lTop->m_Parent->m_bActive)) {
            lTop->SpreadActive(true, lAwake);
        }
    }
    for (const Ref<Component>& lComponent : lAwake) {
        lComponent->RefreshRunning();
    }
}

Entity& EntityBuilder::Copy(const Entity& aOriginal, Entity* aParent)
{
    // The copy would join the very child lists that CopyShape walks, and the walk would go on
    // copying its own results.
    if (aParent && aParent->IsWithin(aOriginal)) {
        Fail(aOriginal.GetPath() + " cannot be copied into itself");
    }
    CopyMap lCopies;
    Entity& lTop = CopyShape(aOriginal, aParent, lCopies);
    // Only now does every original have its copy in the map, so the order of the objects in the
    // tree does not matter to the fields.
    CopyFields(aOriginal, lCopies);
    lTop.RefreshActive();
    return lTop;
}

Entity& EntityBuilder::CopyShape(const Entity& aOriginal, Entity* aParent, CopyMap& aCopies)
{
    Entity& lCopy = *new Entity(aOriginal.m_strName, aParent);
    aCopies[&aOriginal] = &lCopy;
    lCopy.SetTag(aOriginal.m_strTag);
    lCopy.m_nLayer = aOriginal.m_nLayer;
    lCopy.m_bActiveSelf = aOriginal.m_bActiveSelf;
    lCopy.m_vPosition = aOriginal.m_vPosition;
    lCopy.m_fRotation = aOriginal.m_fRotation;
    lCopy.m_vScale = aOriginal.m_vScale;
    for (const auto& lComponent : aOriginal.m_listComponents) {
        std::unique_ptr<Component> lTwin = lComponent->GetType().CreateComponent();
        if (!lTwin) {
            Fail(lComponent->GetType().GetName() + " cannot be copied, as it is not registered");
        }
        aCopies[lComponent.get()] = &lCopy.AttachSilently(std::move(lTwin));
    }
    for (const Entity* lChild : aOriginal.m_listChildren) {
        CopyShape(*lChild, &lCopy, aCopies);
    }
    return lCopy;
}

void EntityBuilder::CopyFields(const Entity& aOriginal, const CopyMap& aCopies)
{
    for (const auto& lComponent : aOriginal.m_listComponents) {
        void* lTwin = dynamic_cast<void*>(aCopies.at(lComponent.get()));
        lComponent->GetType().Copy(dynamic_cast<const void*>(lComponent.get()), lTwin, aCopies);
    }
    for (const Entity* lChild : aOriginal.m_listChildren) {
        CopyFields(*lChild, aCopies);
    }
}

} // namespace tumble
