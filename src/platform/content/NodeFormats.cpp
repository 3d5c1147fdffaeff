#include "platform/content/Node.h"

#include <fmt/core.h>
#include <limits>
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

// Builds the nodes from the parser's events, without a document of the parser's own in between. (A parser that
// builds its own document and is given a hook looks through the whole of a list each time an object in it ends: a
// list of 100,000 objects took some ten seconds.)
class NodeBuilder final : public nlohmann::json_sax<Json> {
public:
    NodeBuilder(std::string_view aFile, const Node::Shape* aShape) : m_File(aFile), m_Shape(aShape) {}

    Node Take() { return std::move(m_Root); }

    // A value that has no place is not made at all: most of a document that the shape cuts short is such values.
    bool null() override
    {
        return Put([] { return Node(); });
    }
    bool boolean(bool aValue) override
    {
        return Put([&] { return Node::Scalar(aValue ? "true" : "false"); });
    }
    bool number_integer(number_integer_t aValue) override
    {
        return Put([&] { return Node::Scalar(std::to_string(aValue)); });
    }
    bool number_unsigned(number_unsigned_t aValue) override
    {
        return Put([&] { return Node::Scalar(std::to_string(aValue)); });
    }
    // As the parser itself writes the number, which is not always as the text had it ("1e39" is "1e+39").
    bool number_float(number_float_t aValue, const string_t& /*aText*/) override
    {
        return Put([&] { return Node::Scalar(Json(aValue).dump()); });
    }
    bool string(string_t& aText) override
    {
        return Put([&] {
            CutToMost(aText);
            return Node::Text(std::move(aText));
        });
    }
    bool binary(binary_t& /*aBytes*/) override
    {
        return Put([] { return Node(); });
    }
    bool key(string_t& aKey) override
    {
        m_Open.back().key = std::move(aKey);
        return true;
    }
    bool start_object(std::size_t /*aCount*/) override { return Open(Node::Map()); }
    bool start_array(std::size_t /*aCount*/) override { return Open(Node::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t /*aAt*/, const std::string& /*aToken*/,
                     const nlohmann::detail::exception& aError) override
    {
        Node().PlaceAt(m_File, 0).Fail(aError.what());
    }

private:
    struct Container {
        Node node;
        // The key of the value being read, in a map.
        std::string key;
        std::size_t mostItems = std::numeric_limits<std::size_t>::max();
        bool kept = true;
    };

    // Whether a value read now has a place: not in a list that is full, nor under a key that the shape lacks, nor
    // anywhere inside a value that has none.
    bool HasPlace() const
    {
        if (m_Open.empty()) {
            return true;
        }
        const Container& lParent = m_Open.back();
        if (!lParent.kept) {
            return false;
        }
        // A key that is there twice in a shaped document keeps its first value, so that no repeat is built again.
        if (lParent.node.IsMap()) {
            return !m_Shape || (m_Shape->contains(lParent.key) && !lParent.node[lParent.key]);
        }
        return lParent.node.Items().size() < lParent.mostItems;
    }

    // A text under a key of the shape keeps no more bytes than the shape names, and no part of a letter.
    void CutToMost(string_t& aText) const
    {
        if (!m_Shape || m_Open.empty() || !m_Open.back().node.IsMap()) {
            return;
        }
        std::size_t lEnd = m_Shape->find(m_Open.back().key)->second.bytes;
        if (aText.size() <= lEnd) {
            return;
        }
        while (lEnd > 0 && (static_cast<unsigned char>(aText[lEnd]) & 0xC0U) == 0x80U) {
            --lEnd;
        }
        aText.resize(lEnd);
        aText.shrink_to_fit();
    }

    template <class Make>
    bool Put(Make aMake)
    {
        if (HasPlace()) {
            Attach(std::move(aMake().PlaceAt(m_File, 0)));
        }
        return true;
    }

    void Attach(Node aValue)
    {
        if (m_Open.empty()) {
            m_Root = std::move(aValue);
        } else if (Container& lParent = m_Open.back(); lParent.node.IsMap()) {
            lParent.node.Set(lParent.key, std::move(aValue));
        } else {
            lParent.node.Append(std::move(aValue));
        }
    }

    bool Open(Node aContainer)
    {
        if (m_Open.size() >= kDeepest) {
            Node().PlaceAt(m_File, 0).Fail("nested too deeply");
        }
        Container lOpen{.node = std::move(aContainer), .kept = HasPlace()};
        if (m_Shape && lOpen.kept && lOpen.node.IsList()) {
            const bool lUnderKey = !m_Open.empty() && m_Open.back().node.IsMap();
            lOpen.mostItems = lUnderKey ? m_Shape->find(m_Open.back().key)->second.items : 0;
        }
        m_Open.push_back(std::move(lOpen));
        return true;
    }

    bool Close()
    {
        Container lDone = std::move(m_Open.back());
        m_Open.pop_back();
        if (lDone.kept) {
            Attach(std::move(lDone.node.PlaceAt(m_File, 0)));
        }
        return true;
    }

    std::string_view m_File;
    const Node::Shape* m_Shape;
    std::vector<Container> m_Open;
    Node m_Root;
};

// "\n" or "\u00e9", or two of the latter for a letter beyond the first 65,536, whose halves go together.
std::size_t EscapeLength(std::string_view aAt)
{
    const auto lIsFirstHalf = [](std::string_view aEscape) {
        return aEscape.size() >= 6 && aEscape[1] == 'u' && (aEscape[2] == 'd' || aEscape[2] == 'D') &&
               std::string_view("89abAB").find(aEscape[3]) != std::string_view::npos;
    };
    if (aAt.size() < 2 || aAt[1] != 'u') {
        return 2;
    }
    return lIsFirstHalf(aAt) && aAt.substr(6).starts_with("\\u") ? 12 : 6;
}

// Where the text that aFrom lies in ends: at its closing quote, the first not escaped, or at the end.
std::size_t EndOfText(std::string_view aText, std::size_t aFrom)
{
    for (std::size_t lQuote = aText.find('"', aFrom); lQuote != std::string_view::npos;
         lQuote = aText.find('"', lQuote + 1)) {
        std::size_t lBackslashes = 0;
        while (lQuote - lBackslashes > aFrom && aText[lQuote - lBackslashes - 1] == '\\') {
            ++lBackslashes;
        }
        if (lBackslashes % 2 == 0) {
            return lQuote;
        }
    }
    return aText.size();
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

Node Node::ParseJson(std::string_view aText, std::string_view aFile, const Shape* aShape)
{
    NodeBuilder lBuilder(aFile, aShape);
    try {
        Json::sax_parse(aText, &lBuilder);
    } catch (const Json::exception& lError) {
        Node().PlaceAt(aFile, 0).Fail(lError.what());
    }
    return lBuilder.Take();
}

void Node::CutLongJsonTexts(std::string& aText, std::size_t aMostBytes)
{
    std::size_t lWrite = 0;
    std::size_t lRead = 0;
    const std::size_t lEnd = aText.size();
    while (lRead < lEnd) {
        const char lByte = aText[lRead++];
        aText[lWrite++] = lByte;
        if (lByte != '"') {
            continue;
        }
        // Within a text: its letters and escapes are kept, each whole, while they fit; the rest is passed over.
        std::size_t lKept = 0;
        while (lRead < lEnd && aText[lRead] != '"') {
            std::size_t lUnit = 1;
            if (aText[lRead] == '\\') {
                lUnit = EscapeLength(std::string_view(aText).substr(lRead));
            } else {
                while (lRead + lUnit < lEnd && (static_cast<unsigned char>(aText[lRead + lUnit]) & 0xC0U) == 0x80U) {
                    ++lUnit;
                }
            }
            lUnit = std::min(lUnit, lEnd - lRead);
            if (lKept + lUnit > aMostBytes) {
                lRead = EndOfText(aText, lRead);
                break;
            }
            std::char_traits<char>::move(aText.data() + lWrite, aText.data() + lRead, lUnit);
            lWrite += lUnit;
            lKept += lUnit;
            lRead += lUnit;
        }
        if (lRead < lEnd) {
            aText[lWrite++] = aText[lRead++];
        }
    }
    aText.resize(lWrite);
}

std::string Node::ToJson() const
{
    std::string lText;
    WriteJson(*this, lText);
    return lText;
}

} // namespace tumble
