/*
 * Gathers the game's shared constants in one class and offers helpers for icons, texts,
 * enumerations and the object tree. The constants are compile-time values or inline objects, so
 * the source files that include the header share one definition. GetFindChildComponent,
 * GetMaxValue and CreateGameObject leave the work that does not depend on their type to ordinary
 * functions, then turn the result into the wanted type with GetPart or a cast. CreateGameObject
 * rebuilds a list from scratch, while ResizeChildren keeps the children it finds, adds copies
 * where needed and switches entries on or off.
 */
#pragma once

#include "BuildSettings.h"
#include "core/ObjectSearch.h"
#include "data/items/ItemBase.h"
#include "data/skills/SkillTypes.h"
#include "platform/base/Enums.h"
#include "platform/base/Log.h"
#include "platform/objects/Component.h"

namespace tumble {

// The numbers, names and colours that the whole game shares, and a few helpers that belong to nobody.
class GlobalStatic {
public:
    // General
    static constexpr const char* VERSION = build::kVersion;
    static constexpr int MAX_WEAPON_COUNT = 2;
    static constexpr float WORLD_MAP_PLAYER_POINT_SCALE = 0.8F;
    static constexpr int CONST_WAY_POINT_COUNT_MAX = 3;
    static constexpr float UI_CAMERA_OFFSET_Y = -999.0F;
    // Together with REFERENCED_HEIGHT this gives a 3:2 layout, 960 / 640 = 1.5; changing one alone
    // changes the aspect ratio.
    static constexpr int REFERENCED_WIDTH = 960;
    static constexpr int REFERENCED_HEIGHT = 640;
    static constexpr float CONST_HP_RATIO = 50.0F;
    static constexpr float CONST_STAMINA_RATIO = 5.0F;
    static constexpr float CONST_MP_RATIO = 15.0F;
    // The two bounds lie 0.5 either side of 1.0, so a speed of 1.0 is the middle of the range.
    static constexpr float MIN_ATTACK_SPEED = 0.5F;
    static constexpr float MAX_ATTACK_SPEED = 1.5F;
    // A time scale multiplies elapsed time: at 0 a step of 0.02 seconds counts as 0, at
    // NORMAL_TIME_SCALE as the full 0.02.
    static constexpr float FREEZE_TIME_SCALE = 0.0F;
    static constexpr float NORMAL_TIME_SCALE = 1.0F;
    static constexpr int ITEM_SELLING_RATIO = 10;
    static constexpr const char* CAMP_FIRE_OBJECT_STRING = "CampFire";
    static constexpr const char* START_POINT_NAME = "StartPoint";
    static constexpr const char* WORLD_MAP_START_POINT = "LandOfResistance";
    static constexpr const char* WORLD_MAP_SCENE_NAME = "WorldMapScene";
    static constexpr const char* SCENE_MAIN_MAP_TITLE = "MapTitle_Out_00";
    // Same value as UI_CAMERA_OFFSET_Y, but a constant of its own, so a shift along both axes
    // takes two edits.
    static constexpr float UI_CAMERA_OFFSET_X = -999.0F;
    static constexpr const char* KING_TITLE_KEY = "King";
    static constexpr const char* NAME_POOLED_OBJECT = "ObjectPoolList";
    static constexpr int CONST_SAVE_SLOT_COUNT_MAX = 3;
    static constexpr int CONST_EXP_RATE = 30;
    static constexpr int CONST_MAX_WEAPON_UPGRADE = 10;
    // The most letters that any field taking a character's name accepts; a name read from a slot is cut to it. The
    // longest name that the name table makes has as many, and every place that shows a name fits this many of the
    // widest letters.
    static constexpr int MAX_NAME_LETTERS = 18;
    // An inline variable, not a constant expression: the whole program shares one object, which
    // can be read at run time but not used in a static_assert or another constexpr initialiser.
    static inline const Vec3 DEFAULT_GAME_GRAPHICS_SCALE{1, 1, 1};
    // Not uniform: x is 3.8 times y (9.5 / 2.5), so a single factor cannot stand in for it.
    static inline const Vec3 CHARACTER_CREATE_SCENE_PLAYER_SCALE{9.5F, 2.5F, 2};

