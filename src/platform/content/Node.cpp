/*
 * Implements a document value as a handle on shared data that is copied only when written to.
 * Copies of a Node share one Data; the changing methods first call Own, which splits off a private
 * one. The readers check the kind and report a mismatch through Fail, which puts the value's place
 * before the message. A Node without Data is null, and lookups of missing keys answer with such a
 * node.
 */
#include "platform/content/Node.h"

#include "platform/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace tumble {
namespace {

// Every value names its file, so each name is kept once.
std::string_view Intern(std::string_view aFile)
{
    // Nothing is ever erased and a set does not move its elements, so the views handed out stay
    // valid as it grows.
    static std::set<std::string, std::less<>> sFiles;
    const auto lFound = sFiles.find(aFile);
    return lFound == sFiles.end() ? *sFiles.emplace(aFile).first : *lFound;
}

// JSON has no words for NaN and infinity.
template <class T>
T Finite(T aValue)
{
    return std::isnan(aValue) ? 0 : std::clamp(aValue, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

// Keeps a real number recognisable as one when written: "3" becomes "3.0", while "1e+20" stays.
std::string WithPoint(const std::string& aNumber)
{
    return aNumber.find_first_of(".e") == std::string::npos ? aNumber + ".0" : aNumber;
}

} // namespace

// A scalar of any kind keeps its spelling in text; number holds the value of numbers and flags. A
// line of 0 means that only the file is known.
struct Node::Data {
    Kind kind = Kind::Null;
    int line = 0;
    std::string_view file;
    std::string text;
    double number = 0;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

Node Node::Make(Kind aKind, std::string aText, double aNumber)
{
    Node lNode;
    lNode.m_Data = std::make_shared<Data>(Data{.kind = aKind, .text = std::move(aText), .number = aNumber});
    return lNode;
}

Node Node::Text(std::string aText)
{
    return Make(Kind::Text, std::move(aText));
}

Node Node::Integer(long long aValue)
{
    return Make(Kind::Number, std::to_string(aValue), double(aValue));
}

Node Node::Real(double aValue)
{
    return Make(Kind::Number, WithPoint(fmt::format("{}", Finite(aValue))), Finite(aValue));
}

// Formatted as a float, 0.1F is "0.1"; widened to double first, it would show the digits of its
// rounding.
Node Node::Real(float aValue)
{
    return Make(Kind::Number, WithPoint(fmt::format("{}", Finite(aValue))), Finite(aValue));
}

Node Node::Flag(bool aValue)
{
    return Make(Kind::Flag, aValue ? "true" : "false", aValue ? 1 : 0);
}

// The spelling survives: "007" is the number 7, yet AsText still gives "007".
Node Node::Scalar(std::string aText)
{
    if (aText == "true" || aText == "false") {
        return Flag(aText == "true");
    }
    const std::optional<double> lNumber = ParseDouble(aText);
    return Make(lNumber ? Kind::Number : Kind::Text, std::move(aText), lNumber.value_or(0));
}

Node Node::List()
{
    return Make(Kind::List);
}

Node Node::Map()
{
    return Make(Kind::Map);
}

Node::Kind Node::GetKind() const
{
    return m_Data ? m_Data->kind : Kind::Null;
}

const std::string& Node::AsText() const
{
    if (!IsScalar()) {
        Fail("expected a text");
    }
    return m_Data->text;
}

double Node::AsDouble() const
{
    if (!IsNumber()) {
        Fail("expected a number");
    }
    return m_Data->number;
}

float Node::AsFloat() const
{
    // Converting a double beyond float's range is undefined, hence the clamp first.
    return float(
        std::clamp<double>(AsDouble(), std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()));
}

long long Node::AsLong() const
{
    // Just below 2^63, so the cast to long long is always defined.
    constexpr double kLargest = 9e18;
    const double lNumber = AsDouble();
    if (lNumber != std::trunc(lNumber)) {
        Fail("expected a whole number");
    }
    return static_cast<long long>(std::clamp(lNumber, -kLargest, kLargest));
}

int Node::AsInt() const
{
    // Out of range values stop at the limits: 3000000000 reads as 2147483647.
    return int(std::clamp<long long>(AsLong(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Node::AsFlag() const
{
    if (GetKind() != Kind::Flag) {
        Fail("expected true or false");
    }
    return m_Data->number != 0;
}

const std::vector<Node>& Node::Items() const
{
    // A null node has no Data to refer to, so all of them share this empty list.
    static const std::vector<Node> sNone;
    if (!IsNull() && !IsList()) {
        Fail("expected a list");
    }
    return m_Data ? m_Data->items : sNone;
}

const std::vector<Node::Entry>& Node::Entries() const
{
    static const std::vector<Entry> sNone;
    if (!IsNull() && !IsMap()) {
        Fail("expected a map");
    }
    return m_Data ? m_Data->entries : sNone;
}

// The shared null node lets lookups be chained through missing keys. On a scalar or a list,
// Entries fails.
const Node& Node::operator[](std::string_view aKey) const
{
    static const Node sNothing;
    for (const Entry& lEntry : Entries()) {
        if (lEntry.key == aKey) {
            return lEntry.value;
        }
    }
    return sNothing;
}

const Node& Node::Require(std::string_view aKey) const
{
    const Node& lValue = (*this)[aKey];
    // A key that is there with a null value counts as missing too.
    if (!lValue) {
        Fail(fmt::format("'{}' is missing", aKey));
    }
    return lValue;
}

void Node::AllowKeys(std::initializer_list<std::string_view> aKeys) const
{
    for (const Entry& lEntry : Entries()) {
        if (std::find(aKeys.begin(), aKeys.end(), lEntry.key) == aKeys.end()) {
            // Fails on the entry's value, so that the message names the line of the unknown key
            // and not that of the map.
            lEntry.value.Fail(fmt::format("unknown key '{}'", lEntry.key));
        }
    }
}

// Every change must pass through here before it touches m_Data, or it would show in other copies.
// The copy is shallow: child nodes go on sharing their Data until they are changed themselves.
Node::Data& Node::Own()
{
    if (m_Data.use_count() != 1) {
        m_Data = m_Data ? std::make_shared<Data>(*m_Data) : std::make_shared<Data>();
    }
    return *m_Data;
}

// Taking the item by value makes it safe to append a node to itself: the copy raises the count, so
// Own splits them and no cycle arises.
void Node::Append(Node aItem)
{
    Own().kind = Kind::List;
    m_Data->items.push_back(std::move(aItem));
}

void Node::Set(std::string_view aKey, Node aValue)
{
    Own().kind = Kind::Map;
    for (Entry& lEntry : m_Data->entries) {
        if (lEntry.key == aKey) {
            lEntry.value = std::move(aValue);
            return;
        }
    }
    m_Data->entries.push_back({std::string(aKey), std::move(aValue)});
}

void Node::Remove(std::string_view aKey)
{
    std::erase_if(Own().entries, [&](const Entry& aEntry) { return aEntry.key == aKey; });
}

// {a: {x: 1}, b: 2} under {a: {y: 3}} gives {a: {x: 1, y: 3}, b: 2}. A key found only in aOver
// meets a null here and is taken whole. A null in aOver also replaces.
Node Node::MergedWith(const Node& aOver) const
{
    if (!IsMap() || !aOver.IsMap()) {
        return aOver;
    }
    Node lMerged = *this;
    for (const auto& [lKey, lValue] : aOver.Entries()) {
        lMerged.Set(lKey, (*this)[lKey].MergedWith(lValue));
    }
    return lMerged;
}

std::string Node::Where() const
{
    if (!m_Data || m_Data->file.empty()) {
        return {};
    }
    return m_Data->line > 0 ? fmt::format("{}:{}", m_Data->file, m_Data->line) : std::string(m_Data->file);
}

// Places this node alone, not its children.
Node& Node::PlaceAt(std::string_view aFile, int aLine)
{
    Own().file = Intern(aFile);
    m_Data->line = aLine;
    return *this;
}

void Node::Fail(std::string_view aMessage) const
{
    const std::string lWhere = Where();
    throw ContentError(fmt::format("{}{}{}", lWhere, lWhere.empty() ? "" : ": ", aMessage));
}

} // namespace tumble
