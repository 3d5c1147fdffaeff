/*
 * Registers the UI's types in one call, grouped as bases with managers and input, dialogs with the
 * story box, screens, travel, and the HUD. Screens kept elsewhere, such as WorldRanking, have a
 * register function of their own.
 */
#include "GameTypes.h"

#include "platform/objects/TypeBuilder.h"
#include "ui/UiObjectUtility.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/dialogs/InputTextControlBase.h"
#include "ui/dialogs/KeyConfigBase.h"
#include "ui/dialogs/LoadingUI.h"
#include "ui/hud/CommonButtonControl.h"
#include "ui/hud/GuageBar.h"
#include "ui/hud/MiniGuageControl.h"
#include "ui/hud/MiniInfoTextControl.h"
#include "ui/hud/NoticeMessage.h"
#include "ui/hud/ReadyIconControl.h"
#include "ui/input/GamePadButtons.h"
#include "ui/input/GlobalKeyControl.h"
#include "ui/screens/SettingPopup.h"
#include "ui/screens/TitleControl.h"
#include "ui/screens/TitleDescriptControl.h"
#include "ui/screens/TutorialHelp.h"
#include "ui/story/StoryBox.h"
#include "ui/travel/WayPointPanel.h"
#include "ui/travel/WayPointPopup.h"
#include "ui/travel/WayPointsBase.h"
#include "ui/travel/WorldMapPlayerInfoBase.h"

namespace tumble {

void RegisterUiTypes()
{
    // UIBase, UIAutoLinkBase and UIManager have no include of their own here and come in through
    // the other headers, which matters when an include is removed.
    RegisterTypes<UIBase, UIAutoLinkBase, UIManager, UiObjectUtility, GlobalKeyControl, GamePadButtons>();
    RegisterTypes<CommonPopup, LoadingUI, InputTextControlBase, KeyConfigBase, StoryBox>();
    RegisterTypes<TitleControl, TitleDescriptControl, SettingPopup, TutorialHelp>();
    RegisterTypes<WayPointsBase, WayPointPanel, WayPointPopup, WorldMapPlayerInfoBase>();
    RegisterTypes<GuageBar, NoticeMessage, MiniGuageControl, MiniInfoTextControl, ReadyIconControl,
                  CommonButtonControl>();
}

} // namespace tumble
