/*
 * Gives out a prize while showing it. The gold setup writes the text and pays the sum; the item
 * setup fills the image and text, then puts the items into the bag one by one. Each call of either
 * gives the prize again, so a popup is to be set up once.
 */
#include "menus/rewards/ItemLootingPopupBase.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "data/ConstStringsManager.h"
#include "data/items/ItemDataList.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/Prompts.h"
#include "world/rules/Purse.h"

namespace tumble {

void ItemLootingPopupBase::Describe(TypeBuilder<ItemLootingPopupBase>& aType)
{
    aType.Base<UIBase>()
        .Field("mDescription", &ItemLootingPopupBase::mDescription)
        .Field("mItemImage", &ItemLootingPopupBase::mItemImage)
        .Method("OnClose", &ItemLootingPopupBase::OnClose);
}

void ItemLootingPopupBase::SetupGoldPopup(int aGoldAmount)
{
    mDescription->SetText(Format(ConstString("GetGold"), CoinsText(aGoldAmount)));
    mItemImage->SetSprite(GraphicsUtility::Instance().GetGoldSprite());
    PayPlayer(aGoldAmount);
}

void ItemLootingPopupBase::SetupItemPopup(int aIndex, int aCount)
{
    mItemBase = ItemDataList::Instance().IndexToItem(aIndex);
    mItemCount = aCount;
    // SetImage and SetDescription read mItemBase and mItemCount, so both are set first. The popup
    // is filled before the player is looked up, and so shows the prize even when nobody is there
    // to take it.
    SetImage();
    SetDescription();

    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    if (!lPlayer) {
        LogManager::PushString("There is no player to take the prize.");
        return;
    }
    int lTaken = 0;
    // Room is tested before each single item, since the one just added may have filled the bag.
    // Asked for 3 with room for 2, the loop ends with lTaken at 2, and the text is rewritten to
    // match.
    for (; lTaken < aCount && lPlayer->HasRoomFor(aIndex); ++lTaken) {
        lPlayer->AddItem(aIndex, eENCHANT_TYPE::NONE, 0);
    }
    lPlayer->SetItems(true, true);
    // The popup says what the bag took.
    if (lTaken < aCount) {
        mItemCount = lTaken;
        SetDescription();
        TellPlayer(ConstString("BagFull"));
    }
}

void ItemLootingPopupBase::SetImage()
{
    mItemImage->SetSprite(mItemBase->GetItemIcon());
}

void ItemLootingPopupBase::SetDescription()
{
    mDescription->SetText(Format(ConstString("GetItem"), mItemBase->GetCurrentLocalName(), mItemCount));
}

void ItemLootingPopupBase::OnEnter()
{
    UIBase::OnEnter();
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::GET_ITEM);
}

void ItemLootingPopupBase::OnClose()
{
    UiObjectUtility::Instance().CloseLastUI();
}

} // namespace tumble
