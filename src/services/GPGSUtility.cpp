/*
 * Passes the game's requests to the game services and brings the answers back through callbacks. A
 * sign-in ends in OnLoginAnswer, which settles mIsLogIn and mSignInProblem; these decide whether
 * later scores are passed on. A cloud operation runs from OpenCloudData to OnSaveGameOpened, then
 * to SaveUpdate for an upload or through FinishRead for a download, and ends in Complete or
 * FailWith, which take the loading panel away. Its mode, text and callbacks sit in single members,
 * so one operation must end before the next begins.
 */
#include "services/GPGSUtility.h"

#include "core/CommonGameEngine.h"
#include "core/LogManager.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/content/Node.h"
#include "platform/storage/Files.h"
#include "save/PlayerDataManager.h"
#include "services/GPGSIds.h"

namespace tumble {

// The client answers only while the world lasts, and so does this manager: its callbacks may hold `this`.

namespace {

// Uploads and downloads open the same name, so there is one cloud copy. Under another name the
// copies already stored would no longer be found.
constexpr const char* kSavedGameName = "SaveFile";

void LogSignedOut()
{
    LogManager::PushString("## ERROR : The Log state is 'OUT' !", eLogType::Error);
}

// Callers may leave a callback out, as the defaults of DoLogin do, so an empty one is passed over.
void CallIfGiven(const VoidType& aCallback)
{
    if (aCallback) {
        aCallback();
    }
}

// What went wrong, in the player's words.
std::string ProblemText(ServiceStatus aStatus)
{
    switch (aStatus) {
    case ServiceStatus::Timeout:
        return ConstString("Services_Busy");
    case ServiceStatus::AuthenticationError:
        return ConstString("RequiresGoogleLogin");
    case ServiceStatus::BadInput:
        return ConstString("Services_Refused");
    // A status without a case of its own lands here, so a new one gets a general text until it is
    // given a case.
    default:
        return ConstString(GameServices::Get().CanServe() ? "Services_Damaged" : "Services_CannotRun");
    }
}

// After a success the board is only empty; after anything else it could not be read.
void FailScorePage(const VoidTypeParams& aOnLoadFailed, ServiceStatus aStatus)
{
    LogManager::PushString("No scores loaded", eLogType::Error);
    if (aOnLoadFailed) {
        // For example, Success with no scores passes nothing on, and the ranking screen says that
        // there is no data; Timeout passes the text of Services_Busy, which the screen adds below
        // its own message.
        aOnLoadFailed(aStatus == ServiceStatus::Success ? CallbackParams{} : CallbackParams{ProblemText(aStatus)});
    }
}

// Keeps the order of the scores and any repeats, so a user listed twice is also asked for twice.
std::vector<std::string> GetUserIds(const GPGSUtility::Scores& aScores)
{
    std::vector<std::string> lIds;
    for (const BoardScore& lScore : aScores) {
        LogManager::PushString(Format("## {0} : {1}", lScore.userId, lScore.formattedValue));
        lIds.push_back(lScore.userId);
    }
    return lIds;
}

// The loading panel goes even when the caller's callback fails, or nothing could be pressed again.
void EndOperation(const VoidType& aTellCaller)
{
    Guarded("the cloud copy", aTellCaller);
    CommonGameEngine::Instance().SetLoading(false);
}

} // namespace

void GPGSUtility::Initialized()
{
    ServicesSetup lSetup;
    lSetup.savedGames = true;
    // Two boards differ from the defaults: the passing time is marked as a duration, and on the
    // immorality board the lowest score is the best.
    lSetup.boards = {
        {.id = GPGSIds::leaderboard_passing_time, .isDuration = true},
        {.id = GPGSIds::leaderboard_fame},
        {.id = GPGSIds::leaderboard_morality},
        {.id = GPGSIds::leaderboard_immorality, .lowestIsBest = true},
        {.id = GPGSIds::leaderboard_number_of_items_you_have},
        {.id = GPGSIds::leaderboard_the_number_that_arrived_at_the_king},
        {.id = GPGSIds::leaderboard_combo_hit},
    };
    GameServices::Get().Activate(std::move(lSetup));
}

bool GPGSUtility::DoLogin(const VoidType& aLoginComplete, const VoidType& aLoginFailed)
{
    mIsLogIn = GameServices::Get().IsSignedIn();
    if (mIsLogIn) {
        StoreUser();
        return true;
    }
    // Stored before asking, so that an answer given inside SignIn would already find them. They
    // replace those of an earlier call that is still waiting.
    mLoginComplete = aLoginComplete;
    mLoginFailed = aLoginFailed;
    AskLogin();
    // Read after the request: false while the answer is still to come, but true if it came at once
    // with a success.
    return mIsLogIn;
}

void GPGSUtility::AskLogin()
{
    // Set before the request, because OnLoginAnswer clears it. Set afterwards, it would stay true
    // after an immediate answer, and RetryLogin would not ask again.
    mIsLoginAsked = true;
    GameServices::Get().SignIn(std::bind_front(&GPGSUtility::OnLoginAnswer, this));
}

// A try under way is not asked again: its answer is awaited.
void GPGSUtility::RetryLogin(VoidType aTried)
{
    // Kept in both cases: when a try is already under way, its answer calls aTried. A second call
    // replaces an aTried that is still waiting.
    mLoginTried = std::move(aTried);
    if (!mIsLoginAsked) {
        AskLogin();
    }
}

bool GPGSUtility::IsLoginWaiting() const
{
    // After a Timeout no request need be open, yet the sign-in still counts as waiting. After an
    // AuthenticationError it does not, until someone asks again.
    return !mIsLogIn && (mIsLoginAsked || mSignInProblem == ServiceStatus::Timeout);
}

// Each callback is called once. A sign-in that the services were too busy for is tried again, and answers here again:
// its caller hears of the failure at the first try, and of the success whenever it comes.
void GPGSUtility::OnLoginAnswer(ServiceStatus aStatus)
{
    mIsLoginAsked = false;
    mIsLogIn = aStatus == ServiceStatus::Success;
    mSignInProblem = mIsLogIn ? std::nullopt : std::optional(aStatus);
    if (mIsLogIn) {
        // Dropped, so that a failure in some later try cannot reach a caller who has already been
        // told of the success.
        mLoginFailed = {};
        // The exchange empties the member before the call, so a callback that starts another
        // sign-in can store new callbacks without having them wiped here.
        CallIfGiven(std::exchange(mLoginComplete, {}));
        StoreUser();
        LogManager::PushString("## SUCCESS : The Log state is 'IN' !");
    } else {
        if (aStatus != ServiceStatus::Timeout) {
            mLoginComplete = {};
        }
        CallIfGiven(std::exchange(mLoginFailed, {}));
        LogSignedOut();
    }
    // Comes last, when mIsLogIn and mSignInProblem already hold the outcome and aTried can ask for
    // them.
    CallIfGiven(std::exchange(mLoginTried, {}));
}

// The advice is also the answer while mSignInProblem is empty, as it is before the first sign-in
// has been answered.
std::string GPGSUtility::WhyNotSignedIn(std::string_view aAdvice) const
{
    // A refusal is the player's to mend by signing in; services that could not be reached are told as they are.
    if (!mSignInProblem || *mSignInProblem == ServiceStatus::AuthenticationError) {
        return ConstString(aAdvice);
    }
    return ConstString("SignInFailed") + "\n" + ProblemText(*mSignInProblem);
}

// Keeps copies, so the getters need not ask the services. The ranking screen finds the player's
// own row by this name.
void GPGSUtility::StoreUser()
{
    const UserProfile& lUser = GameServices::Get().GetLocalUser();
    mLoginUserName = lUser.name;
    mLoginID = lUser.id;
}

void GPGSUtility::DoLogout()
{
    GameServices::Get().SignOut();
}

const std::string& GPGSUtility::GetUserName() const
{
    LogManager::PushString("## GetUserName : " + mLoginUserName);
    return mLoginUserName;
}

const std::string& GPGSUtility::GetUserID() const
{
    LogManager::PushString("## GetUserID : " + mLoginID);
    return mLoginID;
}

void GPGSUtility::ReportLeaderBoard(const std::string& aLeaderBoardKey, int aScore) const
{
    LogManager::PushString(
        Format("## ReportLeaderBoard aLeaderBoardKey : {0}--- aScore : {1}", aLeaderBoardKey, aScore));
    // A sign-in that is tried again will take them.
    if (!mIsLogIn && mSignInProblem != ServiceStatus::Timeout) {
        // An empty mSignInProblem is also unequal to Timeout, so a score reported before the first
        // sign-in is answered ends here.
        LogSignedOut();
        return;
    }
    // The answer goes to the log alone; a caller cannot learn from here whether the score was
    // taken.
    GameServices::Get().ReportScore(aLeaderBoardKey, aScore, [](bool aSuccess) {
        if (aSuccess) {
            LogManager::PushString("## ReportLeaderBoard Success");
        } else {
            LogManager::PushString("## ERROR : ReportLeaderBoard Fail", eLogType::Error);
        }
    });
}

void GPGSUtility::LoadBoardScore(const std::string& aLeaderBoardKey, const VoidTypeParams& aOnDataLoding,
                                 const VoidType& aOnLoadComplete, const VoidTypeParams& aOnLoadFailed) const
{
    LogManager::PushString("## LoadBoardScore aLeaderBoardKey : " + aLeaderBoardKey);
    // Captures by value, since the parameters refer to the caller's objects, which may be gone
    // when the answer arrives.
    GameServices::Get().LoadScores(aLeaderBoardKey, [=](ServiceStatus aStatus, const Scores& aScores) {
        if (aStatus != ServiceStatus::Success || aScores.empty()) {
            FailScorePage(aOnLoadFailed, aStatus);
            return;
        }
        // The scores carry only user ids, so the names need a second request. This callback takes
        // its own copy of the scores, because aScores is a reference handed to the outer one.
        GameServices::Get().LoadUsers(GetUserIds(aScores), [=](ServiceStatus aUsersStatus, const Profiles& aProfiles) {
            if (aUsersStatus != ServiceStatus::Success || aProfiles.empty()) {
                FailScorePage(aOnLoadFailed, aUsersStatus);
                return;
            }
            // Called without a check, so aOnDataLoding must be given. The scores go first and the
            // profiles second, the order in which the ranking screen unpacks them.
            aOnDataLoding({aScores, aProfiles});
            CallIfGiven(aOnLoadComplete);
        });
    });
}

void GPGSUtility::ShowLeaderboardUI(const std::string& aLeaderBoardKey) const
{
    GameServices::Get().ShowBoard(aLeaderBoardKey);
}

// The parameters are taken by value because the coroutine outlives the call: references could
// dangle during the wait.
Routine GPGSUtility::EndDataParsingTest(VoidTypeParams aOnDataLoding, VoidType aOnLoadComplete, Scores aScores,
                                        Profiles aProfiles)
{
    LogManager::PushString("#### EndDataParsingTest START ");
    co_await RealSeconds{2};
    aOnDataLoding({aScores, aProfiles});
    CallIfGiven(aOnLoadComplete);
    LogManager::PushString("#### EndDataParsingTest END ");
}

void GPGSUtility::OpenCloudData(bool aSaving, bool aSaveTargetFile, VoidType aComplete, VoidTypeParams aOnFailed)
{
    CommonGameEngine::Instance().SetLoading(true);
    // Stored before the sign-in check, because FailWith reports through mFailed even when nothing
    // was opened.
    mComplete = std::move(aComplete);
    mFailed = std::move(aOnFailed);
    mSaveTargetFile = aSaveTargetFile;
    // Asks the services themselves rather than mIsLogIn, which holds the state of an earlier
    // moment.
    if (GameServices::Get().IsSignedIn()) {
        mIsSaveMode = aSaving;
        GameServices::Get().OpenSavedGame(kSavedGameName, std::bind_front(&GPGSUtility::OnSaveGameOpened, this));
    } else {
        FailWith(Format("## ERROR - The Log State is 'Out' : {0}", aSaving), WhyNotSignedIn("RequiresGoogleLogin"));
    }
    LogManager::PushString(Format("## OpenCloudData - mIsSaveing :{0}", mIsSaveMode));
}

void GPGSUtility::OnSaveGameOpened(ServiceStatus aStatus, const SavedGame& aGame)
{
    LogManager::PushString("OnSaveGameOpened");
    if (aStatus != ServiceStatus::Success) {
        FailWith(Format("## OnSaveGameOpened - Saving Error : {0}", EnumName(aStatus)), ProblemText(aStatus));
    } else if (mIsSaveMode) {
        // A game that would not be read again is not sent, and the cloud copy stays as it was.
        try {
            // Called for what it leaves in mStringData, which is sent below; the returned
            // reference is not needed.
            GetSaveString();
        } catch (const Files::TooLarge& lError) {
            FailWith(lError.what(), ConstString("SaveFailed_TooLarge"));
            return;
        }
        // Keeps the name of the opened game, so the write goes to the same copy, and gives it a
        // new text with the time of saving.
        const SavedGame lUpdated{aGame.name, "Saved at " + Clock::Now().Write()};
        GameServices::Get().WriteSavedGame(lUpdated, mStringData, std::bind_front(&GPGSUtility::SaveUpdate, this));
    } else {
        // ReadSaveData puts the download into the current slot and loads it into play; the other
        // one only fills mSaveData.
        const auto lRead = mSaveTargetFile ? &GPGSUtility::ReadSaveData : &GPGSUtility::ReadSaveDataNotFileSave;
        GameServices::Get().ReadSavedGame(aGame, std::bind_front(lRead, this));
    }
}

void GPGSUtility::SaveUpdate(ServiceStatus aStatus)
{
    if (aStatus != ServiceStatus::Success) {
        FailWith(Format("## SaveUpdate - Saving Error : {0}", EnumName(aStatus)), ProblemText(aStatus));
        return;
    }
    LogManager::PushString(Format("## Saving Success : {0}", EnumName(aStatus)));
    // Taken only after a success, so a failed upload leaves mSaveData as it was.
    mSaveData = PlayerDataManager::Instance().GetCurrentSaveData();
    Complete();
}

void GPGSUtility::ReadSaveData(ServiceStatus aStatus, const std::string& aBytes)
{
    FinishRead(aStatus, [&] { LoadSaveString(aBytes); });
}

void GPGSUtility::ReadSaveDataNotFileSave(ServiceStatus aStatus, const std::string& aBytes)
{
    FinishRead(aStatus, [&] { SetJustLoadString(aBytes); });
}

// The shared end of both downloads. The status is checked before aTakeText sees any bytes, and a
// ContentError or runtime_error from it becomes a failure for the caller, told apart as a copy
// that could not be read and one that could not be kept.
void GPGSUtility::FinishRead(ServiceStatus aStatus, const VoidType& aTakeText)
{
    if (aStatus != ServiceStatus::Success) {
        FailWith(Format("### ReadData Error : {0}", EnumName(aStatus)), ProblemText(aStatus));
        return;
    }
    try {
        aTakeText();
    } catch (const ContentError&) {
        FailWith(ConstString("CloudCopy_Unreadable"));
        return;
    } catch (const std::runtime_error& lError) {
        ReportError("keeping the cloud copy", lError);
        FailWith(ConstString("CloudCopy_NotKept"));
        return;
    }
    LogManager::PushString(Format("## ReadData Success : {0}", EnumName(aStatus)));
    Complete();
}

// Writes the current save out afresh on each call. Files::TooLarge passes through to
// OnSaveGameOpened, which reports it.
const std::string& GPGSUtility::GetSaveString()
{
    mStringData = PlayerDataManager::Instance().GetEncryptedJsonString();
    LogManager::PushString("## GPGS GetSaveString : " + mStringData);
    return mStringData;
}

void GPGSUtility::LoadSaveString(const std::string& aText)
{
    // An exception here skips LoadPlayData and leaves mSaveData unchanged; FinishRead turns it
    // into a message.
    mSaveData = PlayerDataManager::Instance().SetDecryptedJsonStringToCurrnetSaveData(aText);
    PlayerDataManager::Instance().LoadPlayData();
}

void GPGSUtility::SetJustLoadString(const std::string& aText)
{
    // No LoadPlayData follows, so the player's game goes on while the caller looks at the cloud
    // copy in mSaveData.
    mSaveData = PlayerDataManager::GetDecryptedJsonStringToCurrnetSaveData(aText);
}

// Both call a copy, since the callback may begin the next operation.
void GPGSUtility::Complete() const
{
    EndOperation([lComplete = mComplete] { CallIfGiven(lComplete); });
}

// For a message that is already in the player's words: the log and the caller get the same text.
void GPGSUtility::FailWith(const std::string& aMessage) const
{
    FailWith(aMessage, aMessage);
}

void GPGSUtility::FailWith(const std::string& aMessage, const std::string& aReason) const
{
    LogManager::PushString(aMessage, eLogType::Error);
    EndOperation([&aReason, lFailed = mFailed] {
        if (lFailed) {
            lFailed({aReason});
        }
    });
}

} // namespace tumble
