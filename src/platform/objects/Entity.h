#pragma once

#include "platform/base/Math.h"
#include "platform/objects/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tumble {

class Component;
class TypeInfo;

// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, All };

// An object of the world: a name, a place in the hierarchy, a transform and components.
// Entities are made by World::Create, Template::Instantiate and Clone, and belong to the world.
class Entity final : public Tracked {
public:
    ~Entity() override;

    const std::string& GetName() const { return m_strName; }
    void SetName(std::string_view aName);
    const std::string& GetTag() const { return m_strTag; }
    void SetTag(std::string_view aTag);
    int GetLayer() const { return m_nLayer; }
    void SetLayer(int aLayer);
    // The names from the root down to this object, with slashes between.
    std::string GetPath() const;

    // Its own switch, and whether it and all above it are switched on.
    bool IsActiveSelf() const { return m_bActiveSelf; }
    bool IsActive() const { return m_bActive; }
    void SetActive(bool aActive);

    // The object and all below it go in this frame's destruction phase; until then they work as before.
    void Destroy();
    bool IsDoomed() const { return m_bDoomed; }
    // The object, while it is a root, survives scene loads with all below it.
    void KeepAcrossScenes() { m_bKept = true; }
    // A copy of the object and all below it, with the described fields of their components.
    // It has the same name, switch and local transform, under aParent.
    Ref<Entity> Clone(Ref<Entity> aParent = {}) const;

    // Hierarchy

    Ref<Entity> GetParent() const { return m_Parent; }
    Ref<Entity> GetRoot();
    // Becomes the last child. An absent parent makes it a root.
    void SetParent(Ref<Entity> aParent, bool aKeepWorldPose = true);
    // The live list: copy it before a loop that adds, moves or reparents children.
    const std::vector<Entity*>& GetChildren() const { return m_listChildren; }
    int GetChildCount() const { return int(m_listChildren.size()); }
    Ref<Entity> GetChild(int aIndex) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int aIndex);
    void MoveToFirstSibling() { SetSiblingIndex(0); }
    void MoveToLastSibling();
    // True for the object itself too.
    bool IsWithin(const Entity& aAncestor) const;
    // By a path of names such as "Body/Head", "." or "../Lid". Sees inactive objects.
    Ref<Entity> FindChild(std::string_view aPath);
    // The first object of that name below this one, in hierarchy order. Sees inactive objects.
    Ref<Entity> FindDescendant(std::string_view aName) const;
    // This object and all below it, in hierarchy order.
    std::vector<Entity*> GetSubtree(Search aSearch = Search::All);

    // Transform. Angles are degrees counter-clockwise. A Vec2 leaves z as it is.

    const Vec3& GetLocalPosition() const { return m_vPosition; }
    void SetLocalPosition(Vec3 aPosition);
    void SetLocalPosition(Vec2 aPosition) { SetLocalPosition(Vec3(aPosition, m_vPosition.z)); }
    float GetLocalRotation() const { return m_fRotation; }
    void SetLocalRotation(float aDegrees);
    const Vec3& GetLocalScale() const { return m_vScale; }
    void SetLocalScale(Vec3 aScale);
    void SetLocalScale(Vec2 aScale) { SetLocalScale(Vec3(aScale, m_vScale.z)); }

    Vec3 GetPosition() const;
    void SetPosition(Vec3 aPosition);
    void SetPosition(Vec2 aPosition);
    // The world transform read as a scale followed by a rotation: mirroring shows in the scale's sign.
    float GetRotation() const;
    void SetRotation(float aDegrees);
    Vec2 GetWorldScale() const;
    const Affine& GetWorldMatrix() const
    {
        if (m_bMatrixStale) {
            RefreshMatrix();
        }
        return m_WorldMatrix;
    }
    // Changes whenever the local position, rotation or scale, or the parent, does.
    std::uint32_t GetLocalVersion() const { return m_nLocalVersion; }

    // Components. T may be any base class or interface of the component, except that a Ref needs a Component.

    // On an active object the creation hook runs before this returns.
    template <class T>
    Ref<T> AddComponent()
    {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    // Fails when no component class of that name is registered.
    Ref<Component> AddComponent(std::string_view aTypeName);
    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return m_listComponents; }
    // Grows whenever a component is added to an object or an object gets another parent.
    static std::uint64_t GetMakeupCount() { return sMakeupCount; }

    // Null when there is none. For interfaces, and for loops that run every frame.
    template <class T>
    T* FindComponent() const
    {
        for (const auto& lComponent : m_listComponents) {
            if (auto* lFound = dynamic_cast<T*>(lComponent.get())) {
                return lFound;
            }
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const
    {
        return FindComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        std::vector<Ref<T>> lFound;
        CollectComponents(lFound);
        return lFound;
    }
    // The three searches below start with this object itself, whatever its switch.
    template <class T>
    Ref<T> GetComponentAbove() const
    {
        T* lFound = FindComponent<T>();
        return lFound || !m_Parent ? Ref<T>(lFound) : m_Parent->GetComponentAbove<T>();
    }
    template <class T>
    Ref<T> GetComponentBelow(Search aSearch = Search::ActiveOnly)
    {
        for (const Entity* lEntity : GetSubtree(aSearch)) {
            if (T* lFound = lEntity->FindComponent<T>()) {
                return lFound;
            }
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsBelow(Search aSearch = Search::ActiveOnly)
    {
        std::vector<Ref<T>> lFound;
        for (const Entity* lEntity : GetSubtree(aSearch)) {
            lEntity->CollectComponents(lFound);
        }
        return lFound;
    }
    template <class T>
    void CollectComponents(std::vector<Ref<T>>& aFound) const
    {
        for (const auto& lComponent : m_listComponents) {
            if (auto* lFound = dynamic_cast<T*>(lComponent.get())) {
                aFound.emplace_back(lFound);
            }
        }
    }

private:
    static inline std::uint64_t sMakeupCount = 0;
    friend class World;
    friend class EntityBuilder;

    Entity(std::string_view aName, Entity* aParent);

    Component& Attach(std::unique_ptr<Component> aComponent);
    Component& AttachSilently(std::unique_ptr<Component> aComponent);
    void Detach(const Component& aComponent);
    void Finish();
    void RunHookOnRunning(void (Component::*aHook)());
    std::vector<Entity*>& Siblings() const;
    void RefreshActive();
    void SpreadActive(bool aActive, std::vector<Ref<Component>>& aChanged);
    void CollectSubtree(std::vector<Entity*>& aFound, Search aSearch);
    void TransformChanged();
    void MarkMatrixStale();
    void RefreshMatrix() const;

    mutable Affine m_WorldMatrix;
    mutable bool m_bMatrixStale = true;
    bool m_bActiveSelf = true;
    bool m_bActive = false;
    bool m_bDoomed = false;
    bool m_bKept = false;
    std::uint32_t m_nLocalVersion = 0;
    Vec3 m_vPosition{0, 0, 0};
    float m_fRotation = 0;
    Vec3 m_vScale{1, 1, 1};
    int m_nLayer = 0;
    Entity* m_Parent = nullptr;
    std::vector<Entity*> m_listChildren;
    std::vector<std::unique_ptr<Component>> m_listComponents;
    std::string m_strName;
    std::string m_strTag;
};

} // namespace tumble
