/*
 * Feeds playtest commands to the driver line by line, from a string or a step's script.
 */
#include "support/PlayTest.h"

#include "platform/base/Strings.h"

namespace tumble {

PlayTest::~PlayTest()
{
    // A throw becomes a test failure here, as one leaving a destructor would end the program.
    EXPECT_NO_THROW(playtest::Driver::RequireClean());
}

Node PlayTest::Play(std::string_view aLines)
{
    Node lAnswer;
    for (const std::string& lLine : Split(Trim(aLines), "\n")) {
        lAnswer = m_Game.Run(lLine);
    }
    return lAnswer;
}

void PlayTest::Step(std::string_view aName)
{
    m_Game.RunScript(Format("{0}/playthroughs/steps/{1}.play", TUMBLEBORN_TESTS_DIR, aName));
}

} // namespace tumble
