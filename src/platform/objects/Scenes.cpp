/*
 * Keeps at most one pending scene load in the world's state and moves it on when World calls
 * ContinueLoading early in a frame. LoadAsync files a request with progress 0, which takes one
 * frame to read and a later one to enter. Load starts it at 0.9, so reading and entering fall in
 * the same frame.
 */
#include "platform/objects/Scenes.h"

#include "platform/base/Log.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/objects/WorldState.h"

namespace tumble {
namespace {

constexpr float kReady = 0.9F;

std::string PathOf(std::string_view aName)
{
    return std::string("Scenes/").append(aName);
}

} // namespace

bool Scenes::Exists(std::string_view aName)
{
    return Resources::HasFile(PathOf(aName) + ".yaml");
}

void Scenes::Load(std::string_view aName)
{
    LoadAsync(aName)->progress = kReady;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view aName)
{
    if (!Exists(aName)) {
        Fail("there is no scene '" + std::string(aName) + "'");
    }
    World::State& lState = World::GetState();
    // Whoever waits for a load that is overtaken must not wait for ever.
    if (lState.sceneLoad) {
        lState.sceneLoad->done = true;
    }
    lState.nextScene = aName;
    lState.sceneLoad = std::make_shared<SceneLoad>();
    return lState.sceneLoad;
}

bool Scenes::IsLoading()
{
    return World::GetState().sceneLoad != nullptr;
}

const std::string& Scenes::GetActiveName()
{
    return World::GetState().activeScene;
}

void Scenes::ContinueLoading()
{
    World::State& lState = World::GetState();
    if (!lState.sceneLoad || (lState.sceneLoad->progress >= kReady && !lState.sceneLoad->mayEnter)) {
        return;
    }
    // A file that cannot be read ends the load and leaves the old scene standing.
    const std::shared_ptr<SceneLoad> lLoad = std::exchange(lState.sceneLoad, nullptr);
    // Marked done and taken out of the state before the reading, so a failure there leaves no load
    // to be tried again. The branch below puts it back when only the reading was due.
    lLoad->done = true;
    const AssetRef<Template> lScene = Resources::Load<Template>(PathOf(lState.nextScene));
    if (lLoad->progress < kReady) {
        lLoad->progress = kReady;
        lLoad->done = false;
        lState.sceneLoad = lLoad;
        return;
    }
    lLoad->progress = 1;
    // Copied because a parting hook may ask for another load, which overwrites nextScene. That
    // load stays pending for the next frame.
    const std::string lName = lState.nextScene;
    World::DestroySceneObjects();
    lState.activeScene = lName;
    lScene->InstantiateAsScene();
}

} // namespace tumble
