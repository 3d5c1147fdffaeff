/*
 * Gives a test its world and resets the process-wide state that platform code reads, such as the
 * device, the random seed, the clock and the error count. The constructor does all this before it
 * makes the world. The destructor ends the world before it counts errors, so an error logged while
 * the world goes down still fails the test.
 */
#include "support/WorldTest.h"

#include "platform/PlatformTypes.h"
#include "platform/base/Clock.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/online/GameServices.h"

namespace tumble {

WorldTest::WorldTest()
{
    RegisterPlatformTypes();
    Device::Get() = {.dataDir = m_DataDir.GetPath(), .account = "tester"};
    Device::Get().Prepare();
    Random::Seed(1);
    GameServices::SetSteady(true);
    Clock::Replace(DateTime::Parse("2026-05-01 12:00:00"));
    Log::ResetErrors();
    Restart();
}

WorldTest::~WorldTest()
{
    m_World.reset();
    EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
}

void WorldTest::RunFrames(int aCount)
{
    for (int i = 0; i < aCount; ++i) {
        m_World->RunFrame();
    }
}

void WorldTest::RunSeconds(float aSeconds)
{
    RunFrames(RoundToInt(aSeconds / Time::kFrameLength));
}

Ref<Entity> WorldTest::Make(const std::string& aYaml, Ref<Entity> aParent)
{
    Resources::AddFile("Test/Made.yaml", aYaml);
    return Resources::Load<Template>("Test/Made")->Instantiate(aParent);
}

int WorldTest::TakeErrors()
{
    const int lCount = Log::ErrorCount();
    Log::ResetErrors();
    return lCount;
}

void WorldTest::Restart()
{
    // The old world goes first: a plain assignment would build the second one while the first
    // still lived.
    m_World.reset();
    m_World = std::make_unique<World>();
}

} // namespace tumble
