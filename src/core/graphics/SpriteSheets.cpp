/*
 * Fills the shared sprite lists through ResourceLoader, either as whole sheets or as one sprite
 * for each enum member. The getters for bodies, hair, breads and creatures load their list on
 * first use. The gold, UI and enchantment sprites have no such step, so their loaders must run
 * before the getters give anything useful.
 */
#include "core/graphics/GraphicsUtility.h"
#include "core/resources/ResourceLoader.h"
#include "platform/base/Enums.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Sprite.h"

namespace tumble {

namespace {

SpriteList LoadSheet(std::string_view aPath)
{
    return ResourceLoader::Instance().LoadSpritesSheetFromAsset(aPath);
}

// One sprite for each member of E, named after it.
template <class E>
void LoadPerMember(SpriteList& aSprites, std::string_view aPathFormat)
{
    // The list must already have its final size, because that size decides how many members are
    // loaded. The index is the enum value: DOWN_STATE is 2, so its sprite lands in slot 2 of the
    // UI list.
    for (std::size_t i = 0; i < aSprites.size(); ++i) {
        aSprites[i] =
            ResourceLoader::Instance().LoadFromAsset<Sprite>(Format(aPathFormat, EnumName(static_cast<E>(i))));
    }
}

// aSheet must be the member of aOwner that aLoad fills. It is held by reference, so the return
// sees the new sprites. A sheet that is still empty after loading is tried again at the next
// request.
const SpriteList& Loaded(const SpriteList& aSheet, GraphicsUtility& aOwner, void (GraphicsUtility::*aLoad)())
{
    if (aSheet.empty()) {
        (aOwner.*aLoad)();
    }
    return aSheet;
}

} // namespace

void GraphicsUtility::LoadGoldSprite()
{
    mGoldSprite = ResourceLoader::Instance().LoadFromAsset<Sprite>("Game/Objects/Items/Coin/KoreanCoin");
}

void GraphicsUtility::LoadUiSprites()
{
    LoadPerMember<eUI_SPRITES>(mBaseUISprites, "Game/Gui/UIParts/{0}");
}

void GraphicsUtility::LoadHumanSprites()
{
    // Both sexes load together, so a first request for either one fills both lists.
    mHumanMaleSprites = LoadSheet("Game/Objects/player/Sprites/PlayerParts_m");
    mHumanFemaleSprites = LoadSheet("Game/Objects/player/Sprites/PlayerParts_f");
}

void GraphicsUtility::LoadInfestedHumanSprites()
{
    mInfestedHumanMaleSprites = LoadSheet("Game/Objects/player/Sprites/InfestedHumanParts_m");
    mInfestedHumanFemaleSprites = LoadSheet("Game/Objects/player/Sprites/InfestedHumanParts_f");
}

void GraphicsUtility::LoadMultiObjectsSprites()
{
    // Without this, loading again would add a second entry for each kind.
    mListObjectsSprites.clear();
    for (const eMULTI_OBJECT_SPRITES lKind : {eMULTI_OBJECT_SPRITES::DOG, eMULTI_OBJECT_SPRITES::WOLF}) {
        mListObjectsSprites.push_back(
            {lKind, LoadSheet(Format("Game/Objects/player/Sprites/MultiSpriteObjects/{0}", EnumName(lKind)))});
    }
}

void GraphicsUtility::LoadHairStylesSpritesSheet()
{
    mHairStylesSprites = LoadSheet("Game/Objects/HairStyles");
}

void GraphicsUtility::LoadBreadStylesSpritesSheet()
{
    mBreadStylesSprites = LoadSheet("Game/Objects/Breads");
}

void GraphicsUtility::LoadEnchantSprites()
{
    LoadPerMember<eENCHANT_TYPE>(mEnchantSprites, "Game/Gui/Enchant/Enchant_{0}");
}

const SpriteList& GraphicsUtility::GetHumanMaleSprites()
{
    return Loaded(mHumanMaleSprites, *this, &GraphicsUtility::LoadHumanSprites);
}

const SpriteList& GraphicsUtility::GetHumanFemaleSprites()
{
    return Loaded(mHumanFemaleSprites, *this, &GraphicsUtility::LoadHumanSprites);
}

const SpriteList& GraphicsUtility::GetInfestedHumanMaleSprites()
{
    return Loaded(mInfestedHumanMaleSprites, *this, &GraphicsUtility::LoadInfestedHumanSprites);
}

const SpriteList& GraphicsUtility::GetInfestedHumanFemaleSprites()
{
    return Loaded(mInfestedHumanFemaleSprites, *this, &GraphicsUtility::LoadInfestedHumanSprites);
}

const SpriteList& GraphicsUtility::GetHairSprites()
{
    return Loaded(mHairStylesSprites, *this, &GraphicsUtility::LoadHairStylesSpritesSheet);
}

const SpriteList& GraphicsUtility::GetBreadSprites()
{
    return Loaded(mBreadStylesSprites, *this, &GraphicsUtility::LoadBreadStylesSpritesSheet);
}

SpriteList GraphicsUtility::GetObjectSprites(eMULTI_OBJECT_SPRITES aMultiObject)
{
    // Each kind gets an entry even if its sheet came back empty, so unlike Loaded this does not
    // try again.
    if (mListObjectsSprites.empty()) {
        LoadMultiObjectsSprites();
    }
    const auto lFound = std::ranges::find(mListObjectsSprites, aMultiObject, &MultiSpriteObjectData::m_eMultiObject);
    // NONE and MAX have no entry and give an empty list. The result is a copy, since in that case
    // there is no stored list to refer to.
    return lFound == mListObjectsSprites.end() ? SpriteList() : lFound->m_ArrayObjectsSprites;
}

Color GraphicsUtility::GetEnchantTypeToBgSlotColor(eENCHANT_TYPE aEnchant)
{
    // White at full alpha shows the slot's background in its own colours; alpha 0 hides it when
    // there is no enchantment.
    return colors::kWhite.WithAlpha(aEnchant == eENCHANT_TYPE::NONE ? 0 : 1);
}

} // namespace tumble
