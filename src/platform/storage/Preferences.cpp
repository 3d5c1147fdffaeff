#include "platform/storage/Preferences.h"

#include "platform/base/Log.h"
#include "platform/objects/World.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

#include <map>

namespace tumble {
namespace {

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)";

// The values in memory, written out together when a frame has changed any.
class PreferenceStore : public System {
public:
    PreferenceStore()
    {
        Guarded("reading the preferences", [this] { Read(); });
    }
    ~PreferenceStore() override { Save(); }

    template <class T>
    T Get(const std::string& aKey, T aDefault) const
    {
        const auto lFound = m_Values.find(aKey);
        const T* lValue = lFound == m_Values.end() ? nullptr : std::get_if<T>(&lFound->second);
        return lValue ? *lValue : aDefault;
    }
    bool Has(const std::string& aKey) const { return m_Values.contains(aKey); }
    std::map<std::string, Database::Value>& Change()
    {
        m_bChanged = true;
        return m_Values;
    }
    void Save()
    {
        if (std::exchange(m_bChanged, false)) {
            Guarded("writing the preferences", [this] { Write(); });
        }
    }

private:
    void RunPhase(Phase aPhase) override
    {
        if (aPhase == Phase::FrameEnd) {
            Save();
        }
    }

    void Read()
    {
        try {
            Database lFile(m_strPath);
            lFile.Run(kCreateTable);
            for (const Database::Row& lRow :
                 lFile.Run("SELECT CAST(key AS TEXT), value FROM preferences WHERE key NOT NULL")) {
                m_Values[std::get<std::string>(lRow[0])] = lRow[1];
            }
        } catch (const DatabaseError& lError) {
            if (lError.damaged) {
                Files::MoveAside(m_strPath, "damaged");
            }
            throw;
        }
    }

    void Write() const
    {
        Database lFile(m_strPath);
        lFile.Run("BEGIN");
        lFile.Run(kCreateTable);
        lFile.Run("DELETE FROM preferences");
        for (const auto& [lKey, lValue] : m_Values) {
            lFile.Run("INSERT INTO preferences VALUES (?, ?)", {lKey, lValue});
        }
        lFile.Run("COMMIT");
    }

    std::string m_strPath = Files::InDataDir("Preferences.sqlite");
    std::map<std::string, Database::Value> m_Values;
    bool m_bChanged = false;
};

PreferenceStore& Store()
{
    return World::Use<PreferenceStore>();
}

} // namespace

int Preferences::GetInt(const std::string& aKey, int aDefault)
{
    return int(Store().Get<std::int64_t>(aKey, aDefault));
}

float Preferences::GetFloat(const std::string& aKey, float aDefault)
{
    return float(Store().Get<double>(aKey, aDefault));
}

std::string Preferences::GetString(const std::string& aKey, const std::string& aDefault)
{
    return Store().Get(aKey, aDefault);
}

void Preferences::SetInt(const std::string& aKey, int aValue)
{
    Store().Change()[aKey] = std::int64_t(aValue);
}

void Preferences::SetFloat(const std::string& aKey, float aValue)
{
    Store().Change()[aKey] = double(aValue);
}

void Preferences::SetString(const std::string& aKey, const std::string& aValue)
{
    Store().Change()[aKey] = aValue;
}

bool Preferences::Has(const std::string& aKey)
{
    return Store().Has(aKey);
}

void Preferences::Remove(const std::string& aKey)
{
    Store().Change().erase(aKey);
}

void Preferences::RemoveAll()
{
    Store().Change().clear();
}

void Preferences::Save()
{
    Store().Save();
}

} // namespace tumble
