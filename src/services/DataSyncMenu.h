#pragma once

#include "ui/UIBase.h"

namespace tumble {

class UiText;

// Copies the local save to the cloud and back, after asking. A download never replaces a save that is here.
class DataSyncMenu : public UIBase {
public:
    static void Describe(TypeBuilder<DataSyncMenu>& aType);

    void OnFadeInStart() override;
    void OnReflesh() override;

    void OnUpload();
    void OnDownload();
    void OnClose();
    void DoUpload();
    void DoDownload();

private:
    void OnUploadComplete();
    void OnUploadFailed(const CallbackParams& aParams);
    void OnDownloadComplete();
    void OnDownloadFailed(const CallbackParams& aParams);

    // When the cloud copy was saved.
    Ref<UiText> mLastDataText;
};

} // namespace tumble
