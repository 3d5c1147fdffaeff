#pragma once

#include "platform/content/Node.h"
#include "support/FuzzGame.h"

#include <exception>
#include <string>
#include <string_view>

namespace tumble {

// Whether the message of a refused file begins with where the fault is: the file and a line, as in
// "Scenes/Fuzzed.yaml:3: ..." or "DataTable/CSV/ShopMenu:2: ...".
bool NamesFileAndLine(std::string_view aMessage);

// Runs a load of content. The load may refuse what it is given, but only with a ContentError that names the file
// and line at fault; any other error, or one that does not say where, is a finding.
template <class F>
void LoadOrRefuse(F&& aLoad)
{
    try {
        aLoad();
    } catch (const ContentError& lError) {
        Expect(NamesFileAndLine(lError.what()),
               std::string("a content error that does not name its file and line: ") + lError.what());
    } catch (const std::exception& lError) {
        Expect(false, std::string("an error that is no content error: ") + lError.what());
    }
}

} // namespace tumble