    // Camera
    static constexpr float CONST_IN_CAMERA_VIEW_SIZE_MODIFY = 0.5F;
    // Camera height and orthographic size come in pairs: 0.55 with 2.5 for zoomed out, 0.1 with 1
    // for zoomed in. A smaller orthographic size shows less of the world, so going from 2.5 to 1
    // makes things appear 2.5 times as large.
    static constexpr float CAMERA_ZOOM_OUT_CAMERA_Y = 0.55F;
    static constexpr float CAMERA_ZOOM_IN_CAMERA_Y = 0.1F;
    static constexpr float CAMERA_ZOOM_OUT_ORTHO_SIZE = 2.5F;
    static constexpr float CAMERA_ZOOM_IN_ORTHO_SIZE = 1;
    static constexpr float ZOOM_IN_SPEED_CRITICAL_ATTACK = 12;

    // Items with a role of their own
    static constexpr int ITEM_INDEX_ARROW = 200;
    // An item index also goes into the icon path when it is passed to ItemIndexToIconSprite, so
    // renumbering an item changes which image is loaded for it.
    static constexpr int ITEM_INDEX_SMALL_POTION = 1000;
    static constexpr int ITEM_INDEX_UPGRADE_MATERIAL = 5000;
    static constexpr int ITEM_INDEX_APPEARANCE_CHANGE = 10000;
    static constexpr int ITEM_INDEX_PERPECT_LINE = 10001;

    // Sides
    static constexpr int PACT_NUMBER_NONE = -1;
    // Zero is a real side, so a number left at a zero default reads as the player's; having no
    // side has to be stated with PACT_NUMBER_NONE.
    static constexpr int PACT_NUMBER_PLAYER = 0;
    // The enemy sides follow without a gap, ENEMY00 to ENEMY02 on 1 to 3, so the value is one more
    // than the number in the name.
    static constexpr int PACT_NUMBER_ENEMY00 = 1;
    static constexpr int PACT_NUMBER_ENEMY01 = 2;
    static constexpr int PACT_NUMBER_ENEMY02 = 3;

    // Collision layers
    static constexpr int COLLISION_LAYER_BLULLET = 15;
    // These are layer numbers, not bit masks. Read as a mask, 24 would mean 8 + 16, that is layers
    // 3 and 4; the mask for layer 24 is 1 << 24.
    static constexpr int COLLISION_LAYER_NPC_ASSEMBLE_OBJECT = 16;
    static constexpr int COLLISION_LAYER_PARTS = 23;
    static constexpr int COLLISION_LAYER_BALL = 24;

    // Tags and object names
    static constexpr const char* TAG_TILE_GROUND = "Ground";
    static constexpr const char* TAG_EQUIPMENTS = "Equipments";
    static constexpr const char* TAG_GUARD = "Guard";
    static constexpr const char* TAG_UI_OBJECT = "UIObject";
    static constexpr const char* TAG_USE_ABLE_OBJECT = "UseAbleObject";
    // SORTING_LAYER_PLAYER holds the same text, and Npc is likewise both a tag here and a sorting
    // layer. The constants are separate, so renaming one leaves the other as it is.
    static constexpr const char* TAG_PLAYER_OBJECT_NAME = "Player";
    static constexpr const char* TAG_BALL_OBJECT_NAME = "Ball";
    static constexpr const char* TAG_ENEMY_OBJECT_NAME = "Enemy";
    static constexpr const char* TAG_NPC_OBJECT_NAME = "Npc";
    static constexpr const char* TAG_PLAYER_OBJECTS_PARTS = "Parts";
    static constexpr const char* TAG_BULLET = "Bullet";
    static constexpr const char* CROUND_CHECK = "GroundCheck";
    static constexpr const char* AIR_MIRACLE_CURSE_CASTER = "AirMiracleCurseCaster";
    static constexpr const char* AIR_SPELLS_CASTER = "AirSpellsCaster";
    static constexpr const char* PRE_FIX_LEFT = "Left";
    static constexpr const char* PRE_FIX_RIGHT = "Right";
    static constexpr const char* INPUT_STRING_HORIZONTAL = "Horizontal";
    static constexpr const char* INPUT_STRING_VERTICAL = "Vertical";

