#include "platform/content/Node.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

namespace tumble {
namespace {

using Json = nlohmann::ordered_json;

// Deeper than any document of ours, and shallow enough for the stack.
constexpr int kDeepest = 64;
// Each alias counts in full, so that a few lines that repeat each other cannot stand for millions of values. Our
// largest document has some 3,400.
constexpr int kMostValues = 100000;

Node FromYaml(const YAML::Node& aYaml, std::string_view aFile, int aLine, int aDepth, int& aValues);

void FillMap(Node& aMap, const YAML::Node& aYaml, std::string_view aFile, int aDepth, int& aValues)
{
    for (const auto& lPair : aYaml) {
        const std::size_t lBefore = aMap.Entries().size();
        const Node lValue = FromYaml(lPair.second, aFile, lPair.first.Mark().line + 1, aDepth + 1, aValues);
        const std::string lKey = lPair.first.IsNull() ? "~" : lPair.first.Scalar();
        aMap.Set(lKey, lValue);
        if (aMap.Entries().size() == lBefore) {
            lValue.Fail("'" + lKey + "' is there twice");
        }
    }
}

Node FromYaml(const YAML::Node& aYaml, std::string_view aFile, int aLine, int aDepth, int& aValues)
{
    Node lNode;
    if (aDepth > kDeepest) {
        lNode.PlaceAt(aFile, aLine).Fail("nested too deeply");
    } else if (++aValues > kMostValues) {
        lNode.PlaceAt(aFile, aLine).Fail(fmt::format("the document stands for over {} values", kMostValues));
    } else if (aYaml.IsScalar()) {
        const bool lQuoted = aYaml.Tag() == "!";
        lNode = lQuoted ? Node::Text(aYaml.Scalar()) : Node::Scalar(aYaml.Scalar());
    } else if (aYaml.IsSequence()) {
        lNode = Node::List();
        for (const YAML::Node& lItem : aYaml) {
            lNode.Append(FromYaml(lItem, aFile, lItem.Mark().line + 1, aDepth + 1, aValues));
        }
    } else if (aYaml.IsMap()) {
        lNode = Node::Map();
        FillMap(lNode, aYaml, aFile, aDepth, aValues);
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
        int lValues = 0;
        return FromYaml(YAML::Load(aText), aFile, 1, 0, lValues);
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
