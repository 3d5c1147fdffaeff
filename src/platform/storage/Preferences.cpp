#include "platform/storage/Preferences.h"

#include "platform/base/Log.h"
#include "platform/objects/World.h"
#include "platform/storage/Files.h"

#include <map>

namespace tumble {
namespace {

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)";

// A table of that name with other columns, a view in its place or a trigger on it is no file of ours, or a broken
// one: nothing could be read from it, or nothing kept in it, at any start.
void RequireOurTable(Database& aFile, const std::string& aPath)
{
    aFile.Run(kCreateTable);
    const std::vector<Database::Row> lKinds = aFile.Run(
        "SELECT type FROM sqlite_master WHERE tbl_name = 'preferences' COLLATE NOCASE AND type IN ('view', 'trigger')");
    if (!lKinds.empty()) {
        throw DatabaseError(aPath + ": a view or a trigger stands in the place of its table of preferences", true);
    }
    const std::vector<Database::Row> lColumns = aFile.Run("SELECT name FROM pragma_table_info('preferences')");
    const std::vector<Database::Row> lOurs = {{std::string("key")}, {std::string("value")}};
    if (lColumns != lOurs) {
        throw DatabaseError(aPath + ": its table of preferences has other columns", true);
    }
}

using Values = std::map<std::string, Database::Value>;

// The values in memory, written out together when a frame has changed any. A file that could not be read is never
// written over with what memory holds alone: the next attempt reads it first, and lays the changes made since
// the start over what it holds.
class PreferenceStore : public System {
public:
    PreferenceStore() { TryToRead(); }
    ~PreferenceStore() override { Save(); }

    template <class T>
    T Get(const std::string& aKey, T aDefault) const
    {
        const auto lFound = m_Values.find(aKey);
        const T* lValue = lFound == m_Values.end() ? nullptr : std::get_if<T>(&lFound->second);
        return lValue ? *lValue : aDefault;
    }
    bool Has(const std::string& aKey) const { return m_Values.contains(aKey); }
    bool IsRead() const { return m_bRead; }
    std::optional<DatabaseError::Cause> GetTrouble() const { return m_Trouble; }

    void Set(const std::string& aKey, Database::Value aValue)
    {
        Note(aKey, aValue);
        m_Values[aKey] = std::move(aValue);
    }
    void Remove(const std::string& aKey)
    {
        Note(aKey, std::nullopt);
        m_Values.erase(aKey);
    }
    void RemoveAll()
    {
        m_Values.clear();
        if (!m_bRead) {
            m_Unread = {.cleared = true};
        }
        m_bUnsaved = m_bChangedThisFrame = true;
    }

    void Save()
    {
        if (m_bUnsaved) {
            Keep();
        }
    }
    void Refresh()
    {
        if (m_bUnsaved) {
            Keep();
        } else if (!m_bRead) {
            TryToRead();
        }
    }

private:
    // What was set since the start, while the stored values are unknown.
    struct Unread {
        bool cleared = false;
        std::map<std::string, std::optional<Database::Value>> changes;
    };

    void RunPhase(Phase aPhase) override
    {
        if (aPhase == Phase::FrameEnd && m_bChangedThisFrame) {
            Keep();
        }
    }

    void Note(const std::string& aKey, const std::optional<Database::Value>& aValue)
    {
        if (!m_bRead) {
            m_Unread.changes[aKey] = aValue;
        }
        m_bUnsaved = m_bChangedThisFrame = true;
    }

    // A write that fails leaves everything in memory for the next one: each change tries again. A file that has been
    // damaged since it was read is set aside as at reading, and what memory holds is all there is.
    void Keep()
    {
        m_bChangedThisFrame = false;
        if (!m_bRead && !TryToRead()) {
            return;
        }
        for (bool lAnew = false;; lAnew = true) {
            try {
                Write();
                m_bUnsaved = false;
                m_Trouble.reset();
                return;
            } catch (const DatabaseError& lError) {
                ReportError("writing the preferences", lError);
                m_Trouble = lError.cause;
                if (lAnew || !lError.damaged || !SetAside()) {
                    return;
                }
            }
        }
    }

    bool SetAside() const
    {
        return Guarded("setting the preferences aside", [this] { Files::MoveAside(m_strPath, "damaged"); });
    }

    // Answers whether the stored values are known now. A damaged file is set aside, and the values begin anew.
    bool TryToRead()
    {
        try {
            Adopt(Read());
            return true;
        } catch (const DatabaseError& lError) {
            ReportError("reading the preferences", lError);
            if (lError.damaged && SetAside()) {
                Adopt({});
                return true;
            }
            m_Trouble = lError.cause;
            return false;
        }
    }

    void Adopt(Values aStored)
    {
        if (m_Unread.cleared) {
            aStored.clear();
        }
        for (auto& [lKey, lValue] : m_Unread.changes) {
            if (lValue) {
                aStored[lKey] = std::move(*lValue);
            } else {
                aStored.erase(lKey);
            }
        }
        m_Values = std::move(aStored);
        m_Unread = {};
        m_bRead = true;
        m_Trouble.reset();
    }

    Values Read() const
    {
        Values lStored;
        Database lFile(m_strPath);
        RequireOurTable(lFile, m_strPath);
        for (const Database::Row& lRow :
             lFile.Run("SELECT CAST(key AS TEXT), value FROM preferences WHERE key NOT NULL")) {
            lStored[std::get<std::string>(lRow[0])] = lRow[1];
        }
        return lStored;
    }

    // A write that the file's own table refuses, such as by a check that no value passes, would be refused at every
    // start: the file is as good as damaged.
    void Write() const
    {
        Database lFile(m_strPath);
        lFile.Run("BEGIN");
        RequireOurTable(lFile, m_strPath);
        try {
            lFile.Run("DELETE FROM preferences");
            for (const auto& [lKey, lValue] : m_Values) {
                lFile.Run("INSERT INTO preferences VALUES (?, ?)", {lKey, lValue});
            }
        } catch (const DatabaseError& lError) {
            if (lError.IsRefusedByTheFile()) {
                throw DatabaseError(lError.what(), true, DatabaseError::Cause::Damaged, lError.result);
            }
            throw;
        }
        lFile.Run("COMMIT");
    }

    std::string m_strPath = Files::InDataDir("Preferences.sqlite");
    Values m_Values;
    Unread m_Unread;
    bool m_bRead = false;
    // Memory holds changes that the file lacks.
    bool m_bUnsaved = false;
    bool m_bChangedThisFrame = false;
    std::optional<DatabaseError::Cause> m_Trouble;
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
    Store().Set(aKey, std::int64_t(aValue));
}

void Preferences::SetFloat(const std::string& aKey, float aValue)
{
    Store().Set(aKey, double(aValue));
}

void Preferences::SetString(const std::string& aKey, const std::string& aValue)
{
    Store().Set(aKey, aValue);
}

bool Preferences::Has(const std::string& aKey)
{
    return Store().Has(aKey);
}

void Preferences::Remove(const std::string& aKey)
{
    Store().Remove(aKey);
}

void Preferences::RemoveAll()
{
    Store().RemoveAll();
}

void Preferences::Save()
{
    Store().Save();
}

bool Preferences::IsRead()
{
    return Store().IsRead();
}

void Preferences::Refresh()
{
    Store().Refresh();
}

std::optional<DatabaseError::Cause> Preferences::GetTrouble()
{
    return Store().GetTrouble();
}

} // namespace tumble