    // Sorting layers
    static constexpr const char* SORTING_LAYER_BLOCK = "Block";
    static constexpr const char* SORTING_LAYER_PARTICLE_EFFECT = "ParticleEffect";
    static constexpr const char* SORTING_LAYER_ITEM = "Item";
    static constexpr const char* SORTING_LAYER_PLAYER = "Player";
    static constexpr const char* SORTING_LAYER_NPC = "Npc";
    static constexpr const char* SORTING_LAYER_ORIGINAL_NPC = "OriginalNpc";
    static constexpr const char* SORTING_LAYER_LEFT_HAND_EQUIP = "LeftHandEquip";
    static constexpr const char* SORTING_LAYER_RIGHT_HAND_EQUIP = "RightHandEquip";

    // Animation states and parameters
    static constexpr const char* ANIMATION_STATE_ATTACKING = "Attacking";
    static constexpr const char* ANIMATION_STATE_ANOTHER_MOVE = "AnotherMoveReady";
    // The text has to equal, letter for letter, the state or parameter it refers to; the
    // constant's identifier plays no part in the match.
    static constexpr const char* ANIMATION_STATE_CRITICAL_DAMAEGE = "CriticalDamege";
    static constexpr const char* ANIMATION_STATE_GUARD = "Guard";
    static constexpr const char* ANIMATION_STATE_CLIMB = "Climb";
    static constexpr const char* ANIMATION_STATE_NORMAL = "Normal";
    static constexpr const char* ANIMATION_STATE_NORMAL_TWO_HAND = "Normal_TwoHanded";
    // Ends in the text of ANOTHER_ANIMATION_POSTFIX but is written out in full, so a change of the
    // postfix has to be repeated here.
    static constexpr const char* ANIMATION_STATE_TWO_HAND_HEAVY_SWING_ANOTHER = "TwoHandedHeavySwing_Another";
    static constexpr const char* ANIMATION_STATE_DAMEGE = "Damege";
    static constexpr const char* ANIMATION_STATE_RUN = "Run";
    static constexpr const char* ANIMATION_STATE_WALK = "Walk";
    static constexpr const char* ANIMATION_STATE_FALL = "Fall";
    static constexpr const char* ANIMATION_STATE_JUMP = "Jump";
    static constexpr const char* ANIMATION_STATE_NONE = "None";
    static constexpr const char* ANIMATION_STATE_DOWN = "Down";
    static constexpr const char* ANIMATION_STATE_DASH = "Dash";
    static constexpr const char* ANIMATION_STATE_TWOHANDED = "TwoHanded";
    static constexpr const char* ANIMATION_STATE_LEFT_STUN = "LeftStun";
    static constexpr const char* ANIMATION_STATE_RIGHT_STUN = "RightStun";
    static constexpr const char* ANIMATION_STATE_FALLING_END = "FallingEnd";
    static constexpr const char* ANIMATION_STATE_SIGHT_CHECKER = "SightCheck";
    // Holds the same text as ANIMATION_STATE_GUARD and TAG_GUARD without being tied to either.
    static constexpr const char* ANI_NAME_GUARD = "Guard";
    static constexpr const char* ANI_NAME_CRITICAL = "TwoHandCriticalNormal";
    static constexpr const char* FALLING_ATTACK = "FallingAttack";
    static constexpr const char* FALLING_END_READY = "FallingEndReady";
    static constexpr const char* PUNCH_ANIMATION = "Punch";
    static constexpr const char* ANOTHER_ANIMATION_POSTFIX = "_Another";

    // The pad's buttons
    static constexpr const char* GAME_PAD_BUTTON_DOWN = "Down";
    // Left and Right are also the values of PRE_FIX_LEFT and PRE_FIX_RIGHT, and Down is an
    // animation state as well, so the bare string does not tell which group it came from.
    static constexpr const char* GAME_PAD_BUTTON_LEFT = "Left";
    static constexpr const char* GAME_PAD_BUTTON_RIGHT = "Right";
    static constexpr const char* GAME_PAD_BUTTON_UP = "Up";
    static constexpr const char* GAME_PAD_BUTTON_X = "X";
    static constexpr const char* GAME_PAD_BUTTON_Y = "Y";
    static constexpr const char* GAME_PAD_BUTTON_B = "B";
    static constexpr const char* GAME_PAD_BUTTON_A = "A";
    static constexpr const char* GAME_PAD_BUTTON_EVENT = "Event";
    static constexpr const char* GAME_PAD_BUTTON_QUICK_SLOT = "Quick";
    static constexpr const char* GAME_PAD_BUTTON_SPECIAL = "Special";

