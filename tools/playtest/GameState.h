#pragma once

#include "platform/content/Node.h"

namespace tumble::playtest {

// The record that the `state` command answers with.
Node ReadState();

// What a dotted path leads to in that record; nothing where it leads nowhere. Only the part that it needs is gathered.
Node ReadState(std::string_view aPath);

// A map, written as its entries.
Node MapOf(std::initializer_list<Node::Entry> aEntries);

} // namespace tumble::playtest
