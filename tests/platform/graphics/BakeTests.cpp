/*
 * Runs the real baking tool as a separate program on a temporary content folder and judges it by
 * its printed words, its success and the index it writes. A test writes sources, calls Bake, then
 * changes them and bakes again. The output stays in the same folder between calls, so a later run
 * can see what an earlier one made.
 */
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/RunProgram.h"

#include <gmock/gmock.h>

namespace tumble {
namespace {

using testing::HasSubstr;

// Runs the real tool on a content folder of its own.
class BakeTest : public testing::Test {
protected:
    void Write(std::string_view aName, std::string_view aText) const { Files::Write(PathOf(aName), aText); }
    // An index that was never written reads as empty, so a check on it fails with a plain
    // mismatch.
    std::string Index() const { return Files::Read(PathOf("out/art/index.txt")).value_or(""); }
    // Answers what the tool printed, and "failed" after it if it did.
    std::string Bake() const
    {
        const Ran lRan = RunProgram({BAKE_PROGRAM, "--content", m_Folder.GetPath(), "--out", PathOf("out")});
        return lRan.said + (lRan.Succeeded() ? "" : "failed");
    }

private:
    std::string PathOf(std::string_view aName) const { return Format("{0}/{1}", m_Folder.GetPath(), aName); }

    // Made anew for each test, and shared by all runs within one.
    TemporaryFolder m_Folder;
};

TEST_F(BakeTest, BakesAgainOnlyWhatAChangeReaches)
{
    Write("Shared.svgi", R"(<svg><defs><rect id="box" width="4" height="4"/></defs></svg>)");
    Write("Plain.svg", R"(<svg viewBox="0 0 8 6"><rect width="8" height="6"/></svg>)");
    Write("Sheet.svg", R"(<svg data-scale="3"><xi:include href="Shared.svgi"/>
        <svg id="A" width="4" height="4" data-pivot="1 4"><use href="#box"/></svg>
        <svg id="B" x="9" width="4" height="4" data-path="Else/Where"><use href="#box"/></svg></svg>)");
    // The shared file is only included by others and does not count as a source, so there are two.
    EXPECT_THAT(Bake(), HasSubstr("baked 2 of 2"));
    // Width and height of 4 at a scale of 3 give the 12 by 12 pixels; the size of 4 4 and the
    // pivot of 1 4 stay unscaled.
    EXPECT_THAT(Index(), HasSubstr("Sheet/A\tSheet\tart/Sheet.pixels\t0 2 12 12 4 4 1 4 "));
    EXPECT_THAT(Index(), HasSubstr("Else/Where\tSheet\t"));

    EXPECT_THAT(Bake(), HasSubstr("baked 0 of 2"));
    // Keeps the id but changes the shape behind it. Only Sheet includes this file, so Plain is not
    // baked again.
    Write("Shared.svgi", R"(<svg><defs><circle id="box" r="2"/></defs></svg>)");
    EXPECT_THAT(Bake(), HasSubstr("baked 1 of 2"));
}

TEST_F(BakeTest, NamesEachFaultAndStillBakesTheRest)
{
    Write("Good.svg", R"(<svg width="4" height="4"><rect width="4" height="4"/></svg>)");
    // Each text replaces the same Bad.svg, so a fault never carries over to the next case. Where
    // the fault has a place in the text, the message gives its line, as in Bad.svg:3 for the
    // third.
    const std::pair<std::string_view, std::string_view> lCases[] = {
        {"<svg width='4' height='4'>\n<g></svg>", "Bad.svg:2"},
        {"<svg width='4' height='4'>\n\n<use href='#none'/></svg>", "Bad.svg:3: there is no element"},
        {"<svg width='4' height='4'><xi:include href='None.svgi'/></svg>", "None.svgi"},
        {"<svg/>", "needs a width"},
        {"<svg width='9000' height='4'/>", "at most 4096"},
        {"<svg width='4' height='4' data-path='GOOD'><rect width='4' height='4'/></svg>", "is also in"},
        {"<svg width='4' height='4'><rect width='4' height='4' opacity='0'/></svg>", "Bad: it is blank"},
    };
    for (const auto& [lText, lMessage] : lCases) {
        Write("Bad.svg", lText);
        EXPECT_THAT(Bake(), testing::AllOf(HasSubstr(lMessage), HasSubstr("failed")));
        // Lowered because one case claims the path GOOD, which clashes with Good although the
        // letters differ in case; either spelling in the index will do.
        EXPECT_THAT(ToLower(Index()), HasSubstr("good\t"));
    }
}

TEST_F(BakeTest, MakesNoEffectTwiceAtTwoLevels)
{
    // Low and Loud differ in nothing but the level line, so one of them is refused and two of
    // three are baked. High has another pitch and counts as a sound of its own.
    Write("Fx.sox", "sound Low\n  0 0 synth 0.1 sine 440\n"
                    "sound Loud\n  level 3\n  0 0 synth 0.1 sine 440\n"
                    "sound High\n  0 0 synth 0.1 sine 880\n");
    EXPECT_THAT(Bake(), testing::AllOf(HasSubstr("Loud is made just as Low is"), HasSubstr("baked 2 of 3"),
                                       HasSubstr("failed")));
}

} // namespace
} // namespace tumble