    // Item texts and talk mark-up
    static constexpr const char* ITEM_VALUE_TEXT_KEY_TYPE = "ItemType";
    static constexpr const char* ITEM_VALUE_TEXT_KEY_DESC = "ItemDesc";
    // Three literal characters, not an escape sequence: a text that contains the token has no real
    // line break until something replaces it. In a regular expression the brackets would need
    // escaping.
    static constexpr const char* STRING_TOKKEN_NEWLINE = "[n]";
    static constexpr const char* STRING_TOKKEN_BREAK = "[b]";

    // HUD positions
    static constexpr float PLAYER_HP_BAR_LEFT_TOP_X = 63;
    static constexpr float PLAYER_HP_BAR_LEFT_TOP_Y = -18;
    static constexpr float PLAYER_STAMINA_BAR_LEFT_TOP_X = 63;
    // 9 less than the HP bar's -18, while the MP bar at -45 is 18 less again. All three share x =
    // 63, so they line up on the left, and moving the block means editing each of them.
    static constexpr float PLAYER_STAMINA_BAR_LEFT_TOP_Y = -27;
    static constexpr float PLAYER_MP_BAR_LEFT_TOP_X = 63;
    static constexpr float PLAYER_MP_BAR_LEFT_TOP_Y = -45;
    static constexpr float PLAYER_GUAGE_BAR_OFFSET_X = 20;
    // Half of REFERENCED_WIDTH, 960 / 2 = 480, but written as a number, so it does not follow a
    // change of that width.
    static constexpr float ENEMY_GUAGE_BAR_OFFSET_X = 480;
    // Equal to PLAYER_HP_BAR_LEFT_TOP_Y, which puts the two at one height when they are measured
    // from the same origin.
    static constexpr float ENEMY_GUAGE_BAR_OFFSET_Y = -18;
    static constexpr float PLAYER_SECT_MARK_X = 15;
    static constexpr float PLAYER_SECT_MARK_Y = -15;

