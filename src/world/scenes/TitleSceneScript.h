#pragma once

#include "world/scenes/PlainSceneScript.h"

namespace tumble {

class UiText;

// The title: drifting clouds, the version and the sign-in. The menu is opened by the title picture.
class TitleSceneScript : public PlainSceneScript {
public:
    static void Describe(TypeBuilder<TitleSceneScript>& aType);

    static void OnLoginComplete();
    static void OnLoginFailed();
    static void OpenCloudSuccess();
    static void OpenCloudFailed(const CallbackParams& aPrams);
    void SetBackGround();

    Ref<Entity> m_BgBaseLayerObject;
    Ref<UiText> mVersion;

private:
    void OnUpdate() override;
    void OnSceneLoadingIsDoneLetsStart() override;
    void OnSceneExit() override;

    void DriftBackGround();
};

} // namespace tumble
