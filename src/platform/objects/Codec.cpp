/*
 * Finds the object that a path in a document means, and converts plain values between document
 * nodes and C++ types. The Read and Write templates choose one of the overloads here by the type
 * of the field. Vectors, colours and rectangles share ReadParts and WriteParts, which pair each
 * letter of a name string with the number at the same position.
 */
#include "platform/objects/Codec.h"

#include "platform/base/Strings.h"
#include "platform/objects/World.h"

#include <charconv>

namespace tumble {
namespace {

// For "Door/Lock" the start is aScope itself if it is called Door, else a descendant of that name,
// and Lock is looked for under that one start only. Without a slash the start is the result.
Ref<Entity> FindNamedWithin(Entity& aScope, std::string_view aPath)
{
    const std::size_t lSlash = aPath.find('/');
    const std::string_view lFirst = aPath.substr(0, lSlash);
    const Ref<Entity> lStart = aScope.GetName() == lFirst ? &aScope : aScope.FindDescendant(lFirst);
    return lStart && lSlash != std::string_view::npos ? lStart->FindChild(aPath.substr(lSlash + 1)) : lStart;
}

// Reads a list, or a map with one letter of aNames for each part. At least aLeast parts must be given.
void ReadParts(const Node& aNode, std::string_view aNames, std::initializer_list<float*> aParts, std::size_t aLeast)
{
    // Only a list is held to these bounds. A map may name fewer letters, and a part that is not
    // given keeps its value: {y: 3} changes y alone.
    if (aNode.IsList() && (aNode.Items().size() < aLeast || aNode.Items().size() > aParts.size())) {
        aNode.Fail(Format("expected a list of {0} numbers", aLeast));
    }
    for (std::size_t i = 0; i < aParts.size(); ++i) {
        if (!aNode.IsList()) {
            *aParts.begin()[i] = ReadOr(aNode[aNames.substr(i, 1)], *aParts.begin()[i]);
        } else if (i < aNode.Items().size()) {
            *aParts.begin()[i] = aNode.Items()[i].AsFloat();
        }
    }
}

Node WriteParts(std::string_view aNames, std::initializer_list<float> aParts)
{
    Node lMap = Node::Map();
    for (std::size_t i = 0; i < aParts.size(); ++i) {
        lMap.Set(aNames.substr(i, 1), Node::Real(aParts.begin()[i]));
    }
    return lMap;
}

// "#e0a92e" is first made "#e0a92eff", and its bytes then give 224, 169, 46 and an alpha of 255.
Color ReadHexColor(const Node& aNode)
{
    const std::string lText = aNode.AsText().size() == 7 ? aNode.AsText() + "ff" : aNode.AsText();
    std::uint32_t lBits = 0;
    // Eight hex digits always fit 32 bits, so it is enough that from_chars stops at the end of the
    // text; any other character stops it sooner.
    if (lText.size() != 9 || lText[0] != '#' ||
        std::from_chars(&lText[1], lText.data() + 9, lBits, 16).ptr != lText.data() + 9) {
        aNode.Fail("expected a colour such as \"#e0a92e\"");
    }
    return Color::FromBytes(int(lBits >> 24), int(lBits >> 16 & 255), int(lBits >> 8 & 255), int(lBits & 255));
}

} // namespace

Entity& ResolveReference(const Node& aPath, const ReadContext& aContext)
{
    std::string_view lPath = aPath.AsText();
    Ref<Entity> lFound = aContext.entity ? aContext.entity->FindChild(lPath) : nullptr;
    // Goes outwards one parent at a time, so with equal names the one in the nearest enclosing
    // object wins. Without a context entity only the roots are searched.
    for (Ref<Entity> lScope = aContext.entity; lScope && !lFound; lScope = lScope->GetParent()) {
        lFound = FindNamedWithin(*lScope, lPath);
    }
    // The objects of a scene have no parent in common.
    while (lPath.starts_with("../")) {
        // The lookups above had the path as written; from a root, "../Door/Lock" is sought as
        // "Door/Lock".
        lPath.remove_prefix(3);
    }
    const std::vector<Entity*>& lRoots = World::GetRoots();
    // From the last root to the first, so a name found under two roots means the later one.
    for (auto lRoot = lRoots.rbegin(); lRoot != lRoots.rend() && !lFound; ++lRoot) {
        lFound = FindNamedWithin(**lRoot, lPath);
    }
    if (!lFound) {
        aPath.Fail("there is no object '" + aPath.AsText() + "'");
    }
    return *lFound;
}

namespace codec {

void ReadPlain(const Node& aNode, bool& aValue)
{
    aValue = aNode.AsFlag();
}

void ReadPlain(const Node& aNode, int& aValue)
{
    aValue = aNode.AsInt();
}

void ReadPlain(const Node& aNode, std::int64_t& aValue)
{
    aValue = aNode.AsLong();
}

void ReadPlain(const Node& aNode, float& aValue)
{
    aValue = aNode.AsFloat();
}

void ReadPlain(const Node& aNode, double& aValue)
{
    aValue = aNode.AsDouble();
}

void ReadPlain(const Node& aNode, std::string& aValue)
{
    aValue = aNode ? aNode.AsText() : std::string();
}

void ReadPlain(const Node& aNode, Vec2& aValue)
{
    if (aNode.IsScalar()) {
        aValue = Vec2(aNode.AsFloat());
    } else {
        ReadParts(aNode, "xy", {&aValue.x, &aValue.y}, 2);
    }
}

void ReadPlain(const Node& aNode, Vec3& aValue)
{
    if (aNode.IsScalar()) {
        aValue = Vec3(aNode.AsFloat());
    } else {
        ReadParts(aNode, "xyz", {&aValue.x, &aValue.y, &aValue.z}, 2);
    }
}

void ReadPlain(const Node& aNode, Color& aValue)
{
    if (aNode.IsScalar() || aNode.IsNull()) {
        aValue = ReadHexColor(aNode);
    } else {
        // Parts that are not given come from white, not from what aValue held: [1, 0, 0] has the
        // alpha of white.
        aValue = colors::kWhite;
        ReadParts(aNode, "rgba", {&aValue.r, &aValue.g, &aValue.b, &aValue.a}, 3);
    }
}

void ReadPlain(const Node& aNode, Rect& aValue)
{
    ReadParts(aNode, "xywh", {&aValue.x, &aValue.y, &aValue.w, &aValue.h}, 4);
}

void ReadPlain(const Node& aNode, Node& aValue)
{
    aValue = aNode;
}

int ReadEnum(const Node& aNode, const std::vector<EnumMember>& aMembers, const ReadContext& aContext)
{
    std::vector<std::string> lNames;
    for (const EnumMember& lMember : aMembers) {
        if (aNode.IsNumber() ? lMember.value == aNode.AsInt() : lMember.name == aNode.AsText()) {
            return lMember.value;
        }
    }
    // A value that matches no member is taken as a number when lenient, so the result may lie
    // outside the enumeration: 7 stays 7. Otherwise it fails with the list of names.
    if (aContext.lenient) {
        return aNode.AsInt();
    }
    lNames.reserve(aMembers.size());
    for (const EnumMember& lMember : aMembers) {
        lNames.emplace_back(lMember.name);
    }
    aNode.Fail("'" + aNode.AsText() + "' is none of " + Join(lNames, ", "));
}

Node WritePlain(bool aValue)
{
    return Node::Flag(aValue);
}

Node WritePlain(int aValue)
{
    return Node::Integer(aValue);
}

Node WritePlain(std::int64_t aValue)
{
    return Node::Integer(aValue);
}

Node WritePlain(float aValue)
{
    return Node::Real(aValue);
}

Node WritePlain(double aValue)
{
    return Node::Real(aValue);
}

Node WritePlain(const std::string& aValue)
{
    return Node::Text(aValue);
}

Node WritePlain(const Vec2& aValue)
{
    return WriteParts("xy", {aValue.x, aValue.y});
}

Node WritePlain(const Vec3& aValue)
{
    return WriteParts("xyz", {aValue.x, aValue.y, aValue.z});
}

// As parts, not as hex text, so a value is not rounded to steps of 1/255.
Node WritePlain(const Color& aValue)
{
    return WriteParts("rgba", {aValue.r, aValue.g, aValue.b, aValue.a});
}

Node WritePlain(const Rect& aValue)
{
    return WriteParts("xywh", {aValue.x, aValue.y, aValue.w, aValue.h});
}

Node WritePlain(const Node& aValue)
{
    return aValue;
}

} // namespace codec
} // namespace tumble
