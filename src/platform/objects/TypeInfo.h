#pragma once

#include "platform/content/Node.h"
#include "platform/objects/Ref.h"

#include <unordered_map>

namespace tumble {

class Component;
class Entity;

// What a value is read for.
struct ReadContext {
    // The object from which references are looked up.
    Entity* entity = nullptr;
    // For stored data: keys that name no field are passed over, and any number is an enumeration's value.
    bool lenient = false;
};

// From each original of a copied tree to its copy.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

// A data field of a class. aObject is always an object of the class that declared the field.
class FieldInfo {
public:
    virtual ~FieldInfo() = default;
    virtual void Read(void* aObject, const Node& aValue, const ReadContext& aContext) const = 0;
    virtual Node Write(const void* aObject) const = 0;
    virtual void Copy(const void* aFrom, void* aTo, const CopyMap& aCopies) const = 0;
    // Points a Ref field at the entity or its component. False for another kind of field, or without the component.
    virtual bool Link(void* /*aObject*/, Entity& /*aTarget*/) const { return false; }
    virtual bool IsReference() const { return false; }

    std::string name;
};

// A method that can be called by name, with at most one argument.
class MethodInfo {
public:
    virtual ~MethodInfo() = default;
    // A method that takes an argument and gets nothing receives that type's default.
    virtual void Call(void* aObject, const Node& aArgument) const = 0;

    std::string name;
    bool takesArgument = false;
};

// What is known of a class by name: its base, how to make one, its data fields and its callable methods.
// Below, aObject is an object of exactly this class; for a component, Component-taking forms find it themselves.
class TypeInfo {
public:
    // A field or method together with the part of an object that it belongs to.
    struct BoundField {
        const FieldInfo* field;
        void* object;
    };

    // Among the registered classes; null when there is none.
    static const TypeInfo* Find(std::string_view aName);
    // Of a class that was never described, an entry with only its name.
    static const TypeInfo& Of(const std::type_info& aType);
    // The class's name without its namespace.
    static std::string NameOf(const std::type_info& aType);

    const std::string& GetName() const { return m_strName; }
    const TypeInfo* GetBase() const { return m_Base; }
    // Whether it is the class of that name or derives from it.
    bool IsA(std::string_view aName) const;
    // Null for a class that is no component, or an abstract one.
    std::unique_ptr<Component> CreateComponent() const;

    // The base's fields first, each class's in the order described.
    std::vector<BoundField> BindFields(void* aObject) const;
    static std::vector<BoundField> BindFields(Component& aComponent);
    void Read(void* aObject, const Node& aMap, const ReadContext& aContext) const;
    Node Write(const void* aObject) const;
    void Copy(const void* aFrom, void* aTo, const CopyMap& aCopies = {}) const;

    const MethodInfo* FindMethod(std::string_view aName) const;
    // False when there is no such method.
    bool Call(void* aObject, std::string_view aMethod, const Node& aArgument = {}) const;
    static bool Call(Component& aComponent, std::string_view aMethod, const Node& aArgument = {});

private:
    template <class T>
    friend class TypeBuilder;

    static TypeInfo& Entry(const std::type_info& aType);
    bool ReadField(void* aObject, const Node::Entry& aEntry, const ReadContext& aContext) const;

    std::string m_strName;
    const TypeInfo* m_Base = nullptr;
    void* (*m_ToBase)(void*) = nullptr;
    Component* (*m_Create)() = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> m_listFields;
    std::vector<std::unique_ptr<MethodInfo>> m_listMethods;
};

} // namespace tumble