    // Screens, templates and their children
    static constexpr const char* UI_BUILT_IN_ROOT_NAME = "BuiltInUIRoot";
    static constexpr const char* UI_FADE_PANEL = "FadePanel";
    static constexpr const char* UI_DEBUG_GAME_EXIT = "DebugGameExit";
    static constexpr const char* UI_DEBUG_CHAR_STATUS_BUTTON = "DebugCharStatusButton";
    static constexpr const char* UI_DEBUG_PRINTER_TOGGLE = "DebugLogPrinterToggle";
    static constexpr const char* UI_DEBUG_SETTING_BUTTON = "DebugSettingButton";
    // The value is a path, with the group before the slash and the object after it. FindLastNamed
    // compares its argument with the whole name of one object and does not split at a slash, so it
    // does not walk such a path. The group is repeated in each constant down to
    // UI_IN_GAME_PERFECT_SHOCK_BUTTON, and renaming it means editing them all.
    static constexpr const char* UI_IN_GAME_STAT_UP_BUTTON = "StandAloneButtons/StatUpButton";
    static constexpr const char* UI_IN_GAME_STATUS_BUTTON = "StandAloneButtons/StatusButton";
    static constexpr const char* UI_IN_GAME_SETTING_BUTTON = "StandAloneButtons/SettingButton";
    static constexpr const char* UI_IN_GAME_RANKING_BUTTON = "StandAloneButtons/RankingButton";
    static constexpr const char* UI_IN_GAME_LOGIN_BUTTON = "StandAloneButtons/GoogleLoginButton";
    static constexpr const char* UI_IN_GAME_HELP_BUTTON = "StandAloneButtons/HelpButton";
    static constexpr const char* UI_IN_GAME_LIBRARY_BUTTON = "StandAloneButtons/LibraryButton";
    static constexpr const char* UI_IN_GAME_AD_BUTTON = "StandAloneButtons/ADButton";
    static constexpr const char* UI_IN_GAME_SHOP_BUTTON = "StandAloneButtons/ShopButton";
    static constexpr const char* UI_IN_GAME_BALL_LIFE_END_BUTTON = "StandAloneButtons/BallLifeOverButton";
    static constexpr const char* UI_IN_GAME_APPEARANCE_CHANGE_BUTTON = "StandAloneButtons/AppearanceChangeButton";
    static constexpr const char* UI_IN_GAME_PERFECT_SHOCK_BUTTON = "StandAloneButtons/PerfectShockButton";
    static constexpr const char* UI_IN_GAME_MAIN_CONTROL = "InGameBuiltIn/MainControlUI";
    static constexpr const char* UI_IN_GAME_SHOT_CONTROL = "InGameBuiltIn/ShotControlUI";
    static constexpr const char* UI_IN_GAME_ETC_UI_CONTROL = "InGameBuiltIn/EtcUI";
    static constexpr const char* UI_GAME_RENDER_TEXTURE = "GameRender";
    static constexpr const char* UI_GAMEPAD_BUTTONS_NAME = "GamePadButtons";
    static constexpr const char* UI_TAG_WAY_POINT = "WayPoint";
    static constexpr const char* UI_LEVEL_TEXT = "Level";
    static constexpr const char* UI_EXP_TEXT = "Exp";
    static constexpr const char* UI_GOLD_TEXT = "Gold";
    static constexpr const char* UI_WEIGHT_TEXT = "Weight";
    static constexpr const char* UI_HEALTH_TEXT = "Health";
    static constexpr const char* UI_ENDURANCE_TEXT = "Endurance";
    static constexpr const char* UI_COMMON_POPUP = "CommonPopup";
    static constexpr const char* UI_SETTING_POPUP = "SettingPopup";
    static constexpr const char* UI_DATA_SYNC_POPUP = "Settings/DataSyncMenu";
    static constexpr const char* UI_KEY_CONFIG_POPUP = "Settings/KeyConfigBase";
    static constexpr const char* UI_ITEM_LOOTING_POPUP = "ItemLootingPopup";
    static constexpr const char* UI_RANDOMIZE_ITEM_LOOTING_POPUP = "RandomizeItemPopup";
    // A bare name, whereas UI_STATUP_UP_POPUP_BASE is a path whose last part also differs; the two
    // are not interchangeable.
    static constexpr const char* UI_STATUP_UP_POPUP_MENU = "StatUpMenu";
    static constexpr const char* UI_STATUP_UP_POPUP_BASE = "CharStatus/StatUpMenuBase";
    static constexpr const char* UI_WAY_POINTS_BASE = "WayPoint/WayPointsBase";
    static constexpr const char* UI_SKILLS_INFO_BASE = "Skill/SkillsInfoBase";
    static constexpr const char* UI_SKILLS_TRAINER_BASE = "Skill/SkillTrainerBase";
    static constexpr const char* UI_MEMBER_HIRE_SHOP_MENU_BASE = "MemberHireShopMenuBase";
    static constexpr const char* UI_ENCHANT_MENU_BASE = "EnchantSystem/EnchantSystemBase";
    static constexpr const char* UI_CHAR_STATUS_BASE = "CharStatus/CharStatusBase";
    static constexpr const char* UI_CHAR_STATUS_INFO_VALUE_NAME = "StatusValueInfo";
    static constexpr const char* UI_CHAR_STATUS_INVENTORY_PANEL = "InventoryPanel";
    static constexpr const char* UI_INPUT_TEXT_CONTROL = "InputTextControl";
    static constexpr const char* UI_STROYBOX_BASE = "StoryBoxBase";
    static constexpr const char* UI_LIBRARY = "Library/Library";
    static constexpr const char* UI_LIBRARY_RECORD = "Library/LibraryRecordUI";
    static constexpr const char* UI_NOTICE_MESSAGE = "NoticeMessage";
    static constexpr const char* UI_GAMEPAD_STICK_NAME = "GamePadAnalogStick";
    static constexpr const char* UI_SECT_MARK = "SectMark";
    static constexpr const char* UI_SHOP_BASE = "Shop/ShopBase";
    static constexpr const char* UI_WORLD_RANKING = "Ranking/WorldRanking";
    static constexpr const char* UI_MY_SHOP_PANEL = "MyShopPanel";
    static constexpr const char* UI_NPC_SHOP_PANEL = "NpcShopPanel";
    static constexpr const char* UI_MY_ENCHANT_PANEL = "MyEnchantPanel";
    static constexpr const char* UI_BOTTOM_ENCHANT_PANEL = "BottomPanel";
    static constexpr const char* UI_IN_QUICK_SKILL_ICON = "QuickSkillIcon";
    static constexpr const char* UI_IN_GAME_LEFT_ICON = "LeftHandIcon";
    static constexpr const char* UI_SELECT_CONTROLS = "UISelectControls";
    static constexpr const char* UI_STR_TEXT = "Str";
    static constexpr const char* UI_DEX_TEXT = "Dex";
    static constexpr const char* UI_INT_TEXT = "Int";
    static constexpr const char* UI_BLF_TEXT = "Blf";
    static constexpr const char* UI_STAT_BEFORE_VALUE_TEXT = "StatBeforeValueText";
    static constexpr const char* UI_STAT_AFTER_VALUE_TEXT = "StatAfterValueText";
    static constexpr const char* UI_REMAIN_STAT_VALUE_TEXT = "RemainStatValue";
    static constexpr const char* UI_STAT_CONTROL_VALUE_TEXT = "StatControlMenuText";
    // The capitals are part of the text: an exact comparison with "Male" fails.
    static constexpr const char* UI_MALE_TEXT = "MALE";
    static constexpr const char* UI_FEMALE_TEXT = "FEMALE";

