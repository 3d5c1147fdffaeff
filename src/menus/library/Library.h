#pragma once

#include "ui/UIBase.h"

namespace tumble {

struct LibraryData;
class Template;
class UiRect;
class UiText;

// The shelf of past lives, a book for each record. It is rebuilt from the save file whenever something changes.
class Library : public UIBase {
public:
    static constexpr int CONST_MAX_COUNT = 40;
    static constexpr int CONST_REBORN_MAX_COUNT = 10;
    static constexpr float CONST_WIDTH_CONTENT_WIDTH = 720;

    static void Describe(TypeBuilder<Library>& aType);

    void Clear();
    void AddLibrary(const std::shared_ptr<LibraryData>& aLibraryData);
    void OnAllRemove();
    void OnClose();

    void OnFadeInStart() override;
    void OnExit() override;
    void OnReflesh() override;

    float mCurrentContentsWidth = 0;
    Ref<UiRect> mScrollView;
    Ref<UiRect> mContentLayer;
    AssetRef<Template> mBookTemplate;
    Ref<Entity> mNoRecordsText;
    Ref<UiText> mCountText;
    Ref<UiText> mGoldText;
    Ref<UiText> mRebornCountText;
};

} // namespace tumble
