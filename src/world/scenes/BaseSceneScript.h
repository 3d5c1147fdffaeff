#pragma once

#include "core/Callbacks.h"
#include "platform/objects/Component.h"

namespace tumble {

// Every scene holds one script derived from this. It runs the start-up that all scenes share, then the scene's own
// loading, and fades the scene in when that calls back.
class BaseSceneScript : public Component {
public:
    // Makes the fade panel, unless an earlier scene has.
    void SetFadeEventControl();

    bool mIsBaseDataLoadingDone = false;

protected:
    // The scene's own loading. It calls back exactly once, when the scene is ready.
    virtual Routine DoSceneDataLoading(VoidType aSceneLoadingIsDoneLetsStart) = 0;
    // Each frame once the shared start-up is done, also while the scene is still loading.
    virtual void OnUpdate();
    virtual void KeyInputUpdate();
    // An override calls this version first.
    virtual void OnSceneLoadingIsDoneLetsStart();
    // Each frame in which no screen has the keys.
    virtual void SceneInputUpdate() {}
    virtual void OnSceneExit() {}

    // The loading routine of a scene that has nothing to load.
    static Routine CallBackNextFrame(VoidType aSceneLoadingIsDoneLetsStart);
    // Lets the fade panel carry out the scene change or warp that is due.
    static void PollFade();
    static bool HasFadedIn();
    static Ref<Entity> BatchSun();
    // Makes the template of that name, and gives it and its children "Bg0", "Bg1" and so on their sprites.
    // All lie under "Game/Bg/".
    static Ref<Entity> BatchSky(const std::string& aName, std::string_view aBaseSprite,
                                std::initializer_list<const char*> aLayerSprites);

private:
    void OnFirstFrame() override { Initialize(); }
    void OnFrame() override;
    void OnDisable() override { OnSceneExit(); }

    void Initialize();
    static Routine DoLoading(VoidType aOnDone);
    void OnBaseDataLoadingDone();
    void DoSceneDataLoadingStart();
};

} // namespace tumble
