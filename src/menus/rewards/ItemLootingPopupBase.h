#pragma once

#include "ui/UIBase.h"

namespace tumble {

class ItemBase;
class UiImage;
class UiText;

// Shows the reel's prize. Setting it up is what gives the prize, and saves.
class ItemLootingPopupBase : public UIBase {
public:
    static void Describe(TypeBuilder<ItemLootingPopupBase>& aType);

    void SetupGoldPopup(int aGoldAmount);
    void SetupItemPopup(int aIndex, int aCount);
    void SetImage();
    void SetDescription();
    void OnClose();

    void OnEnter() override;

    std::shared_ptr<const ItemBase> mItemBase;
    int mItemCount = 0;
    Ref<UiText> mDescription;
    Ref<UiImage> mItemImage;
};

} // namespace tumble