    // Preference keys
    static constexpr const char* SAVE_KEYWORD_SETTING_EQUIPMENT_TYPE = "Setting_EquipmentType";
    // A key is the only link to the value stored under it. Once its text changes, a value saved
    // under the former text is no longer found and the setting looks as if it had never been
    // saved.
    static constexpr const char* SAVE_KEYWORD_SETTING_LANGUAGE_CODE = "Setting_LanguageCode";
    static constexpr const char* SAVE_KEYWORD_SETTING_TIME_UI = "Setting_TimeUI";
    static constexpr const char* SAVE_KEYWORD_SETTING_BGM = "Setting_BGM";
    static constexpr const char* SAVE_KEYWORD_SETTING_SOUND_FX = "Setting_SoundFX";
    static constexpr const char* SAVE_KEYWORD_SETTING_RESOLUTION = "Setting_Resolution";
    static constexpr const char* SAVE_KEYWORD_SETTING_SCREEN_MODE = "Setting_ScreenMode";
    static constexpr const char* SAVE_KEYWORD_NOT_SET_LAST_WAY_POINT = "NotSetLastWayPoint";
    static constexpr const char* SAVE_KEYWORD_HAIR_STYLE = "HairStyle";
    static constexpr const char* SAVE_KEYWORD_AD_LAST_SAVE_TIME_ = "AD_Reset_Remain_Time_";
    static constexpr const char* SAVE_KEYWORD_MAP_POINT = "Map_Point";
    // Name, level and experience share the prefix Player_, but Gender and HairStyle do not, so a
    // search by prefix does not find all of a character's keys.
    static constexpr const char* SAVE_KEYWORD_NAME = "Player_Name";
    static constexpr const char* SAVE_KEYWORD_LEVEL = "Player_Level";
    static constexpr const char* SAVE_KEYWORD_EXP = "Player_Exp";
    static constexpr const char* SAVE_KEYWORD_GENDER = "Gender";

