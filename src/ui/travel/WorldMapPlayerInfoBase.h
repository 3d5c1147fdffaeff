#pragma once

#include "core/UIAutoLinkBase.h"

namespace tumble {

class UiText;

// The world map's card with the saved character's name, wealth and last place.
class WorldMapPlayerInfoBase : public UIAutoLinkBase {
public:
    static void Describe(TypeBuilder<WorldMapPlayerInfoBase>& aType);

    void DataInit();

private:
    Ref<UiText> mGoldText;
    Ref<UiText> mLevelText;
    Ref<UiText> mExpText;
    Ref<UiText> mNameText;
    Ref<UiText> mPlaceText;
    Ref<UiText> mGenderText;
};

} // namespace tumble
