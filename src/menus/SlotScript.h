#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class ItemBase;
class Sprite;
class UiImage;
class UiText;

// One cell of a menu's grid: an icon, an enchantment's frame behind it and a small text in a corner.
// A cell holds no copy of what it shows; it reads that anew every frame.
class SlotScript : public Component {
public:
    static void Describe(TypeBuilder<SlotScript>& aType);

    virtual void OnInitializeInfo() {}
    virtual void OnUpdateInfo() {}
    // The cell was pressed.
    virtual void OnSlotDown() {}

    Ref<UiText> m_IconSmallText;
    int m_nSlotNumber = 0;
    Ref<UiImage> m_MainImage;
    Ref<UiImage> m_EnchantImage;

protected:
    // Shows the icon and the frame of the item, or hides both for a blank one. Answers whether it showed them.
    bool ShowItem(const ItemBase& aItem) const;
    void ShowIcon(AssetRef<Sprite> aIcon) const;
    // An empty text hides it.
    void ShowSmallText(std::string_view aText) const;

private:
    void OnFirstFrame() override { OnInitializeInfo(); }
    void OnFrame() override { OnUpdateInfo(); }
};

} // namespace tumble
