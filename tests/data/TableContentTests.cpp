/*
 * Checks the shipped tables against one another and against the art, sounds, templates and source
 * code that refer to them. Names are gathered from table rows, from enum members and by running
 * regular expressions over sources and YAML files, and each is then looked up through the game's
 * own managers. The helpers report a miss without stopping, so one run can list many broken
 * entries. A failure here usually means that a table, an asset or a name in the code changed
 * without its counterpart.
 */
#include "combat/skills/SkillExecutor.h"
#include "core/GlobalStatic.h"
#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "core/resources/ObjectPooler.h"
#include "data/CSVReader.h"
#include "data/ConstStringsManager.h"
#include "data/items/ItemDataList.h"
#include "data/items/RandomizeItemManager.h"
#include "data/items/ShopMenu.h"
#include "data/people/CharacterCreateData.h"
#include "data/people/NpcPlayerDataList.h"
#include "data/results/ResultStringManager.h"
#include "data/skills/SkillData.h"
#include "platform/audio/SoundClip.h"
#include "platform/base/Strings.h"
#include "platform/content/Template.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/storage/Files.h"
#include "platform/text/Fonts.h"
#include "services/WorldRanking.h"
#include "support/TablesTest.h"

#include <filesystem>
#include <regex>
#include <set>

namespace tumble {

// The shipped tables, read through the game's own readers, against each other, the art, the sounds and the code.
namespace {

using Names = std::set<std::string>;

// What the first group of the pattern matches, anywhere in the text.
void Collect(Names& aFound, const std::string& aText, const std::regex& aPattern)
{
    // The iterator keeps pointing into the text and the pattern, so both have to outlive the loop.
    // A default iterator marks the end.
    for (std::sregex_iterator lMatch(aText.begin(), aText.end(), aPattern); lMatch != std::sregex_iterator();
         ++lMatch) {
        aFound.insert(lMatch->str(1));
    }
}

// Gathers what the first group of the pattern matches in every file of the source folder, leaving
// out the platform layer. The result is a set, so a name used in many places is checked once.
Names FindInSources(const char* aPattern)
{
    namespace fs = std::filesystem;
    const std::regex lPattern(aPattern);
    Names lFound;
    for (const fs::directory_entry& lFile : fs::recursive_directory_iterator(TUMBLEBORN_TESTS_DIR "/../src")) {
        if (lFile.is_regular_file() && !Contains(lFile.path().string(), "/src/platform/")) {
            Collect(lFound, Files::Read(lFile.path()).value(), lPattern);
        }
    }
    // A pattern that stops matching, say after a function is renamed, would otherwise leave its
    // test with nothing to check and let it pass.
    EXPECT_FALSE(lFound.empty()) << aPattern;
    return lFound;
}

Names GetPlaces(const std::string& aFormat)
{
    // Takes the brace and the digit only, so {0} and {0:00} count as the same place. As a set the
    // result ignores order and repeats, since the two languages may arrange their places
    // differently.
    static const std::regex sPlace(R"((\{\d))");
    Names lPlaces;
    Collect(lPlaces, aFormat, sPlace);
    return lPlaces;
}

class TableContent : public TablesTest {
protected:
    // Serves both as a lookup and as a check, because asking for an unknown index already fails
    // the test. The reference it returns relies on the item list keeping the found item alive.
    static const ItemBase& Item(int aIndex)
    {
        static const ItemBase sBlank;
        const std::shared_ptr<ItemBase> lItem = ItemDataList::Instance().IndexToItem(aIndex);
        EXPECT_EQ(lItem->m_nIndex, aIndex) << "no such item";
        // A miss yields a new blank item that dies with lItem, so the static blank is returned in
        // its place to keep the reference valid.
        return lItem->m_nIndex == aIndex ? *lItem : sBlank;
    }

    // Entries below 0 ask for no item.
    static void ExpectWearable(const EquipmentNumbers& aEquipment)
    {
        for (std::size_t i = 0; i < aEquipment.size(); ++i) {
            // The position in the array is the slot: entry i has to fit the slot type with the
            // value i.
            EXPECT_TRUE(aEquipment[i] < 0 || Item(aEquipment[i]).FitsSlot(static_cast<eEQUIPMENT_SLOT_TYPE>(i)))
                << aEquipment[i];
        }
    }

    static void ExpectText(std::string_view aKey)
    {
        EXPECT_TRUE(ConstStringsManager::Instance().HasKey(aKey)) << "no constant string '" << aKey << "'";
    }

