/*
 * Checks the text helpers: filling format patterns, parsing numbers, UTF-8, dates and JSON. Most
 * cases pair an input with the exact text expected back, so small choices such as rounding, key
 * order and where a cut falls are fixed here. The JSON tests cover two ways of keeping documents
 * small: a shape that limits what ParseJson builds, and CutLongJsonTexts, which shortens the raw
 * text before it is parsed.
 */
#include "platform/base/Clock.h"
#include "platform/base/Strings.h"
#include "platform/content/Node.h"

#include <gtest/gtest.h>

namespace tumble {
namespace {

TEST(Strings, FormatsFillPlacesAndPatterns)
{
    // Zeros pad but never cut, so 12345 stays whole, and D2 does not count the minus sign. 1.25
    // rounds up to 1.3, and -0.04 loses its sign once it rounds to zero. Places without an
    // argument and a lone brace stay as they are.
    const std::pair<std::string, const char*> kCases[] = {
        {Format("{1} of {0}", "five", 2), "2 of five"},
        {Format("{0:0000} {1:D2} {2:0000}", 7, -3, 12345), "0007 -03 12345"},
        {Format("{0:0.0} {1:0.0} {2:0.##}", 1.25F, -0.04F, 2.5), "1.3 0.0 2.5"},
        {Format("{0:N0} {1}", 1234567, 0.1F + 0.2F), "1,234,567 0.3"},
        {Format("{{0}} {3} {x} {", 1), "{0} {3} {x} {"},
    };
    for (const auto& [lActual, lExpected] : kCases) {
        EXPECT_EQ(lActual, lExpected);
    }
}

TEST(Strings, OnlyWholeFiniteNumbersParse)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15);
    // The last one is 2^31, one more than the largest 32-bit int.
    for (const char* lText : {"", "1.5", "12a", "+-1", "2147483648"}) {
        EXPECT_FALSE(ParseInt(lText)) << lText;
    }
    EXPECT_FALSE(ParseFloat("nan"));
    EXPECT_FALSE(ParseFloat("1,5"));
}

TEST(Strings, BrokenUtf8LosesOnlyItself)
{
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("a데굴é😀")), "a데굴é😀");
    // A letter broken off after two of its three bytes becomes one replacement mark and leaves the
    // z behind it alone. The invalid pair C0 80 also gives just one.
    EXPECT_EQ(DecodeUtf8("\xEB\x8Dz\xFF\xC0\x80"), U"\uFFFDz\uFFFD\uFFFD");
}

TEST(Strings, DatesReadAndWrite)
{
    const DateTime lMoment = DateTime::Parse("2026-05-01 13:02:03").value();
    EXPECT_EQ(lMoment.Write("yyyy-MM-dd HH:mm"), "2026-05-01 13:02");
    // 2 minutes and 3 seconds are the 123.
    EXPECT_EQ(lMoment.SecondsOfDay(), 13 * 3600 + 123);
    EXPECT_FALSE(DateTime::Parse("noon"));
}

TEST(Strings, JsonKeepsItsOrderAndRefusesEndlessNesting)
{
    const std::string lText = R"({"z":[1,2.5,true,null],"a":"\"데굴\n"})";
    EXPECT_EQ(Node::ParseJson(lText, "test").ToJson(), lText);
    // Nesting this deep has to end in an error that can be caught, not in an exhausted stack.
    EXPECT_THROW(Node::ParseJson(std::string(100000, '[') + std::string(100000, ']'), "test"), ContentError);
}

