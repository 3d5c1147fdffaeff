#pragma once

#include "platform/base/Clock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tumble {

// Timeout: the services could not be reached in time; a local client's file is held by another program.
// InternalError: the services failed; a local client's file is damaged, or cannot be opened or written, or the client
// cannot run at all (see CanServe).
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
// Every answer arrives on a later frame, on the main thread, and only while the world lasts. No frame waits for one.
class GameServices {
public:
    template <class... Results>
    using Answer = std::function<void(Results...)>;

    // The client of the running world.
    static GameServices& Get();
    // For scripted play: each frame first waits until the requests of the frames before it are answered, so that a
    // script plays the same however long the services take. A real device never waits. It holds for the program.
    static void SetSteady(bool aSteady);

    virtual ~GameServices() = default;

    virtual void Activate(ServicesSetup aSetup) = 0;

    // A try that times out is made again, as the waiting scores are sent (below), until one does not; each try
    // answers. Meanwhile the scores reported wait for it. A new sign-in takes the answer over.
    virtual void SignIn(Answer<ServiceStatus> aAnswer) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    // False while the client lacks what it needs to serve anything, such as a thread of its own; its requests then
    // fail with InternalError. It may serve again later.
    virtual bool CanServe() const = 0;
    virtual const UserProfile& GetLocalUser() const = 0;

    // A board keeps each account's best score. A score that cannot be stored now, because the services are out of
    // reach or failing, is kept while the world lasts and sent again: before the next request, after a pause that
    // grows with each failure, and once more at the world's end. Its answer waits until it is stored; it is false
    // only for a score that is refused, such as one reported while signed out (and not signing in) or to a board that
    // does not exist.
    virtual void ReportScore(const std::string& aBoard, std::int64_t aScore, Answer<bool> aAnswer) = 0;
    // One page of the board, centred on the local user. A failure answers with nothing, here and below.
    virtual void LoadScores(const std::string& aBoard,
                            Answer<ServiceStatus, const std::vector<BoardScore>&> aAnswer) = 0;
    virtual void LoadUsers(const std::vector<std::string>& aIds,
                           Answer<ServiceStatus, const std::vector<UserProfile>&> aAnswer) = 0;
    // Shows the board in the client's own way.
    virtual void ShowBoard(const std::string& aBoard) = 0;

    // A saved game that was never written opens empty.
    virtual void OpenSavedGame(const std::string& aName, Answer<ServiceStatus, const SavedGame&> aAnswer) = 0;
    virtual void WriteSavedGame(const SavedGame& aGame, const std::string& aBytes, Answer<ServiceStatus> aAnswer) = 0;
    virtual void ReadSavedGame(const SavedGame& aGame, Answer<ServiceStatus, const std::string&> aAnswer) = 0;
};

} // namespace tumble
