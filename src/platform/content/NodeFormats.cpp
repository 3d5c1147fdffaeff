#include "platform/content/Node.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

namespace tumble {
namespace {

using Json = nlohmann::ordered_json;

// Deeper than any document of ours, and shallow enough for the stack.
constexpr int kDeepest = 64;
// Each alias counts in full, so that a few lines that repeat each other cannot stand for millions of values, nor a
// long text repeated for gigabytes. Our largest document has some 3,400 values. Without aliases the keys and scalars
// of a document are never longer than its text, so only what aliases copy can use up the allowance of bytes.
constexpr int kMostValues = 100000;
constexpr std::size_t kMostCopiedBytes = std::size_t{16} << 20;

// What is left of what a document may stand for.
struct Allowance {
    int values = kMostValues;
    std::size_t bytes = kMostCopiedBytes;
};

// Takes the bytes of a key or scalar from the allowance; false when they are more than is left.
bool Spend(Allowance& aLeft, std::size_t aBytes)
{
    if (aBytes > aLeft.bytes) {
        return false;
    }
    aLeft.bytes -= aBytes;
    return true;
}

Node FromYaml(const YAML::Node& aYaml, std::string_view aFile, int aLine, int aDepth, Allowance& aLeft);

[[noreturn]] void FailTooLong(std::string_view aFile, int aLine)
{
    Node()
        .PlaceAt(aFile, aLine)
        .Fail(fmt::format("the document stands for over {} bytes of text more than it holds", kMostCopiedBytes));
}

void FillMap(Node& aMap, const YAML::Node& aYaml, std::string_view aFile, int aDepth, Allowance& aLeft)
{
    for (const auto& lPair : aYaml) {
        const std::size_t lBefore = aMap.Entries().size();
        const int lLine = lPair.first.Mark().line + 1;
        const Node lValue = FromYaml(lPair.second, aFile, lLine, aDepth + 1, aLeft);
        const std::string lKey = lPair.first.IsNull() ? "~" : lPair.first.Scalar();
        if (!Spend(aLeft, lKey.size())) {
            FailTooLong(aFile, lLine);
        }
        aMap.Set(lKey, lValue);
        if (aMap.Entries().size() == lBefore) {
            lValue.Fail("'" + lKey + "' is there twice");
        }
    }
}

Node FromYaml(const YAML::Node& aYaml, std::string_view aFile, int aLine, int aDepth, Allowance& aLeft)
{
    Node lNode;
    if (aDepth > kDeepest) {
        lNode.PlaceAt(aFile, aLine).Fail("nested too deeply");
    } else if (--aLeft.values < 0) {
        lNode.PlaceAt(aFile, aLine).Fail(fmt::format("the document stands for over {} values", kMostValues));
    } else if (aYaml.IsScalar()) {
        if (!Spend(aLeft, aYaml.Scalar().size())) {
            FailTooLong(aFile, aLine);
        }
        const bool lQuoted = aYaml.Tag() == "!";
        lNode = lQuoted ? Node::Text(aYaml.Scalar()) : Node::Scalar(aYaml.Scalar());
    } else if (aYaml.IsSequence()) {
        lNode = Node::List();
        for (const YAML::Node& lItem : aYaml) {
            lNode.Append(FromYaml(lItem, aFile, lItem.Mark().line + 1, aDepth + 1, aLeft));
        }
    } else if (aYaml.IsMap()) {
        lNode = Node::Map();
        FillMap(lNode, aYaml, aFile, aDepth, aLeft);
    }
    return lNode.PlaceAt(aFile, aLine);
}

Node FromJsonValue(const Json& aJson, std::string_view aFile)
{
    Node lNode;
    if (aJson.is_string()) {
        lNode = Node::Text(aJson.get<std::string>());
    } else if (aJson.is_array()) {
        lNode = Node::List();
        for (const Json& lItem : aJson) {
            lNode.Append(FromJsonValue(lItem, aFile));
        }
    } else if (aJson.is_object()) {
        lNode = Node::Map();
        for (const auto& [lKey, lValue] : aJson.items()) {
            lNode.Set(lKey, FromJsonValue(lValue, aFile));
        }
    } else if (!aJson.is_null()) {
        lNode = Node::Scalar(aJson.dump());
    }
    return lNode.PlaceAt(aFile, 0);
}

void WriteJsonText(const std::string& aText, std::string& aOut)
{
    const bool lPlain = std::all_of(aText.begin(), aText.end(), [](unsigned char aByte) {
        return aByte >= ' ' && aByte <= '~' && aByte != '"' && aByte != '\\';
    });
    if (lPlain) {
        aOut.append(1, '"').append(aText).append(1, '"');
    } else {
        aOut += Json(aText).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

void WriteJson(const Node& aNode, std::string& aOut)
{
    const char* lSeparator = "";
    if (aNode.IsList()) {
        aOut += '[';
        for (const Node& lItem : aNode.Items()) {
            WriteJson(lItem, aOut += std::exchange(lSeparator, ","));
        }
        aOut += ']';
    } else if (aNode.IsMap()) {
        aOut += '{';
        for (const auto& [lKey, lValue] : aNode.Entries()) {
            WriteJsonText(lKey, aOut += std::exchange(lSeparator, ","));
            WriteJson(lValue, aOut += ':');
        }
        aOut += '}';
    } else if (aNode.GetKind() == Node::Kind::Text) {
        WriteJsonText(aNode.AsText(), aOut);
    } else {
        aOut += aNode.IsNull() ? "null" : aNode.AsText();
    }
}

} // namespace

Node Node::ParseYaml(const std::string& aText, std::string_view aFile)
{
    try {
        Allowance lLeft;
        lLeft.bytes += aText.size();
        return FromYaml(YAML::Load(aText), aFile, 1, 0, lLeft);
    } catch (const YAML::Exception& lError) {
        Node().PlaceAt(aFile, lError.mark.line + 1).Fail(lError.msg);
    }
}

Node Node::ParseJson(std::string_view aText, std::string_view aFile)
{
    const auto lLimitDepth = [&](int aDepth, Json::parse_event_t /*aEvent*/, const Json& /*aValue*/) {
        if (aDepth > kDeepest) {
            Node().PlaceAt(aFile, 0).Fail("nested too deeply");
        }
        return true;
    };
    try {
        return FromJsonValue(Json::parse(aText, lLimitDepth), aFile);
    } catch (const Json::exception& lError) {
        Node().PlaceAt(aFile, 0).Fail(lError.what());
    }
}

std::string Node::ToJson() const
{
    std::string lText;
    WriteJson(*this, lText);
    return lText;
}

} // namespace tumble
