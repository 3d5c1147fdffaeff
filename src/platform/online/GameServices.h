#pragma once

#include "platform/base/Clock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tumble {

enum class ServiceStatus { Success, Timeout, InternalError, AuthenticationError, BadInput };

// How one leaderboard ranks and writes its scores.
struct BoardRules {
    std::string id;
    bool lowestIsBest = false;
    // Seconds, written as hours, minutes and seconds.
    bool isDuration = false;
};

struct ServicesSetup {
    bool savedGames = false;
    std::vector<BoardRules> boards;
};

struct UserProfile {
    std::string id;
    std::string name;
};

struct BoardScore {
    std::string userId;
    int rank = 0;
    std::string formattedValue;
    DateTime date;
};

// A saved game that has been opened.
struct SavedGame {
    std::string name;
    std::string description;
};

// A client of a game-services account: sign-in, leaderboards and saved games.
// Every answer arrives on a later frame, on the main thread, and only while the world lasts.
class GameServices {
public:
    template <class... Results>
    using Answer = std::function<void(Results...)>;

    // The client of the running world.
    static GameServices& Get();

    virtual ~GameServices() = default;

    virtual void Activate(ServicesSetup aSetup) = 0;

    virtual void SignIn(Answer<bool> aAnswer) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual const UserProfile& GetLocalUser() const = 0;

    // A board keeps each account's best score.
    virtual void ReportScore(const std::string& aBoard, std::int64_t aScore, Answer<bool> aAnswer) = 0;
    // One page of the board, centred on the local user. A failure answers with nothing, here and below.
    virtual void LoadScores(const std::string& aBoard, Answer<const std::vector<BoardScore>&> aAnswer) = 0;
    virtual void LoadUsers(const std::vector<std::string>& aIds, Answer<const std::vector<UserProfile>&> aAnswer) = 0;
    // Shows the board in the client's own way.
    virtual void ShowBoard(const std::string& aBoard) = 0;

    // A saved game that was never written opens empty.
    virtual void OpenSavedGame(const std::string& aName, Answer<ServiceStatus, const SavedGame&> aAnswer) = 0;
    virtual void WriteSavedGame(const SavedGame& aGame, const std::string& aBytes, Answer<ServiceStatus> aAnswer) = 0;
    virtual void ReadSavedGame(const SavedGame& aGame, Answer<ServiceStatus, const std::string&> aAnswer) = 0;
};

} // namespace tumble
