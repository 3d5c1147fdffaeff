#pragma once

#include "platform/content/Node.h"
#include "platform/content/Resources.h"
#include "support/FuzzGame.h"

#include <cstdint>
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

// Takes the rest of a fuzzer's input, after the byte that chose what it is, for the file aFile, loads it as above, and
// puts back what the file held, so that no run reads what an earlier one left.
template <class F>
void LoadInputAsFileOrRefuse(const std::string& aFile, const std::uint8_t* aData, std::size_t aSize, F&& aLoad)
{
    const std::string lOwn = Resources::ReadFile(aFile).value_or("");
    Resources::AddFile(aFile, std::string(AsText(aData + 1, aSize - 1)));
    LoadOrRefuse(aLoad);
    Resources::AddFile(aFile, lOwn);
}

} // namespace tumble
