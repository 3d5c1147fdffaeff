/*
 * Reads an XML file into a tree of nodes and writes such a tree back as text. GLib's parser calls
 * back for each start tag, end tag and stretch of text, and the callbacks share a stack of open
 * elements: a start pushes a node, and an end moves it into its parent's children. Text is escaped
 * as it is read, but attributes only as they are written.
 */
#include "Xml.h"

#include <fmt/core.h>
#include <glib.h>
#include <memory>
#include <stdexcept>

namespace tumble::bake {
namespace {

// The elements whose end tags are still to come, outermost first, below one that stands for the document.
struct ParseState {
    std::string file;
    // One empty node, not a node made from 1: an int cannot become an XmlNode, so this picks the
    // vector's size constructor.
    std::vector<XmlNode> open{1};
};

std::string Escaped(std::string_view aText)
{
    const std::unique_ptr<gchar, decltype(&g_free)> lText(
        g_markup_escape_text(aText.data(), static_cast<gssize>(aText.size())), g_free);
    // The string is copied before lText frees GLib's buffer.
    return lText.get();
}

std::string PlaceOf(GMarkupParseContext* aContext, const ParseState& aState)
{
    int lLine = 0;
    g_markup_parse_context_get_position(aContext, &lLine, nullptr);
    return fmt::format("{}:{}", aState.file, lLine);
}

void OnStart(GMarkupParseContext* aContext, const gchar* aName, const gchar** aKeys, const gchar** aValues,
             gpointer aState, GError** /*aError*/)
{
    auto& lState = *static_cast<ParseState*>(aState);
    XmlNode& lElement = lState.open.emplace_back();
    lElement.name = aName;
    lElement.place = PlaceOf(aContext, lState);
    for (; *aKeys != nullptr; ++aKeys, ++aValues) {
        lElement.attributes[*aKeys] = *aValues;
    }
}

void OnEnd(GMarkupParseContext* /*aContext*/, const gchar* /*aName*/, gpointer aState, GError** /*aError*/)
{
    auto& lOpen = static_cast<ParseState*>(aState)->open;
    // Moved out before the pop destroys it. After the pop, back() is the parent, and the
    // document's node makes sure that there is one.
    XmlNode lElement = std::move(lOpen.back());
    lOpen.pop_back();
    lOpen.back().children.push_back(std::move(lElement));
}

void OnText(GMarkupParseContext* /*aContext*/, const gchar* aText, gsize aLength, gpointer aState, GError** /*aError*/)
{
    auto& lOpen = static_cast<ParseState*>(aState)->open;
    // Only the document's node is open outside the root element, and text there is dropped.
    if (lOpen.size() > 1) {
        // GLib hands over "&lt;" as "<", so it is escaped again here and AppendTo can write it as
        // it stands.
        lOpen.back().children.emplace_back().text = Escaped({aText, aLength});
    }
}

} // namespace

std::string XmlNode::Attribute(const std::string& aName) const
{
    const auto lFound = attributes.find(aName);
    return lFound == attributes.end() ? std::string() : lFound->second;
}

void XmlNode::AppendTo(std::string& aXml) const
{
    if (name.empty()) {
        aXml += text;
        return;
    }
    aXml += '<' + name;
    for (const auto& [lKey, lValue] : attributes) {
        aXml += fmt::format(" {}=\"{}\"", lKey, Escaped(lValue));
    }
    aXml += '>';
    for (const XmlNode& lChild : children) {
        lChild.AppendTo(aXml);
    }
    // An element without children is written as a pair of tags too, as in "<a></a>".
    aXml += "</" + name + '>';
}

XmlNode ParseXml(const Path& aFile)
{
    static constexpr GMarkupParser kParser{OnStart, OnEnd, OnText, nullptr, nullptr};
    const std::string lText = ReadFile(aFile);
    ParseState lState{aFile.string()};
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> lContext(
        g_markup_parse_context_new(&kParser, G_MARKUP_TREAT_CDATA_AS_TEXT, &lState, nullptr),
        g_markup_parse_context_free);
    g_autoptr(GError) lError = nullptr;
    // The second call runs only when the first succeeds, so lError is set at most once. It finds
    // what shows only at the end of the text, such as an element left open.
    if (g_markup_parse_context_parse(lContext.get(), lText.data(), static_cast<gssize>(lText.size()), &lError) == 0 ||
        g_markup_parse_context_end_parse(lContext.get(), &lError) == 0) {
        throw std::runtime_error(fmt::format("{}: {}", PlaceOf(lContext.get(), lState), lError->message));
    }
    // Comments have no callback here, so a file of nothing else leaves no child for front() to
    // take.
    if (lState.open.front().children.empty()) {
        throw std::runtime_error(lState.file + ":1: there is no element");
    }
    return std::move(lState.open.front().children.front());
}

} // namespace tumble::bake
