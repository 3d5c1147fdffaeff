#pragma once

#include "core/Callbacks.h"
#include "core/SingleTon.h"
#include "platform/online/GameServices.h"
#include "save/SaveData.h"

#include <optional>

namespace tumble {

// The one place where the game talks to the game services: sign-in, the leaderboards and the cloud copy of the save.
// A failure callback's first parameter is its message, as a std::string.
class GPGSUtility : public SingleTon<GPGSUtility> {
public:
    using Scores = std::vector<BoardScore>;
    using Profiles = std::vector<UserProfile>;

    void Initialized();

    // True, and no callback, when the user is signed in already. When the services are too busy to sign in, they try
    // again later: aLoginFailed is called at once, and aLoginComplete when a later try succeeds.
    bool DoLogin(const VoidType& aLoginComplete = {}, const VoidType& aLoginFailed = {});
    // Whether a sign-in is under way, or one that the services were too busy for is being tried again.
    bool IsLoginWaiting() const;
    // Tries that sign-in now, unless a try is under way; aTried follows the answer, whatever it is.
    void RetryLogin(VoidType aTried);
    void DoLogout();
    bool IsLogin() const { return mIsLogIn; }
    // For a player who is not signed in: the text of aAdvice, or why the last try to sign in failed.
    std::string WhyNotSignedIn(std::string_view aAdvice = "NeedLogin") const;
    const std::string& GetUserName() const;
    const std::string& GetUserID() const;

    // A score reported while signed out is lost, unless a sign-in is being tried again. One that the services cannot
    // take now is sent again later.
    void ReportLeaderBoard(const std::string& aLeaderBoardKey, int aScore) const;
    // aOnDataLoding receives the Scores and the Profiles. aOnLoadFailed has no parameter when the board is empty, and
    // a message when it could not be read.
    void LoadBoardScore(const std::string& aLeaderBoardKey, const VoidTypeParams& aOnDataLoding,
                        const VoidType& aOnLoadComplete, const VoidTypeParams& aOnLoadFailed) const;
    void ShowLeaderboardUI(const std::string& aLeaderBoardKey) const;
    // Hands over a page after two seconds, as a slow service would.
    static Routine EndDataParsingTest(VoidTypeParams aOnDataLoding, VoidType aOnLoadComplete, Scores aScores,
                                      Profiles aProfiles);

    // Uploads the current slot or downloads the cloud copy, under the loading panel. A download replaces the slot
    // and its file only with aSaveTargetFile.
    void OpenCloudData(bool aSaving, bool aSaveTargetFile, VoidType aComplete, VoidTypeParams aOnFailed);

    bool mIsLogIn = false;
    // The cloud copy, as last sent or received.
    SaveData mSaveData;

private:
    void AskLogin();
    void OnLoginAnswer(ServiceStatus aStatus);
    void StoreUser();
    void OnSaveGameOpened(ServiceStatus aStatus, const SavedGame& aGame);
    void SaveUpdate(ServiceStatus aStatus);
    void ReadSaveData(ServiceStatus aStatus, const std::string& aBytes);
    void ReadSaveDataNotFileSave(ServiceStatus aStatus, const std::string& aBytes);
    void FinishRead(ServiceStatus aStatus, const VoidType& aTakeText);
    const std::string& GetSaveString();
    void LoadSaveString(const std::string& aText);
    void SetJustLoadString(const std::string& aText);
    void Complete() const;
    // aMessage goes to the log, and aReason, in the player's words, to the caller.
    void FailWith(const std::string& aMessage, const std::string& aReason) const;
    void FailWith(const std::string& aMessage) const;

    std::string mLoginUserName;
    std::string mLoginID;
    // A try to sign in has been asked for and not yet answered.
    bool mIsLoginAsked = false;
    // Why the last try to sign in failed, when the services did not answer at all.
    std::optional<ServiceStatus> mSignInProblem;
    // What the callers of the sign-in under way are still to be told.
    VoidType mLoginComplete;
    VoidType mLoginFailed;
    VoidType mLoginTried;
    bool mIsSaveMode = false;
    std::string mStringData;
    VoidType mComplete;
    VoidTypeParams mFailed;
    bool mSaveTargetFile = false;
};

} // namespace tumble
