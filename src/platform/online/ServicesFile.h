#pragma once

#include "platform/online/GameServices.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

namespace tumble {

// The accounts, boards and saved games of the local game services, in an SQLite file that several players and data
// folders may share. An account's name is also its id. Whatever fails throws a DatabaseError.
class ServicesFile {
public:
    static constexpr int kPageSize = 25;
    // Long enough for another player's write to end. The services' own thread waits, not the frames.
    static constexpr int kLockWaitMs = 200;
    // Room for a saved game as long as the game reads, with its row.
    static constexpr std::size_t kLongestValue = Files::kMostBytes + (std::size_t(1) << 20);
    // The longest account name, in letters, that the game writes and shows. A longer one that another program wrote
    // shows on a board without a name.
    static constexpr std::size_t kLongestName = 64;

    struct Score {
        BoardRules board;
        std::string account;
        std::int64_t value = 0;
        DateTime date;
    };

    explicit ServicesFile(const std::string& aPath);
    // The name cut to kLongestName letters.
    static std::string CutName(std::string_view aName);
    // Whether the failure is only that another program holds the file for now.
    static bool IsBusy(const DatabaseError& aError);
    // How long each statement waits for another program to let go of the file before it gives up. It holds for the
    // program, and for files opened after the call.
    static void SetLockWait(int aMilliseconds);

    // Makes the account when it is new.
    void SignIn(const std::string& aAccount);
    std::vector<UserProfile> FindUsers(const std::vector<std::string>& aIds);

    void KeepBestScore(const BoardRules& aBoard, const std::string& aAccount, std::int64_t aScore,
                       const DateTime& aDate = Clock::Now());
    // All of them or, when one fails, none.
    void KeepBestScores(const std::vector<Score>& aScores);
    // Centred on the account, or from the top when it has no score. Equal scores share a rank, and the earlier of
    // them comes first. Only the rows of the page are read, however many players the board has, and the ranks are
    // counted in the board's index.
    std::vector<BoardScore> ReadPage(const BoardRules& aBoard, const std::string& aAccount);

    SavedGame FindSavedGame(const std::string& aAccount, const std::string& aName);
    std::string ReadSavedGame(const std::string& aAccount, const std::string& aName);
    void WriteSavedGame(const std::string& aAccount, const SavedGame& aGame, const std::string& aBytes);

private:
    struct Place;
    class Walk;

    std::string ReadAccount(std::int64_t aRow);

    Database m_Database;
};

} // namespace tumble
