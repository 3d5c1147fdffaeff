/*
 * Keeps an entry for each class asked about, and uses it to read, write, copy and call the members
 * of objects by name. TypeBuilder fills the entries in. An entry lists only its own class's
 * members, so lookups go on to m_Base, and the object pointer passes through m_ToBase at each
 * step, because a base part may lie at another address and the accessors cast to the class that
 * declared them.
 */
#include "platform/objects/TypeInfo.h"

#include "platform/objects/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace tumble {
namespace {

struct Registry {
    // Pointers to these entries are kept in byType, in m_Base and by TypeOf. A std::map does not
    // move its elements, so they stay valid as classes are added.
    std::map<std::string, TypeInfo, std::less<>> byName;
    std::unordered_map<const std::type_info*, TypeInfo*> byType;
};

Registry& GetRegistry()
{
    static Registry sRegistry;
    return sRegistry;
}

template <class Info>
const Info* FindNamed(const std::vector<std::unique_ptr<Info>>& aInfos, std::string_view aName)
{
    const auto lFound = std::find_if(aInfos.begin(), aInfos.end(), [&](const auto& aIt) { return aIt->name == aName; });
    return lFound == aInfos.end() ? nullptr : lFound->get();
}

} // namespace

std::string TypeInfo::NameOf(const std::type_info& aType)
{
    // The demangler allocates with malloc, hence std::free. It returns null on failure, and then
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> lSpelled(abi::__cxa_demangle(aType.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string lName = lSpelled ? lSpelled.get() : aType.name();
    for (const std::string_view lScope : {"tumble::", "(anonymous namespace)::"}) {
        for (std::size_t lAt = lName.find(lScope); lAt != std::string::npos; lAt = lName.find(lScope)) {
            lName.erase(lAt, lScope.size());
        }
    }
    return lName;
}

TypeInfo& TypeInfo::Entry(const std::type_info& aType)
{
    Registry& lRegistry = GetRegistry();
    TypeInfo*& lEntry = lRegistry.byType[&aType];
    if (!lEntry) {
        const std::string lName = NameOf(aType);
        // Two classes of one name, each private to its file, must not share their fields.
        std::string lKey = lName;
        while (lRegistry.byName.contains(lKey)) {
            // A second Coin gets the key Coin' and a third Coin'', while m_strName stays Coin for
            // all. Find goes by key and so gives the first one registered.
            lKey += '\'';
        }
        lEntry = &lRegistry.byName[lKey];
        lEntry->m_strName = lName;
    }
    return *lEntry;
}

const TypeInfo* TypeInfo::Find(std::string_view aName)
{
    const auto& lTypes = GetRegistry().byName;
    const auto lFound = lTypes.find(aName);
    return lFound == lTypes.end() ? nullptr : &lFound->second;
}

const TypeInfo& TypeInfo::Of(const std::type_info& aType)
{
    // A class met before it is registered gets a bare entry, which TypeBuilder later fills in
    // place.
    return Entry(aType);
}

bool TypeInfo::IsA(std::string_view aName) const
{
    return m_strName == aName || (m_Base && m_Base->IsA(aName));
}

std::unique_ptr<Component> TypeInfo::CreateComponent() const
{
    return std::unique_ptr<Component>(m_Create ? m_Create() : nullptr);
}

std::vector<TypeInfo::BoundField> TypeInfo::BindFields(void* aObject) const
{
    std::vector<BoundField> lFields = m_Base ? m_Base->BindFields(m_ToBase(aObject)) : std::vector<BoundField>();
    for (const auto& lField : m_listFields) {
        lFields.push_back({lField.get(), aObject});
    }
    return lFields;
}

std::vector<TypeInfo::BoundField> TypeInfo::BindFields(Component& aComponent)
{
    // Casting to void* gives the start of the complete object, which the entry's fields expect.
    // The Component part may lie elsewhere in it.
    return aComponent.GetType().BindFields(dynamic_cast<void*>(&aComponent));
}

bool TypeInfo::ReadField(void* aObject, const Node::Entry& aEntry, const ReadContext& aContext) const
{
    // A class's own field hides a base's field of the same name.
    if (const FieldInfo* lField = FindNamed(m_listFields, aEntry.key)) {
        lField->Read(aObject, aEntry.value, aContext);
        return true;
    }
    return m_Base && m_Base->ReadField(m_ToBase(aObject), aEntry, aContext);
}

void TypeInfo::Read(void* aObject, const Node& aMap, const ReadContext& aContext) const
{
    for (const Node::Entry& lEntry : aMap.Entries()) {
        // In lenient data a null leaves the field as it is. Otherwise it goes to the field's Read,
        // and a key that no class in the chain knows fails.
        const bool lPassedOver = aContext.lenient && lEntry.value.IsNull();
        if (!lPassedOver && !ReadField(aObject, lEntry, aContext) && !aContext.lenient) {
            lEntry.value.Fail(m_strName + " has no field '" + lEntry.key + "'");
        }
    }
}

Node TypeInfo::Write(const void* aObject) const
{
    Node lMap = Node::Map();
    for (const auto& [lField, lObject] : BindFields(const_cast<void*>(aObject))) {
        lMap.Set(lField->name, lField->Write(lObject));
    }
    return lMap;
}

void TypeInfo::Copy(const void* aFrom, void* aTo, const CopyMap& aCopies) const
{
    if (m_Base) {
        m_Base->Copy(m_ToBase(const_cast<void*>(aFrom)), m_ToBase(aTo), aCopies);
    }
    for (const auto& lField : m_listFields) {
        lField->Copy(aFrom, aTo, aCopies);
    }
}

const MethodInfo* TypeInfo::FindMethod(std::string_view aName) const
{
    const MethodInfo* lMethod = FindNamed(m_listMethods, aName);
    return lMethod || !m_Base ? lMethod : m_Base->FindMethod(aName);
}

bool TypeInfo::Call(void* aObject, std::string_view aMethod, const Node& aArgument) const
{
    // FindMethod would not tell which base declared the method, and the pointer must be converted
    // to just that base.
    if (const MethodInfo* lMethod = FindNamed(m_listMethods, aMethod)) {
        lMethod->Call(aObject, aArgument);
        return true;
    }
    return m_Base && m_Base->Call(m_ToBase(aObject), aMethod, aArgument);
}

bool TypeInfo::Call(Component& aComponent, std::string_view aMethod, const Node& aArgument)
{
    return aComponent.GetType().Call(dynamic_cast<void*>(&aComponent), aMethod, aArgument);
}

} // namespace tumble