    // Colours
    static constexpr Color COLOR_LIGHT_YELLOW{1, 1, 0.8F, 1};
    // White at half opacity rather than a true grey: the shade comes from what lies behind it.
    // With ordinary alpha blending it gives 0.5 over black but stays 1 over white.
    static constexpr Color COLOR_HALF_ALPHA_GRAY{1, 1, 1, 0.5F};
    static constexpr Color COLOR_SPRITE_ENCHANT_DARK{0.15F, 0.15F, 0.15F, 1};
    static constexpr Color COLOR_SPRITE_ENCHANT_BLACK_FLAME{0.55F, 0.5F, 0.5F, 1};
    static constexpr Color COLOR_SPRITE_ENCHANT_FLAME{0.7F, 0.3F, 0.2F, 1};
    // NONE, WIND and HOLY_WIND are the same opaque white, so these enchantments cannot be told
    // apart by their sprite colour, nor an enchantment recognised by comparing with NONE.
    static constexpr Color COLOR_SPRITE_ENCHANT_NONE{1, 1, 1, 1};
    static constexpr Color COLOR_SPRITE_ENCHANT_WIND{1, 1, 1, 1};
    static constexpr Color COLOR_SPRITE_ENCHANT_HOLY_WIND{1, 1, 1, 1};
    static constexpr Color COLOR_SPRITE_ENCHANT_HEAVEN{1, 1, 0.8F, 1};
    // Alpha is part of the effect in this group and runs from 0.05 for SLASH to 1 for FLAME, so
    // replacing only red, green and blue does not turn one colour into another.
    static constexpr Color COLOR_ENCHANT_RED{1, 0, 0, 0.3F};
    static constexpr Color COLOR_ENCHANT_DARK{0.05F, 0, 0, 0.3F};
    static constexpr Color COLOR_ENCHANT_BLACK_FLAME{0.01F, 0, 0, 0.25F};
    static constexpr Color COLOR_ENCHANT_FLAME{0.7F, 0.2F, 0.2F, 1};
    static constexpr Color COLOR_ENCHANT_NONE{1, 1, 1, 1};
    // Black at 5 percent opacity: with ordinary alpha blending a white pixel drops only from 1 to
    // 0.95.
    static constexpr Color COLOR_ENCHANT_SLASH{0, 0, 0, 0.05F};
    static constexpr Color COLOR_ENCHANT_WIND{1, 1, 0.8F, 1};
    static constexpr Color COLOR_ENCHANT_HOLY_WIND{1, 1, 0.7F, 1};
    static constexpr Color COLOR_ENCHANT_HEAVEN{1, 1, 0.3F, 1};
    static constexpr Color COLOR_HAIR_COLOR_REAL_BLACK{0, 0, 0, 1};
    static constexpr Color COLOR_HAIR_COLOR_DAKR_BLACK{0.1F, 0.1F, 0.1F, 1};
    static constexpr Color COLOR_HAIR_COLOR_BLACK{0.3F, 0.3F, 0.3F, 1};
    static constexpr Color COLOR_HAIR_COLOR_GRAY{0.5F, 0.5F, 0.5F, 1};
    static constexpr Color COLOR_HAIR_COLOR_WHTE{0.9F, 0.9F, 0.9F, 1};
    static constexpr Color COLOR_SKIN_COLOR_WHITE{1, 1, 1, 1};
    static constexpr Color COLOR_SKIN_COLOR_YELLOW{1, 1, 0.5F, 1};
    static constexpr Color COLOR_SKIN_COLOR_DARK{0.5F, 0.5F, 0.5F, 1};
    // Has the same components as COLOR_HAIR_COLOR_BLACK, just as the dark skin equals the grey
    // hair, so a stored colour alone does not say whether it belongs to hair or skin.
    static constexpr Color COLOR_SKIN_COLOR_BLACK{0.3F, 0.3F, 0.3F, 1};
    static constexpr Color COLOR_SLOT_COSOR_SELECT{1, 1, 1, 1};
    static constexpr Color COLOR_SLOT_SELECT{1, 1, 0, 1};
    static constexpr Color COLOR_SLOT_NONE_SELECT{0.5F, 0.5F, 0.5F, 1};
    // Byte values scaled to the range 0 to 1: 190 / 255 is about 0.745, here for both blue and
    // alpha. The .0F matters, since the integer division 190 / 255 would give 0 and make the
    // colour fully transparent.
    static constexpr Color COLOR_UI_SELECT{1, 1, 190.0F / 255, 190.0F / 255};
    static constexpr Color COLOR_UI_DEFAULT{1, 1, 1, 190.0F / 255};
    // Differs from COLOR_UI_DEFAULT in alpha alone, about 0.47 against 0.745; the dimming comes
    // from the background showing through.
    static constexpr Color COLOR_UI_DARK{1, 1, 1, 120.0F / 255};
    static constexpr Color COLOR_HP_BAR{0.8F, 0.3F, 0.3F, 1};
    // Equal to COLOR_HP_BAR but independent of it, so recolouring that one leaves the enemies' bar
    // as it was.
    static constexpr Color COLOR_ENEMY_HP_BAR{0.8F, 0.3F, 0.3F, 1};
    static constexpr Color COLOR_STAMINA_BAR{0.5F, 0.8F, 0.5F, 1};
    static constexpr Color COLOR_MP_BAR{0.5F, 0.5F, 0.8F, 1};
    static constexpr Color COLOR_SKILL_QUICK_SET{1, 235.0F / 255, 4.0F / 255, 1};

    // Both are absent for the index -1.
    static AssetRef<Sprite> ItemIndexToIconSprite(int aItemIndex, ItemBase::eITEM_TYPE aItemType);
    // The skill type has no influence on the result; the index alone picks the image.
    static AssetRef<Sprite> SkillIndexToIconSprite(int aSkillIndex, eSKILL_TYPE aSkillType);

