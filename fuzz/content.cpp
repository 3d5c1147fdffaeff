// A YAML document as the content loader reads it. The first byte picks what kind of file it is taken for: a
// template, a scene, a clip file, an animation controller or a material. It may extend the game's own templates and
// include its clips. A file may be refused, but only with an error that names the file and line at fault.
#include "platform/animation/AnimationController.h"
#include "platform/animation/ClipFile.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/graphics/Material.h"
#include "support/ContentRefusal.h"
#include "support/FuzzGame.h"

#include <array>

using namespace tumble;

namespace {

struct Kind {
    const char* path;
    const char* suffix;
    void (*load)(const std::string& aPath);
};

// Every fault of a template shows when a copy is made, so one is made and taken down again.
void MakeCopy(const std::string& aPath)
{
    if (const AssetRef<Template> lTemplate = Resources::Load<Template>(aPath)) {
        lTemplate->InstantiateDormant()->Destroy();
    }
}

template <class T>
void LoadAsset(const std::string& aPath)
{
    Resources::Load<T>(aPath);
}

const std::array kKinds{
    Kind{"Game/Objects/Fuzzed", ".yaml", MakeCopy},
    Kind{"Scenes/Fuzzed", ".yaml", MakeCopy},
    Kind{"Game/Objects/FuzzedMoves", ".clip.yaml", LoadAsset<ClipFile>},
    Kind{"Game/Objects/FuzzedPuppet", ".controller.yaml", LoadAsset<AnimationController>},
    Kind{"Game/Objects/FuzzedLook", ".material.yaml", LoadAsset<Material>},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    PrepareGame();
    if (aSize == 0) {
        return 0;
    }
    const Kind& lKind = kKinds[aData[0] % kKinds.size()];
    LoadInputAsFileOrRefuse(std::string(lKind.path) + lKind.suffix, aData, aSize, [&] { lKind.load(lKind.path); });
    // Takes down what was made.
    RunFrame();
    return 0;
}
