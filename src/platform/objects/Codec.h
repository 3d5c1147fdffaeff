#pragma once

#include "platform/base/Enums.h"
#include "platform/content/Resources.h"
#include "platform/objects/Component.h"
#include "platform/objects/TypeInfo.h"

// How each kind of field is read from a document, written to one and copied with its object.
//   numbers, flags, texts      as they are
//   enumerations               by member name or number; written as the number
//   Vec2, Vec3, Rect           [x, y], [x, y, z], [x, y, w, h]; one number fills a vector; written as {x, y, ...}
//   Color                      "#rrggbb", "#rrggbbaa" or [r, g, b, a]; written as {r, g, b, a}
//   vector, array, optional, shared_ptr      of any of these
//   Ref<T>                     a path or name, see ResolveReference
//   AssetRef<T>                a resource path
//   a class with Describe      a map of its fields
//   a class with `static T FromNode(const Node&)` or `FromNode(const Node&, const ReadContext&)`     as it likes
namespace tumble {

template <class T>
const TypeInfo& TypeOf();

// A path from the context's object; failing that, from the nearest object of the path's first name.
Entity& ResolveReference(const Node& aPath, const ReadContext& aContext);

namespace codec {

void ReadPlain(const Node& aNode, bool& aValue);
void ReadPlain(const Node& aNode, int& aValue);
void ReadPlain(const Node& aNode, std::int64_t& aValue);
void ReadPlain(const Node& aNode, float& aValue);
void ReadPlain(const Node& aNode, double& aValue);
void ReadPlain(const Node& aNode, std::string& aValue);
void ReadPlain(const Node& aNode, Vec2& aValue);
void ReadPlain(const Node& aNode, Vec3& aValue);
void ReadPlain(const Node& aNode, Color& aValue);
void ReadPlain(const Node& aNode, Rect& aValue);
void ReadPlain(const Node& aNode, Node& aValue);
int ReadEnum(const Node& aNode, const std::vector<EnumMember>& aMembers, const ReadContext& aContext);

Node WritePlain(bool aValue);
Node WritePlain(int aValue);
Node WritePlain(std::int64_t aValue);
Node WritePlain(float aValue);
Node WritePlain(double aValue);
Node WritePlain(const std::string& aValue);
Node WritePlain(const Vec2& aValue);
Node WritePlain(const Vec3& aValue);
Node WritePlain(const Color& aValue);
Node WritePlain(const Rect& aValue);
Node WritePlain(const Node& aValue);

template <class T, template <class...> class Kind>
inline constexpr bool kIs = false;
template <template <class...> class Kind, class... Arguments>
inline constexpr bool kIs<Kind<Arguments...>, Kind> = true;

template <class T>
concept Plain = requires(const Node& aNode, T& aValue)
{
    ReadPlain(aNode, aValue);
};
template <class T>
concept Sequence = !Plain<T> && requires(T & aValue)
{
    typename T::value_type;
    aValue.begin();
};
template <class T>
concept Record = requires
{
    &T::Describe;
};
template <class T>
concept AssetPointer = kIs<T, std::shared_ptr> && std::is_const_v<typename T::element_type>;

template <class T>
Ref<T> PartOf(Entity& aEntity)
{
    if constexpr (std::is_same_v<T, Entity>) {
        return aEntity;
    } else {
        return aEntity.GetComponent<T>();
    }
}

template <class T>
void ReadReference(const Node& aNode, Ref<T>& aValue, const ReadContext& aContext)
{
    aValue = aNode ? PartOf<T>(ResolveReference(aNode, aContext)) : nullptr;
    if (aNode && !aValue) {
        aNode.Fail("'" + aNode.AsText() + "' has no " + TypeInfo::NameOf(typeid(T)));
    }
}

template <class T>
void ReadAsset(const Node& aNode, AssetRef<T>& aValue)
{
    aValue = aNode ? Resources::Load<T>(aNode.AsText()) : nullptr;
    if (aNode && !aValue) {
        aNode.Fail("there is no " + TypeInfo::NameOf(typeid(T)) + " '" + aNode.AsText() + "'");
    }
}

template <class T>
void Read(const Node& aNode, T& aValue, const ReadContext& aContext);

template <class T>
void ReadSequence(const Node& aNode, T& aValue, const ReadContext& aContext)
{
    const std::vector<Node>& lItems = aNode.Items();
    if constexpr (kIs<T, std::vector>) {
        aValue = T(lItems.size());
    } else if (lItems.size() != aValue.size() && !aContext.lenient) {
        aNode.Fail("expected a list of " + std::to_string(aValue.size()));
    }
    for (std::size_t i = 0; i < lItems.size() && i < aValue.size(); ++i) {
        typename T::value_type lItem{};
        Read(lItems[i], lItem, aContext);
        aValue[i] = std::move(lItem);
    }
}

template <class T>
void Read(const Node& aNode, T& aValue, const ReadContext& aContext)
{
    if constexpr (Plain<T>) {
        ReadPlain(aNode, aValue);
    } else if constexpr (std::is_enum_v<T>) {
        aValue = static_cast<T>(ReadEnum(aNode, EnumMembers<T>(), aContext));
    } else if constexpr (requires { T::FromNode(aNode, aContext); }) {
        aValue = T::FromNode(aNode, aContext);
    } else if constexpr (requires { T::FromNode(aNode); }) {
        aValue = T::FromNode(aNode);
    } else if constexpr (kIs<T, Ref>) {
        ReadReference(aNode, aValue, aContext);
    } else if constexpr (AssetPointer<T>) {
        ReadAsset(aNode, aValue);
    } else if constexpr (kIs<T, std::shared_ptr>) {
        aValue = std::make_shared<typename T::element_type>();
        Read(aNode, *aValue, aContext);
    } else if constexpr (kIs<T, std::optional>) {
        aNode ? Read(aNode, aValue.emplace(), aContext) : aValue.reset();
    } else if constexpr (Sequence<T>) {
        ReadSequence(aNode, aValue, aContext);
    } else {
        static_assert(Record<T>, "a field of this type needs Describe or FromNode");
        TypeOf<T>().Read(&aValue, aNode, aContext);
    }
}

// References and assets are not data: they are written as nothing.
template <class T>
Node Write(const T& aValue)
{
    if constexpr (Plain<T>) {
        return WritePlain(aValue);
    } else if constexpr (std::is_enum_v<T>) {
        return WritePlain(static_cast<int>(aValue));
    } else if constexpr ((kIs<T, std::shared_ptr> && !AssetPointer<T>) || kIs<T, std::optional>) {
        return aValue ? Write(*aValue) : Node();
    } else if constexpr (Sequence<T>) {
        Node lList = Node::List();
        for (const typename T::value_type& lItem : aValue) {
            lList.Append(Write(lItem));
        }
        return lList;
    } else if constexpr (Record<T>) {
        return TypeOf<T>().Write(&aValue);
    } else {
        return {};
    }
}

// Points the references in a copied value at the copies, and gives it records of its own in place of shared ones.
// A class read by FromNode that holds references has `void Repoint(const CopyMap&)`.
template <class T>
void Repoint(T& aValue, const CopyMap& aCopies)
{
    if constexpr (requires { aValue.Repoint(aCopies); }) {
        aValue.Repoint(aCopies);
    } else if constexpr (kIs<T, Ref>) {
        if (const auto lCopy = aCopies.find(aValue.Get()); lCopy != aCopies.end()) {
            aValue = static_cast<decltype(aValue.Get())>(lCopy->second);
        }
    } else if constexpr (kIs<T, std::shared_ptr> && !AssetPointer<T>) {
        aValue = aValue ? std::make_shared<typename T::element_type>(*aValue) : nullptr;
    } else if constexpr (Sequence<T> && !std::is_same_v<T, std::vector<bool>>) {
        for (auto& lItem : aValue) {
            Repoint(lItem, aCopies);
        }
    } else if constexpr (Record<T>) {
        TypeOf<T>().Copy(&aValue, &aValue, aCopies);
    }
}

} // namespace codec

// One value of any of the kinds above, from a content file.
template <class T>
T ReadAs(const Node& aNode, const ReadContext& aContext = {})
{
    T lValue{};
    codec::Read(aNode, lValue, aContext);
    return lValue;
}

template <class T>
T ReadOr(const Node& aNode, T aDefault)
{
    return aNode ? ReadAs<T>(aNode) : aDefault;
}

// A record as JSON, its fields in the order described.
template <class T>
std::string ToJson(const T& aRecord)
{
    return codec::Write(aRecord).ToJson();
}

// Sets the fields that the text names. Throws a ContentError when it is no JSON of that shape.
template <class T>
void FromJson(std::string_view aText, T& aRecord)
{
    codec::Read(Node::ParseJson(aText, "JSON"), aRecord, {.lenient = true});
}

} // namespace tumble
