#pragma once

#include "platform/online/GameServices.h"
#include "platform/storage/Database.h"

namespace tumble {

// The accounts, boards and saved games of the local game services, in an SQLite file that several players and data
// folders may share. An account's name is also its id. Whatever fails throws a DatabaseError.
class ServicesFile {
public:
    static constexpr int kPageSize = 25;

    explicit ServicesFile(const std::string& aPath);

    // Makes the account when it is new.
    void SignIn(const std::string& aAccount);
    std::vector<UserProfile> FindUsers(const std::vector<std::string>& aIds);

    void KeepBestScore(const BoardRules& aBoard, const std::string& aAccount, std::int64_t aScore);
    // Centred on the account, or from the top when it has no score. Equal scores share a rank.
    std::vector<BoardScore> ReadPage(const BoardRules& aBoard, const std::string& aAccount);

    SavedGame FindSavedGame(const std::string& aAccount, const std::string& aName);
    std::string ReadSavedGame(const std::string& aAccount, const std::string& aName);
    void WriteSavedGame(const std::string& aAccount, const SavedGame& aGame, const std::string& aBytes);

private:
    Database m_Database;
};

} // namespace tumble
