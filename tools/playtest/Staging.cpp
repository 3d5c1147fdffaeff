/*
 * Changes the game's state directly through its own managers and the player, instead of through
 * input. Names and indices of scenes, templates and items are checked before use, so that a wrong
 * one ends the command with a message. Commands on the player fail when there is none.
 */
#include "playtest/Driver.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "data/items/ItemDataList.h"
#include "platform/base/Log.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/objects/Scenes.h"
#include "platform/physics/Body.h"
#include "ui/UIManager.h"
#include "ui/UiObjectUtility.h"
#include "world/events/EventUtility.h"
#include "world/scenes/FadeEventObject.h"

// The commands that set a stage by doing what no player can.
namespace tumble::playtest {
namespace {

// The reference outlives the local Ref, so callers use it at once and look the player up anew each
// time.
PlayerBase& RequirePlayer()
{
    const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    if (!lPlayer) {
        Fail("there is no player");
    }
    return *lPlayer;
}

AssetRef<Template> RequireTemplate(const std::string& aPath)
{
    AssetRef<Template> lTemplate = Resources::Load<Template>(aPath);
    if (!lTemplate) {
        Fail("there is no template '" + aPath + "'");
    }
    return lTemplate;
}

} // namespace

Node Driver::Scene(const Words& aWords)
{
    if (!Scenes::Exists(aWords[0])) {
        Fail("there is no scene '" + aWords[0] + "'");
    }
    // Waits for the game to settle before its screens are cleared and the next move starts.
    Run("until idle == true");
    // The game's own ways out of a scene put its screens away too.
    UIManager::Instance().Clear(false);
    // A screen just cleared may have left game time stopped, and the fade needs it to run.
    Time::SetScale(1);
    EventUtility::Instance().GetFadeEventObject()->MoveSceneWithFade(aWords[0]);
    RunFrames(1);
    return {};
}

Node Driver::Open(const Words& aWords)
{
    const bool lWhole = aWords[0].starts_with(UIManager::kTemplateFolder);
    // Strips the folder if given, so both spellings yield the same short path, which the
    // comparison with the two screen names below depends on.
    const std::string lPath = aWords[0].substr(lWhole ? UIManager::kTemplateFolder.size() : 0);
    RequireTemplate(std::string(UIManager::kTemplateFolder) + lPath);
    // The reel counts game time, and the slot screen starts a fade that runs on it.
    UiObjectUtility::Instance().OpenUI<UIBase>(lPath, lPath != "RandomizeItemPopup" && lPath != "DataLoadMenu");
    RunFrames(1);
    return {};
}

Node Driver::Place(const Words& aWords)
{
    RequirePlayer().GetEntity().SetPosition(ToPoint(aWords[0], aWords[1]));
    // Without this the player would keep the speed it had before the move, such as that of a fall.
    RequirePlayer().GetComponent<Body>()->SetVelocity({0, 0});
    return {};
}

Node Driver::Spawn(const Words& aWords)
{
    RequireTemplate(aWords[0])->Instantiate(Vec3(ToPoint(aWords[2], aWords[3]), 0), 0)->SetName(aWords[1]);
    return {};
}

Node Driver::Give(const Words& aWords)
{
    const int lIndex = ToInt(aWords[0]);
    // A lookup that answers with an item of another index also counts as no item.
    if (lIndex < 0 || ItemDataList::Instance().IndexToItem(lIndex)->m_nIndex != lIndex) {
        Fail("there is no item " + aWords[0]);
    }
    // "5 3" adds item 5 three times, one call each; a count of zero or less adds none.
    for (int lLeft = aWords.size() > 1 ? ToInt(aWords[1]) : 1; lLeft > 0; --lLeft) {
        RequirePlayer().AddItem(lIndex, eENCHANT_TYPE::NONE, 0);
    }
    RequirePlayer().SetItems(true, false);
    return {};
}

Node Driver::Gold(const Words& aWords)
{
    RequirePlayer().SetAddGold(ToInt(aWords[0]));
    return {};
}

Node Driver::Exp(const Words& aWords)
{
    RequirePlayer().SetAddExp(ToInt(aWords[0]));
    return {};
}

} // namespace tumble::playtest