    template <class E>
    static void ExpectTextPerMember()
    {
        for (const EnumMember& lMember : EnumMembers<E>()) {
            // MAX and DISABLE are exempt. Every other member's name has to be a key of the
            // constant strings.
            if (lMember.name != "MAX" && lMember.name != "DISABLE") {
                ExpectText(lMember.name);
            }
        }
    }
};

TEST_F(TableContent, NoKeyOrIndexStandsTwice)
{
    // The first entry spells out std::pair so that the type of the list can be deduced for the
    // others.
    for (const auto& [lTable, lColumn] : {std::pair("ConstStrings", "Key"),
                                          {"ItemDataList", "ItemIndex"},
                                          {"SkillDataBase", "SkillIndex"},
                                          {"NpcPlayerDataList", "Namekey"},
                                          {"ResultStringsData", "ResultType"},
                                          {"PooledPrefabList", "NameTag"}}) {
        Names lSeen;
        for (const CsvRow& lRow : CSVReader::Read(std::string("DataTable/CSV/") + lTable)) {
            // Compared in upper case, so two keys that differ only in case count as a repeat, in
            // every one of these tables. The raw text is used because some of the columns hold
            // numbers and others names.
            EXPECT_TRUE(lSeen.insert(ToUpper(lRow.GetRawText(lColumn))).second)
                << lTable << ": " << lRow.GetRawText(lColumn);
        }
    }
}

// This covers the talk scripts too.
TEST_F(TableContent, EveryTextIsInBothLanguagesAndInTheFont)
{
    for (const std::string& lFile : Resources::ListFiles(".csv")) {
        const std::string lText = Resources::ReadFile(lFile).value();
        // Goes by code points and not bytes, since one Korean letter takes several bytes in UTF-8.
        // Only the line feed is excused, so any other control character has to be in the font as
        // well.
        for (const char32_t lCode : DecodeUtf8(lText)) {
            EXPECT_TRUE(lCode == '\n' || Fonts::Has(lCode)) << lFile << ": " << EncodeUtf8({&lCode, 1});
        }
        // Splits the heading at plain commas, so the column names themselves must not contain any.
        // The file also needs a line break after its heading, where the extra column goes in.
        const std::vector<std::string> lColumns = Split(lText.substr(0, lText.find('\n')), ",");
        // One more column catches the rest of a cell whose comma was not quoted.
        for (const CsvRow& lRow : CSVReader::Parse(std::string(lText).insert(lText.find('\n'), ",Overflow"), lFile)) {
            SCOPED_TRACE(lFile + ": " + lRow.GetRawText(lColumns.front()));
            // Each row has to reach its last column and end there. With the heading A,B a row
            // 1,x,y would fill Overflow with y.
            EXPECT_TRUE(lRow.Has(lColumns.back()) && !lRow.Has("Overflow"));
            for (const std::string& lColumn : lColumns) {
                if (lColumn.starts_with("KOR")) {
                    // Cutting off KOR leaves the suffix that both languages share: KOR_Desc gives
                    // _Desc, which stands for KOR_Desc and ENG_Desc.
                    const auto [lKorean, lEnglish] = lRow.GetLocalText(lColumn.substr(3));
                    // A text is there in both languages or in neither, and neither is allowed only
                    // in rows that have a TalkIndex.
                    EXPECT_EQ(lKorean.empty(), lEnglish.empty()) << lColumn;
                    EXPECT_TRUE(!lKorean.empty() || lRow.Has("TalkIndex")) << lColumn;
                    // A place missing from one language would silently drop a value from the shown
                    // text, or leave one unfilled.
                    EXPECT_EQ(GetPlaces(lKorean), GetPlaces(lEnglish)) << lColumn;
                }
            }
        }
    }
}

TEST_F(TableContent, EveryKeyThatCodeAndTemplatesAskForHasAText)
{
    // Finds only keys written as a literal straight in the call. The raw string needs the
    // delimiter re because the pattern itself contains a bracket followed by a quote.
    Names lKeys = FindInSources(R"re(ConstString\("([^"]+)"\))re");
    // Matches the fields m_strStringKey, m_strOnceMsgKey and m_strOnceMsgNameKey with or without a
    // quote before the value. The key has to end in a word character, which leaves trailing spaces
    // out.
    const std::regex lTemplateKey(R"re(m_str(?:String|OnceMsg|OnceMsgName)Key: *"?([\w ]*\w))re");
    for (const std::string& lFile : Resources::ListFiles(".yaml")) {
        Collect(lKeys, Resources::ReadFile(lFile).value(), lTemplateKey);
    }
    // Numbered keys are spelled out here, as the search above sees only whole literals:
    // WiseSaying_0 to WiseSaying_9, Help_00 to Help_04 and so on. A count has to grow along with
    // its family of texts.
    for (const auto& [lFormat, lCount] :
         {std::pair("WiseSaying_{0}", 10), {"Help_{0:00}", 5}, {"PassingTime{0}", 4}, {"Library_PassingTime{0}", 4}}) {
        for (int i = 0; i < lCount; ++i) {
            lKeys.insert(Format(lFormat, i));
        }
    }
    std::ranges::for_each(lKeys, ExpectText);
    ExpectTextPerMember<eGENDER>();
    ExpectTextPerMember<eAI_TYPE>();
    ExpectTextPerMember<eSKILL_TYPE>();
    ExpectTextPerMember<eWORLD_LOCAL>();
    ExpectTextPerMember<eRANKING_TYPE>();
    ExpectTextPerMember<eSERVICE_LOCATIONS>();
    ExpectTextPerMember<eTIME_UI>();
    ExpectTextPerMember<eSTART_WHEN_EQUIPMENT_TYPE>();
}

TEST_F(TableContent, EveryItemHasItsIconAndItsPieces)
{
    // The endings of the sprites that each kind of armour is drawn with, added to the path of the
    // item.
    const std::map<eITEM_TYPE, std::vector<const char*>> lPieces{
        {eITEM_TYPE::HEAD_ARMOR, {""}},
        {eITEM_TYPE::UPPER_BODY_ARMOR, {"", "_L_Arm", "_R_Arm"}},
        {eITEM_TYPE::LOWER_BODY_ARMOR, {"_L_Tight", "_R_Tight", "_L_Legs", "_R_Legs"}},
        {eITEM_TYPE::GUNTLET_ARMOR, {"_L_Gauntlet", "_R_Gauntlet"}},
        {eITEM_TYPE::BOOTS_ARMOR, {"_L_Boots", "_R_Boots"}},
    };
    std::set<eWEAPON_TYPE> lWeaponKinds;
    for (const std::shared_ptr<ItemBase>& lItem : ItemDataList::Instance().GetItemData()) {
        // Item 525 leads to e0525/e0525, and for body armour also to e0525/e0525_L_Arm and its
        // like.
        const std::string lPath = Format("Game/Objects/Equipment/Images/e{0:0000}/e{0:0000}", lItem->m_nIndex);
        EXPECT_TRUE(lItem->m_ItemIcon) << "no icon for item " << lItem->m_nIndex;
        EXPECT_TRUE(lItem->m_eItemType != eITEM_TYPE::HAND || Resources::Load<SpriteSheet>(lPath)) << lPath;
        if (lItem->IsArmor()) {
            // A kind of armour without an entry in the map makes at() throw, so a new kind cannot
            // slip through unchecked.
            for (const char* lPiece : lPieces.at(lItem->m_eItemType)) {
                EXPECT_TRUE(Resources::Load<Sprite>(lPath + lPiece)) << lPath << lPiece;
            }
        }
        lWeaponKinds.insert(lItem->m_eWeaponType);
    }
    // Equal sizes mean that every weapon type is used by at least one item.
    EXPECT_EQ(lWeaponKinds.size(), EnumMembers<eWEAPON_TYPE>().size());
}

TEST_F(TableContent, EveryItemThatIsNamedExists)
{
    // Item does the checking, so its result can be dropped.
    for (const int lIndex : {0, 4, 5, 6, 100, 200, 300, 1000, 5000, 10000, 10001}) {
        Item(lIndex);
    }
    for (const int lHead : {500, 525, 550, 565, 575, 580}) {
        // A suit is five items in a row: 525 stands for the head piece, and 526 to 529 for the
        // body, legs, gauntlets and boots. The entries of -1 skip both hands and the ring.
        ExpectWearable({lHead, -1, -1, lHead + 1, lHead + 2, lHead + 3, -1, lHead + 4});
    }
    EXPECT_FALSE(ShopMenu::Instance().GetShopMenuIndex(0).empty());
    for (const ShopMenuIndex& lRow : ShopMenu::Instance().m_ListItemDataBase) {
        EXPECT_GT(Item(lRow.m_nItemIndex).m_nPrice, 0);
    }
    float lChance = 0;
    for (const ItemRandomizeData& lPrize : RandomizeItemManager::Instance().mListItemRandomizeData) {
        // The looting value is an item index only for prizes of the type ITEM, so the others are
        // not looked up.
        if (lPrize.mRandomizeLootingType == eRANDOMIZE_LOOTING_TYPE::ITEM) {
            Item(lPrize.mLootingValue);
        }
        // Adds up the ratios of list 0 alone. The draw gives what is left to the last row, so a
        // sum below 100 would quietly make that prize more likely than its ratio says.
        lChance += lPrize.mRandomizeItemListIndex == 0 ? lPrize.mRatio : 0;
    }
    EXPECT_FLOAT_EQ(lChance, 100);
}

TEST_F(TableContent, EveryClassStandsInItsPlaceAndCanThrow)
{
    const std::vector<CharacterCreateData> lClasses = ReadCharacterCreateTable();
    // Fatal on purpose: with more rows than classes, the cast of i below would run past the last
    // class.
    ASSERT_EQ(lClasses.size(), static_cast<std::size_t>(eCLASS::MAX));
    for (std::size_t i = 0; i < lClasses.size(); ++i) {
        const CharacterCreateData& lClass = lClasses[i];
        // The row number has to equal the value of the class, so rows must not be reordered or
        // left out.
        EXPECT_EQ(lClass.m_eClass, static_cast<eCLASS>(i));
        ExpectWearable(lClass.m_nEquipments);
        std::ranges::for_each(lClass.mHavingitemIndex, Item);
        // An unknown index gives null, so every class needs a real first skill.
        EXPECT_TRUE(SkillData::Instance().IndexToSkill(lClass.m_nFirstSkillIndex));
        const ItemBase& lWeapon =
            Item(lClass.m_nEquipments[static_cast<std::size_t>(eEQUIPMENT_SLOT_TYPE::RIGHT_HAND)]);
        // The starting attributes have to meet the demands of the weapon in the right hand, or a
        // new character could not use it.
        EXPECT_TRUE(CommonGameEngine::GetEquipCondition(
            lWeapon, {lClass.m_nStrength, lClass.m_nDexterity, lClass.m_nIntelligence, lClass.m_nBelief}))
            << EnumName(lClass.m_eClass);
    }
}

TEST_F(TableContent, EveryPersonHasATitleAndEveryFameSomebodyToBeRebornAs)
{
    const NpcPlayerDataList& lPeople = NpcPlayerDataList::Instance();
    for (const NpcPlayerData& lPerson : lPeople.GetObjectData()) {
        SCOPED_TRACE(lPerson.m_strNameKey);
        ExpectText(lPerson.mTitleNameKey);
        ExpectWearable(lPerson.m_nArrayEquipments);
        EXPECT_GE(lPerson.mFame, 0);
        // std::ssize is signed, so a negative style compares as less than the size and passes.
        // With an unsigned size it would turn into a huge number.
        EXPECT_LT(lPerson.m_nHairStyle, std::ssize(GraphicsUtility::Instance().GetHairSprites()));
        EXPECT_LT(lPerson.m_nBreadStyle, std::ssize(GraphicsUtility::Instance().GetBreadSprites()));
    }
    EXPECT_TRUE(lPeople.NameKeyToNPCData("").m_bIsBoss) << "the red knight";

    const ResultStringManager& lResults = ResultStringManager::Instance();
    // Besides the order itself, the loop below depends on this: it takes the last row as the
    // highest fame.
    EXPECT_TRUE(std::ranges::is_sorted(lResults.mListFameStringData, {}, &FameStringData::mFame));
    EXPECT_TRUE(std::ranges::is_sorted(lResults.mListMoralStringData, {}, &MoralStringData::mMoral));
    for (LibraryData lRecord; lRecord.mResultFame <= lResults.mListFameStringData.back().mFame; ++lRecord.mResultFame) {
        // A miss gives a default person instead of an error, and the ending _Reborn tells a real
        // one from it. Every single fame up to the top is tried, so the check is fatal and reports
        // just the first gap.
        ASSERT_TRUE(lPeople.NameKeyToNPCData(lRecord.GetSpawnObjectString()).m_strNameKey.ends_with("_Reborn"))
            << lRecord.mResultFame;
    }
    // One row for each kind of result, no more and no fewer.
    EXPECT_EQ(lResults.mListResultStringData.size(), EnumMembers<eBALL_RESULT_TYPE>().size());
    for (const ResultStringData& lResult : lResults.mListResultStringData) {
        ExpectText(lResult.mResultStringKey);
    }
}

TEST_F(TableContent, EverySkillAndEveryTagInTheCodeHasItsPool)
{
    // Has to come first, as the dictionary read at the end is filled from the prefabs.
    ObjectPooler::Instance().SetPrefabs();
    // Other arguments may stand before the tag, but the match never crosses a semicolon. The comma
    // or bracket required after the tag leaves out literals that are joined to something else.
    Names lTags = FindInSources(R"re(Spwan(?:Particle|FromPool)\([^;"]*"(\w+)"[,)])re");
    for (const std::shared_ptr<SkillBase>& lSkill : SkillData::Instance().GetSkillData()) {
        EXPECT_TRUE(lSkill->m_SkillIcon) << "no icon for skill " << lSkill->m_nIndex;
        // The table names the method to run as text, so a typing error there would otherwise show
        // only when the skill is used.
        EXPECT_TRUE(TypeOf<SkillExecutor>().FindMethod(lSkill->m_FuncName)) << lSkill->m_FuncName;
        // Counter is the one function whose skills need no pool. For the others, skill 12 needs
        // the tag skl0012.
        if (lSkill->m_FuncName != "Counter") {
            lTags.insert(Format("skl{0:0000}", lSkill->m_nIndex));
        }
    }
    for (const EnumMember& lEnchant : EnumMembers<eENCHANT_TYPE>()) {
        if (lEnchant.name != "NONE" && lEnchant.name != "MAX") {
            lTags.insert(Format("EnchantType_{0}", lEnchant.name));
        }
    }
    // Tags that the other sources do not supply are listed by hand.
    lTags.insert({"e0200", "MiniInfoText", "MiniCaptionInfoText", "SpellsCastingEffect", "MiracleCastingEffect",
                  "CurseCastingEffect"});
    for (const std::string& lTag : lTags) {
        // Pools are filed under upper case, so the tags are converted before the lookup. A pool
        // that exists but holds nothing fails too.
        EXPECT_FALSE(ObjectPooler::Instance().m_PoolDictionary[ToUpper(lTag)].empty()) << "no pool '" << lTag << "'";
    }
}

TEST_F(TableContent, EveryResourceThatTheCodeNamesExists)
{
    // Whole paths only: one that ends in a slash or an underscore is completed at run time.
    for (const std::string& lPath : FindInSources(R"re("((?:Game|etc)/[\w/]*[A-Za-z0-9])"(?!\s*\+))re")) {
        // The path does not tell what kind of resource it names, so finding it as any one of the
        // four kinds is enough.
        EXPECT_TRUE(Resources::Load<SpriteSheet>(lPath) || Resources::Load<Template>(lPath) ||
                    Resources::Load<Material>(lPath) || Resources::Load<SoundClip>(lPath))
            << lPath;
    }
    for (int i = 0; i < FxManager::kClipCount; ++i) {
        const std::string lPath = FxManager::GetClipPath(static_cast<eFX_SOUND_CLIP>(i));
        EXPECT_TRUE(Resources::Load<SoundClip>(lPath)) << lPath;
    }
    // Those that are completed at run time from the name of an enchantment or a language.
    for (const EnumMember& lEnchant : EnumMembers<eENCHANT_TYPE>()) {
        // FLAME becomes etc/Texture/Swoosh_flame. Unlike the pools above, NONE needs its texture
        // as well, and only MAX is excused.
        const std::string lPath = "etc/Texture/Swoosh_" + ToLower(lEnchant.name);
        EXPECT_TRUE(lEnchant.name == "MAX" || Resources::Load<Texture>(lPath)) << lPath;
    }
    for (const EnumMember& lLanguage : EnumMembers<eSERVICE_LOCATIONS>()) {
        const std::string lPath = "Game/Gui/UIParts/Title_" + ToLower(lLanguage.name);
        EXPECT_TRUE(lLanguage.name == "MAX" || Resources::Load<Sprite>(lPath)) << lPath;
    }

    CommonGameEngine::Instance().LoadData();
    GraphicsUtility& lGraphics = GraphicsUtility::Instance();
    // A sprite that is missing can stand in these lists as a null entry, which a check of the size
    // alone would not notice.
    EXPECT_EQ(std::ranges::count(lGraphics.GetBaseUISprites(), nullptr), 0);
    EXPECT_EQ(std::ranges::count(lGraphics.GetEnchantSprites(), nullptr), 0);
    EXPECT_GE(lGraphics.GetHairSprites().size(), 8U);
    EXPECT_EQ(lGraphics.GetObjectSprites(eMULTI_OBJECT_SPRITES::DOG).size(), 11U);
    EXPECT_EQ(lGraphics.GetObjectSprites(eMULTI_OBJECT_SPRITES::WOLF).size(), 11U);
}

} // namespace

} // namespace tumble
