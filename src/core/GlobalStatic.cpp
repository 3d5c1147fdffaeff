/*
 * Builds icon paths and loads their sprites, formats slot and bonus texts, and searches or
 * rebuilds parts of the object tree. The icon functions choose a path pattern and share LoadIcon,
 * which fills in the index. GetLastValue and ReplaceSiblingsWithCopies do the type-independent
 * work for the header's templates. No state is kept here between calls.
 */
#include "core/GlobalStatic.h"

#include "core/LogManager.h"
#include "core/resources/ResourceLoader.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Sprite.h"
#include "platform/objects/TypeInfo.h"
#include "platform/objects/World.h"

namespace tumble {

namespace {

const char* GetIconPathFormat(eITEM_TYPE aItemType)
{
    switch (aItemType) {
    case eITEM_TYPE::HAND:
        return "Game/Gui/WeaponIcons/{0}_icon";
    case eITEM_TYPE::LOWER_BODY_ARMOR:
        // Both placeholders take the same index text, which names the folder and begins the file
        // name.
        return "Game/Objects/Equipment/Images/e{0}/e{0}_L_Tight";
    case eITEM_TYPE::GUNTLET_ARMOR:
        return "Game/Objects/Equipment/Images/e{0}/e{0}_L_Gauntlet";
    case eITEM_TYPE::BOOTS_ARMOR:
        return "Game/Objects/Equipment/Images/e{0}/e{0}_L_Boots";
    case eITEM_TYPE::ONCE_USING:
    case eITEM_TYPE::MATERIAL:
        return "Game/Gui/AnotherItemIcons/Images/i{0}/i{0}";
    default:
        return "Game/Objects/Equipment/Images/e{0}/e{0}";
    }
}

AssetRef<Sprite> LoadIcon(std::string_view aPathFormat, int aIndex)
{
    // Returns before a path is built, so index -1 causes no load; other negative indices do go on
    // to one.
    if (aIndex == -1) {
        return nullptr;
    }
    return ResourceLoader::Instance().LoadFromAsset<Sprite>(Format(aPathFormat, ToText(aIndex, "0000")));
}

} // namespace

AssetRef<Sprite> GlobalStatic::ItemIndexToIconSprite(int aItemIndex, ItemBase::eITEM_TYPE aItemType)
{
    return LoadIcon(GetIconPathFormat(aItemType), aItemIndex);
}

AssetRef<Sprite> GlobalStatic::SkillIndexToIconSprite(int aSkillIndex, eSKILL_TYPE /*aSkillType*/)
{
    return LoadIcon("Game/Gui/SkillIcons/{0}_icon", aSkillIndex);
}

std::string GlobalStatic::GetSlotName(int aX, int aY)
{
    return Format("Slot_{0}_{1}", aX, aY);
}

int GlobalStatic::GetListLineSize(int aCount, int aMaxX)
{
    const int lFullLines = aMaxX == 0 ? 0 : aCount / aMaxX;
    // With aMaxX at 0 the number of full lines is 0 too, so this returns before the remainder
    // below would divide by zero. 2 cells at 3 to a line also end here; 7 cells at 3 give 2 full
    // lines and a rest, hence 3.
    if (lFullLines < 1) {
        return 1;
    }
    return aCount % aMaxX > 0 ? lFullLines + 1 : lFullLines;
}

std::string GlobalStatic::GetAddText(int aAddValue, std::string_view aStringKey)
{
    return Format("+{0}{1}", aAddValue, aStringKey);
}

bool GlobalStatic::IsLastSibling(Ref<Entity> aTransform)
{
    return !aTransform || !aTransform->GetParent() || aTransform == aTransform->GetParent()->GetChildren().back();
}

Ref<Component> GlobalStatic::FindObjectsOfTypeByName(std::string_view aClassName)
{
    for (const Ref<Component>& lComponent : World::FindAll<Component>()) {
        if (lComponent->GetType().IsA(aClassName)) {
            return lComponent;
        }
    }
    return nullptr;
}

int GlobalStatic::GetLastValue(const std::vector<EnumMember>& aMembers)
{
    unsigned lLast = 0;
    for (const EnumMember& lMember : aMembers) {
        // A member of -1 becomes 4294967295 here and beats the positive ones; the final cast turns
        // it back into -1. An empty list gives 0.
        lLast = std::max(lLast, static_cast<unsigned>(lMember.value));
    }
    return static_cast<int>(lLast);
}

std::vector<Ref<Entity>> GlobalStatic::ReplaceSiblingsWithCopies(Entity& aOriginal, int aCount)
{
    const Ref<Entity> lParent = aOriginal.GetParent();
    if (!lParent) {
        LogManager::PushString(aOriginal.GetName() + " has no parent to hold its copies", eLogType::Error);
        return {};
    }
    for (Entity* lSibling : lParent->GetChildren()) {
        if (lSibling != &aOriginal) {
            lSibling->Destroy();
        }
    }
    std::vector<Ref<Entity>> lCopies;
    for (int i = 0; i < aCount; ++i) {
        const Ref<Entity> lCopy = lCopies.emplace_back(aOriginal.Clone(lParent));
        lCopy->SetLocalScale(Vec3(1));
        // Switched on explicitly because the original may already be off, as it is after an
        // earlier call.
        lCopy->SetActive(true);
    }
    aOriginal.SetActive(false);
    return lCopies;
}

} // namespace tumble