    // Column 2 in row 0 gives "Slot_2_0". The order of the arguments matters, because (0, 2) names
    // a different slot.
    static std::string GetSlotName(int aX, int aY);
    // The lines that aCount cells fill at aMaxX to a line; at least one.
    static int GetListLineSize(int aCount, int aMaxX);
    // Puts a literal plus before the number and appends aStringKey unchanged, with no lookup and
    // no space: 5 and "Str" give "+5Str".
    static std::string GetAddText(int aAddValue, std::string_view aStringKey);

    // True too for an absent object and for a root.
    static bool IsLastSibling(Ref<Entity> aTransform);
    // Returns a single component, the first in the world's order whose type is, or derives from,
    // the named class, or nothing when none matches. It walks through the components one by one,
    // so its cost grows with the world.
    static Ref<Component> FindObjectsOfTypeByName(std::string_view aClassName);

    // The name is settled before the type: if the last object of that name has no T, the result is
    // absent, even where an earlier object of the same name has one. The parent itself can match
    // too, but only after everything below it has failed.
    template <class T>
    static Ref<T> GetFindChildComponent(Entity& aParent, std::string_view aName)
    {
        return GetPart<T>(FindLastNamed(aParent, aName));
    }

    // Members are ordered by unsigned magnitude, so a negative one is the last.
    template <class E>
    static E GetMaxValue()
    {
        // The branch is chosen at compile time, so EnumMembers is not instantiated for a type that
        // is no enumeration. Such a call still compiles and is reported by Fail when it runs.
        if constexpr (std::is_enum_v<E>) {
            return static_cast<E>(GetLastValue(EnumMembers<E>()));
        } else {
            Fail("Invalid cast: GetMaxValue needs an enumeration");
        }
    }

    // Replaces the original's siblings with aSize copies of it, and switches the original off.
    template <class T>
    static std::vector<Ref<T>> CreateGameObject(Entity& aOriginalObj, int aSize)
    {
        std::vector<Ref<T>> lParts;
        for (const Ref<Entity>& lCopy : ReplaceSiblingsWithCopies(aOriginalObj, aSize)) {
            // One entry is added per copy, so entry i belongs to copy i, and a copy without a T
            // leaves an absent entry rather than shifting the rest. An original without a parent
            // yields an empty list.
            lParts.push_back(GetPart<T>(lCopy));
        }
        return lParts;
    }

    // Shows exactly aSize of the T below the parent, copying the first where there are too few.
    template <class T>
    static std::vector<Ref<T>> ResizeChildren(Entity& aParent, int aSize)
    {
        std::vector<Ref<T>> lParts = aParent.GetComponentsBelow<T>(Search::All);
        // A T on the parent itself would otherwise count as a child: it could become the one that
        // is copied, or switch off the parent and everything in it.
        std::erase_if(lParts, [&](const Ref<T>& aPart) { return &aPart->GetEntity() == &aParent; });
        // With no T to copy from the loop is skipped and the result stays empty. The signed
        // std::ssize keeps a negative aSize harmless, where an unsigned size would turn it into a
        // huge target. 2 parts and aSize 5 make three copies.
        while (!lParts.empty() && std::ssize(lParts) < aSize) {
            // The copy goes directly under aParent, even if the first T sits deeper in the tree.
            lParts.push_back(GetPart<T>(lParts.front()->GetEntity().Clone(aParent)));
        }
        for (int i = 0; i < std::ssize(lParts); ++i) {
            // Sets both states, so entries hidden by an earlier, smaller call come back. With 6
            // parts and aSize 4, entries 0 to 3 are on and 4 and 5 off.
            lParts[i]->GetEntity().SetActive(i < aSize);
        }
        // Hidden entries stay in the list, so it can be longer than aSize; a caller that fills the
        // parts must stop at aSize itself.
        return lParts;
    }

private:
    // Takes plain member data instead of a type parameter, so one compiled function serves
    // GetMaxValue for all enumerations.
    static int GetLastValue(const std::vector<EnumMember>& aMembers);
    static std::vector<Ref<Entity>> ReplaceSiblingsWithCopies(Entity& aOriginal, int aCount);
};

} // namespace tumble
