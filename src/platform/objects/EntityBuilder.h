#pragma once

#include "platform/objects/Entity.h"
#include "platform/objects/TypeInfo.h"

namespace tumble {

// Makes trees of entities in which every field is set before any hook runs. What was added is destroyed again,
// unheard of, unless Finish is reached.
class EntityBuilder {
public:
    EntityBuilder() = default;
    EntityBuilder(const EntityBuilder&) = delete;
    EntityBuilder& operator=(const EntityBuilder&) = delete;
    ~EntityBuilder();

    // aObject is an object of a content file, with nothing left to inherit.
    Entity& Add(std::string_view aKey, const Node& aObject, Entity* aParent);
    // Reads the components' fields, then brings all that was added to life.
    void Finish();

    static Entity& Copy(const Entity& aOriginal, Entity* aParent);

private:
    struct UnreadComponent {
        Component* component;
        const TypeInfo* type;
        Node fields;
    };

    void Fill(Entity& aEntity, const Node& aObject);
    void SetProperty(Entity& aEntity, const Node::Entry& aEntry);
    void AddComponent(Entity& aEntity, const Node::Entry& aEntry);
    static Entity& CopyShape(const Entity& aOriginal, Entity* aParent, CopyMap& aCopies);
    static void CopyFields(const Entity& aOriginal, const CopyMap& aCopies);

    std::vector<Entity*> m_listTops;
    std::vector<UnreadComponent> m_listUnread;
};

} // namespace tumble
