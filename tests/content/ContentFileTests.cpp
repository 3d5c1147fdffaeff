/*
 * Loads the project's YAML content file by file and picks the check by the file's suffix, so that
 * a broken reference shows up here and not in play.
 */
#include "support/WorldTest.h"

#include "GameTypes.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/ClipFile.h"
#include "platform/base/Log.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/graphics/Material.h"

namespace tumble {
namespace {

using ContentFiles = WorldTest;

void CheckTemplate(const std::string& aPath)
{
    // Loading alone is not enough: making a dormant copy also builds the template's objects.
    Resources::Load<Template>(aPath)->InstantiateDormant()->Destroy();
}

template <class T>
void CheckAsset(const std::string& aPath)
{
    EXPECT_TRUE(Resources::Load<T>(aPath)) << aPath;
}

TEST_F(ContentFiles, AllLoadWithEveryReferenceResolved)
{
    const std::map<std::string, void (*)(const std::string&)> kChecks{
        {".yaml", CheckTemplate},
        {".controller.yaml", CheckAsset<AnimationController>},
        {".clip.yaml", CheckAsset<ClipFile>},
        {".material.yaml", CheckAsset<Material>},
    };
    RegisterGameTypes();
    for (const std::string& lFile : Resources::ListFiles(".yaml")) {
        // Cut at the first dot, "Walk.clip.yaml" gives ".clip.yaml"; the last dot would give
        // ".yaml" and the template check. A suffix without a row makes at() throw.
        const std::size_t lDot = lFile.find('.');
        if (lFile != "Project.yaml" && !lFile.starts_with("Test/")) {
            Guarded(lFile, [&] { kChecks.at(lFile.substr(lDot))(lFile.substr(0, lDot)); });
            RunFrames();
        }
    }
}

} // namespace
} // namespace tumble
