#pragma once

#include "Files.h"

#include <map>

namespace tumble::bake {

// An element with its children, or, without a name, a stretch of ready-escaped text.
struct XmlNode {
    std::string name;
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<XmlNode> children;
    // "file:line", for messages.
    std::string place;

    // Empty when there is no such attribute.
    std::string Attribute(const std::string& aName) const;
    void AppendTo(std::string& aXml) const;
};

// The root element of a file. Throws, naming the line, when the file is malformed.
XmlNode ParseXml(const Path& aFile);

} // namespace tumble::bake