TEST(Strings, AShapedJsonDocumentBuildsOnlyWhatItsReaderTakes)
{
    const std::string lText =
        R"({"few":[{"a":[1,2,3]},[4,5],{"b":{"c":5}},6],"other":[1,2,3],"x":{"few":[7,8,9],"y":{"z":1}},"a":0,"a":[9]})";
    // The number is the most items that a list under that key may keep, at any depth: few inside x
    // is cut to two as well. It does not limit a map or a number, so x and the first a are built
    // in spite of small limits.
    const Node::Shape lTwo{{"few", 2}, {"x", 0}, {"a", 1}, {"unused", 0}};
    EXPECT_EQ(Node::ParseJson(lText, "test", &lTwo).ToJson(), R"({"few":[{"a":[1]},[]],"x":{"few":[7,8]},"a":0})")
        << "unknown keys, lists within lists and the repeat of a key are not built";
    const Node::Shape lNone{{"few", 0}};
    EXPECT_EQ(Node::ParseJson(lText, "test", &lNone).ToJson(), R"({"few":[]})");
    // Here the repeated key takes its last value, whereas with a shape the first one stands.
    EXPECT_EQ(
        Node::ParseJson(lText, "test").ToJson(),
        R"({"few":[{"a":[1,2,3]},[4,5],{"b":{"c":5}},6],"other":[1,2,3],"x":{"few":[7,8,9],"y":{"z":1}},"a":[9]})")
        << "without a shape, all is built";
    EXPECT_THROW(Node::ParseJson(R"({"few":[1,2,3,[}],"b":{"c":[}})", "test", &lNone), ContentError)
        << "what is dropped must still be sound";
    // Each of these letters takes 3 bytes, so 4 bytes have room for one only.
    const Node::Shape lTexts{{"whole", 0}, {"cut", Node::Most::Bytes(4)}};
    EXPECT_EQ(Node::ParseJson(R"({"whole":"abcdefg","cut":"뷁뷁"})", "test", &lTexts).ToJson(),
              R"({"whole":"abcdefg","cut":"뷁"})")
        << "a number names the items of a list alone, and a text is cut only to the bytes named for it";
}

TEST(Strings, LongJsonTextsAreCutWholeLettersAndEscapesAtATime)
{
    std::string lText = R"({"a":"\u00e9\u00e9xy","뷁뷁뷁":"ab\"cdefgh","n":[12345678,"12345678"]})";
    Node::CutLongJsonTexts(lText, 7);
    EXPECT_EQ(lText, R"({"a":"\u00e9","뷁뷁":"ab\"cde","n":[12345678,"1234567"]})");
    EXPECT_EQ(Node::ParseJson(lText, "test")["a"].AsText(), "é");
    std::string lPair = R"(["x\ud83d\ude00"])";
    // The first half would just fit, as 1 + 6 = 7, but both need 13, so neither stays.
    Node::CutLongJsonTexts(lPair, 7);
    EXPECT_EQ(lPair, R"(["x"])") << "the two halves of a letter go together";

    // At every bound, what is cut is still a document, and each of its texts the start of the one it was.
    const std::vector<std::string> lDocuments{
        R"({"a":"\u00e9\u00e9xy","뷁뷁뷁":"ab\"cdefgh","n":[12345678,"12345678"]})",
        R"(["x\ud83d\ude00yz","\\\\\"\\","😀é\n\t\/W"])",
    };
    for (const std::string& lDocument : lDocuments) {
        const Node lWhole = Node::ParseJson(lDocument, "test");
        for (std::size_t lMost = 0; lMost <= lDocument.size(); ++lMost) {
            std::string lCut = lDocument;
            Node::CutLongJsonTexts(lCut, lMost);
            const Node lRead = Node::ParseJson(lCut, "test");
            const bool lIsMap = lRead.IsMap();
            // Runs over the cut document's own count, which can be the smaller one, since keys cut
            // to the same text fold into a single entry.
            for (std::size_t i = 0; i < (lIsMap ? lRead.Entries().size() : lRead.Items().size()); ++i) {
                const Node& lWas = lIsMap ? lWhole.Entries()[i].value : lWhole.Items()[i];
                const Node& lNow = lIsMap ? lRead.Entries()[i].value : lRead.Items()[i];
                // Lists are let through, as only texts can be compared by their beginning.
                EXPECT_TRUE(lNow.IsList() || lWas.AsText().starts_with(lNow.AsText())) << lCut;
                if (lIsMap) {
                    EXPECT_TRUE(lWhole.Entries()[i].key.starts_with(lRead.Entries()[i].key)) << lCut;
                }
            }
            EXPECT_LE(lCut.size(), lDocument.size());
        }
    }
}

} // namespace
} // namespace tumble
