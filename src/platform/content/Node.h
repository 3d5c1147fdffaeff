#pragma once

#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tumble {

// A fault in a content file or another document. Its message begins with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of a YAML or JSON document that remembers where it was written: nothing, a scalar, a list, or a map
// that keeps its order. Copies are cheap and independent. Reading one as what it is not throws a ContentError.
class Node {
public:
    enum class Kind { Null, Text, Number, Flag, List, Map };
    struct Entry;

    Node() = default;
    static Node Text(std::string aText);
    static Node Integer(long long aValue);
    static Node Real(double aValue);
    static Node Real(float aValue);
    static Node Flag(bool aValue);
    // A flag or a number when the text spells one, otherwise that text.
    static Node Scalar(std::string aText);
    static Node List();
    static Node Map();

    // How much of the value under a key is built: of a list no more items, and of a text no more bytes (cut where a
    // letter begins), than are named. A number alone names a list's items.
    struct Most {
        static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
        Most(std::size_t aItems = kAll) : items(aItems) {}
        static Most Bytes(std::size_t aBytes)
        {
            Most lMost;
            lMost.bytes = aBytes;
            return lMost;
        }
        std::size_t items = kAll;
        std::size_t bytes = kAll;
    };
    // What a reader takes of a document that anybody may have written, so that what is built stays within what the
    // reader can hold: the values under the keys named here, each no more than its Most. Values under other keys,
    // and the items of a list within a list, are read and dropped.
    using Shape = std::map<std::string, Most, std::less<>>;

    static Node ParseYaml(const std::string& aText, std::string_view aFile);
    // Without a shape, all of the document is built.
    static Node ParseJson(std::string_view aText, std::string_view aFile, const Shape* aShape = nullptr);
    // Shortens in place every text of a JSON document, keys as well, to no more than aMostBytes, cut where a letter
    // or an escape begins, so that a reader never holds a longer one. A document that is not sound stays unsound.
    static void CutLongJsonTexts(std::string& aText, std::size_t aMostBytes);
    // On one line, without blanks.
    std::string ToJson() const;

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    explicit operator bool() const { return !IsNull(); }

    // Any scalar reads as text.
    const std::string& AsText() const;
    int AsInt() const;
    long long AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsFlag() const;

    // Nothing reads as an empty list and as an empty map.
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;
    // Nothing when the key is missing; Require fails instead.
    const Node& operator[](std::string_view aKey) const;
    const Node& Require(std::string_view aKey) const;
    // Fails on any other key.
    void AllowKeys(std::initializer_list<std::string_view> aKeys) const;

    void Append(Node aItem);
    // Replaces the key's value in its place, or adds it at the end.
    void Set(std::string_view aKey, Node aValue);
    void Remove(std::string_view aKey);
    // Maps are merged key by key, at every depth; anything else is replaced by aOver.
    Node MergedWith(const Node& aOver) const;

    // "file:line", or empty for a value that was not read from a file.
    std::string Where() const;
    Node& PlaceAt(std::string_view aFile, int aLine);
    [[noreturn]] void Fail(std::string_view aMessage) const;

private:
    struct Data;
    static Node Make(Kind aKind, std::string aText = {}, double aNumber = 0);
    Data& Own();

    std::shared_ptr<Data> m_Data;
};

struct Node::Entry {
    std::string key;
    Node value;
};

} // namespace tumble
