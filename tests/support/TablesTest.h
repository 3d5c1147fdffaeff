#pragma once

#include "GameTypes.h"
#include "core/CommonGameEngine.h"
#include "platform/content/Resources.h"
#include "save/PlayerDataManager.h"
#include "support/WorldTest.h"

#include <map>

namespace tumble {

// A test with the game's tables loaded and the default settings, but no scene.
class TablesTest : public WorldTest {
protected:
    TablesTest()
    {
        RegisterGameTypes();
        LoadTables();
    }
    ~TablesTest() override
    {
        for (const auto& [lFile, lText] : m_ReplacedTables) {
            Resources::AddFile(lFile, lText);
        }
    }

    static PlayerDataManager& Slots() { return PlayerDataManager::Instance(); }

    // As if the program were started again on the same data folder.
    void RestartGame()
    {
        Restart();
        LoadTables();
    }

    // Until the end of the test.
    void ReplaceTable(const std::string& aName, const std::string& aText)
    {
        const std::string lFile = "DataTable/CSV/" + aName + ".csv";
        m_ReplacedTables.try_emplace(lFile, Resources::ReadFile(lFile).value());
        Resources::AddFile(lFile, aText);
    }

private:
    static void LoadTables()
    {
        CommonGameEngine::Instance().LoadDataTable();
        Slots().LoadDefaultSettings();
    }

    std::map<std::string, std::string> m_ReplacedTables;
};

} // namespace tumble
