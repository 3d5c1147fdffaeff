#pragma once

#include "platform/objects/World.h"
#include "platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace tumble {

// A test with an empty world, a data folder of its own, a fixed seed and a clock at noon.
// It fails when the platform logs an error that the test does not take.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    void RunFrames(int aCount = 1);
    void RunSeconds(float aSeconds);
    // Makes a copy of a template written in the test.
    static Ref<Entity> Make(const std::string& aYaml, Ref<Entity> aParent = {});
    // The number of errors logged since the last call.
    static int TakeErrors();
    // Ends the world and starts another on the same data folder.
    void Restart();

    TemporaryFolder m_DataDir;
    std::unique_ptr<World> m_World;
};

} // namespace tumble
