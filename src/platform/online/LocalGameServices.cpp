#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/content/Node.h"
#include "platform/objects/World.h"
#include "platform/online/GameServices.h"
#include "platform/online/ServicesFile.h"
#include "platform/online/ServicesWorker.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <memory>

namespace tumble {

namespace {

bool sSteady = false;

// The frames between the tries of scores that the file would not take, from the first pause to the longest.
constexpr int kFirstPause = 60;
constexpr int kLongestPause = 3840;

using Work = std::function<void(ServicesFile&)>;

// The scores that still wait for the services when the game ends, in the data folder, for the next start to send.
constexpr const char* kKeptScores = "WaitingScores.json";
// Far more than a long afternoon of lives while the file is held.
constexpr std::size_t kMostKeptScores = 20000;
constexpr std::size_t kMostKeptBytes = std::size_t(8) << 20;

// Runs on the worker. The file is opened for each request, so that nobody who shares it is kept waiting between
// them, and a file that another program has replaced or removed is seen as it now is.
ServiceStatus UseFile(const std::string& aPath, const Work& aWork, std::string& aProblem)
{
    try {
        ServicesFile lFile(aPath);
        aWork(lFile);
        return ServiceStatus::Success;
    } catch (const DatabaseError& lError) {
        aProblem = lError.what();
        return ServicesFile::IsBusy(lError) ? ServiceStatus::Timeout : ServiceStatus::InternalError;
    } catch (const std::exception& lError) {
        aProblem = lError.what();
        return ServiceStatus::InternalError;
    }
}

// Game services that live in a file on this device, served by a thread of their own. The account is the one that the
// program was started with. Only the worker opens the file, and it gets from here copies of all that it needs.
class LocalGameServices final : public GameServices, public System {
public:
    // The scores that the last run of the game could not send go first.
    LocalGameServices() : m_strKeptPath(Files::InDataDir(kKeptScores)) { TakeKept(); }

    // Scores that are still waiting are kept for the next start, and get one last try, which forgets them when it
    // stores them. Those on their way already are harmless to send twice.
    ~LocalGameServices() override
    {
        if (!m_listWaiting.empty()) {
            KeepWaiting();
            SendWaiting(true);
        }
    }

    void Activate(ServicesSetup aSetup) override { m_Setup = std::move(aSetup); }

    void SignIn(Answer<ServiceStatus> aAnswer) override
    {
        m_SignInAnswer = std::move(aAnswer);
        const std::string lAccount = ServicesFile::CutName(Device::Get().account);
        Ask([lAccount](ServicesFile& aFile) { aFile.SignIn(lAccount); },
            [this, lAccount](ServiceStatus aStatus) {
                // The first try that finds the file busy starts the pauses between the next ones.
                if (aStatus == ServiceStatus::Timeout && m_strSigningIn.empty()) {
                    PauseLonger();
                }
                OnSignInTried(lAccount, aStatus);
            });
    }
    void SignOut() override
    {
        m_User = {};
        GiveUpSignIn();
    }
    bool IsSignedIn() const override { return !m_User.id.empty(); }
    bool CanServe() const override { return m_Worker.HasThread(); }
    const UserProfile& GetLocalUser() const override { return m_User; }

    void ReportScore(const std::string& aBoard, std::int64_t aScore, Answer<bool> aAnswer) override
    {
        const BoardRules* lBoard = FindBoard(aBoard);
        const bool lForSignIn = !IsSignedIn() && !m_strSigningIn.empty();
        if ((!IsSignedIn() && !lForSignIn) || !lBoard) {
            Later([aAnswer] { aAnswer(false); });
            return;
        }
        const std::string& lAccount = lForSignIn ? m_strSigningIn : m_User.id;
        m_listWaiting.push_back({{*lBoard, lAccount, aScore, Clock::Now()}, std::move(aAnswer), ++m_nReported});
        // Those of one frame go together, at the start of the next. Those kept for a sign-in go with its next try.
        if (!lForSignIn) {
            m_nPause = 0;
        }
    }

    void LoadScores(const std::string& aBoard, Answer<ServiceStatus, const std::vector<BoardScore>&> aAnswer) override
    {
        const BoardRules* lBoard = FindBoard(aBoard);
        auto lPage = std::make_shared<std::vector<BoardScore>>();
        Serve(
            lBoard != nullptr,
            [lPage, lRules = lBoard ? *lBoard : BoardRules(), lUser = m_User.id](ServicesFile& aFile) {
                *lPage = aFile.ReadPage(lRules, lUser);
            },
            [lPage, aAnswer](ServiceStatus aStatus) { aAnswer(aStatus, *lPage); });
    }

    void LoadUsers(const std::vector<std::string>& aIds,
                   Answer<ServiceStatus, const std::vector<UserProfile>&> aAnswer) override
    {
        auto lUsers = std::make_shared<std::vector<UserProfile>>();
        Serve(
            true, [lUsers, aIds](ServicesFile& aFile) { *lUsers = aFile.FindUsers(aIds); },
            [lUsers, aAnswer](ServiceStatus aStatus) { aAnswer(aStatus, *lUsers); });
    }

    // This client has no screens; its way of showing a board is the log.
    void ShowBoard(const std::string& aBoard) override
    {
        LoadScores(aBoard, [aBoard](ServiceStatus /*aStatus*/, const std::vector<BoardScore>& aPage) {
            for (const BoardScore& lScore : aPage) {
                Log::Notice(Format("{0}: {1}. {2} {3}", aBoard, lScore.rank, lScore.userId, lScore.formattedValue));
            }
        });
    }

    void OpenSavedGame(const std::string& aName, Answer<ServiceStatus, const SavedGame&> aAnswer) override
    {
        auto lGame = std::make_shared<SavedGame>();
        Serve(
            m_Setup.savedGames,
            [lGame, lUser = m_User.id, aName](ServicesFile& aFile) { *lGame = aFile.FindSavedGame(lUser, aName); },
            [lGame, aAnswer](ServiceStatus aStatus) { aAnswer(aStatus, *lGame); });
    }

    void WriteSavedGame(const SavedGame& aGame, const std::string& aBytes, Answer<ServiceStatus> aAnswer) override
    {
        Serve(
            m_Setup.savedGames,
            [lUser = m_User.id, aGame, aBytes](ServicesFile& aFile) { aFile.WriteSavedGame(lUser, aGame, aBytes); },
            aAnswer);
    }

    void ReadSavedGame(const SavedGame& aGame, Answer<ServiceStatus, const std::string&> aAnswer) override
    {
        auto lBytes = std::make_shared<std::string>();
        Serve(
            m_Setup.savedGames,
            [lBytes, lUser = m_User.id, lName = aGame.name](ServicesFile& aFile) {
                *lBytes = aFile.ReadSavedGame(lUser, lName);
            },
            [lBytes, aAnswer](ServiceStatus aStatus) { aAnswer(aStatus, *lBytes); });
    }

private:
    struct WaitingScore {
        ServicesFile::Score score;
        // None for a score that an earlier run of the game kept.
        Answer<bool> answer;
        // In the order reported.
        std::uint64_t number = 0;
        // Kept for a sign-in of its account that never came, which is made with it.
        bool withSignIn = false;
    };

    void RunPhase(Phase aPhase) override
    {
        if (aPhase != Phase::Input) {
            return;
        }
        if ((!m_listWaiting.empty() || !m_strSigningIn.empty()) && !m_bStoring && --m_nPause <= 0) {
            SendWaiting();
        }
        m_Worker.Deliver(sSteady);
    }

    const BoardRules* FindBoard(const std::string& aId) const
    {
        const auto lFound = std::ranges::find(m_Setup.boards, aId, &BoardRules::id);
        return lFound == m_Setup.boards.end() ? nullptr : &*lFound;
    }

    // What aThen is told comes on a later frame, like any answer.
    void Later(std::function<void()> aThen)
    {
        m_Worker.Post([] {}, std::move(aThen));
    }

    // aWork runs on the worker, and aThen, with how it went, on the main thread.
    void Ask(Work aWork, std::function<void(ServiceStatus)> aThen)
    {
        auto lStatus = std::make_shared<ServiceStatus>(ServiceStatus::InternalError);
        auto lProblem = std::make_shared<std::string>();
        m_Worker.Post([lStatus, lProblem, lPath = Device::Get().servicesFile,
                       aWork = std::move(aWork)] { *lStatus = UseFile(lPath, aWork, *lProblem); },
                      [lStatus, lProblem, aThen = std::move(aThen)] {
                          if (!lProblem->empty()) {
                              Log::Notice("game services: " + *lProblem);
                          }
                          aThen(*lStatus);
                      });
    }

    // A request of the signed-in user. Scores that wait go first, so that what is read afterwards holds them.
    void Serve(bool aIsSetUp, Work aWork, std::function<void(ServiceStatus)> aThen)
    {
        if (!IsSignedIn() || !aIsSetUp) {
            const ServiceStatus lRefusal = IsSignedIn() ? ServiceStatus::BadInput : ServiceStatus::AuthenticationError;
            Later([lRefusal, aThen] { aThen(lRefusal); });
            return;
        }
        if (!m_bStoring && !m_listWaiting.empty()) {
            SendWaiting();
        }
        Ask(std::move(aWork), std::move(aThen));
    }

    // In one transaction, so that a busy file costs one wait for all of them; after the sign-in that they wait for,
    // when there is one. With aForget, the kept scores are forgotten once they are stored.
    void SendWaiting(bool aForget = false)
    {
        std::vector<ServicesFile::Score> lScores;
        std::vector<std::string> lSignIns;
        for (const WaitingScore& lWaiting : m_listWaiting) {
            lScores.push_back(lWaiting.score);
            const std::string& lAccount = lWaiting.score.account;
            if (lWaiting.withSignIn && lAccount != m_strSigningIn && std::ranges::count(lSignIns, lAccount) == 0) {
                lSignIns.push_back(lAccount);
            }
        }
        m_bStoring = true;
        auto lSignedIn = std::make_shared<bool>(false);
        Ask(
            [lAccount = m_strSigningIn, lSignIns, lScores, lSignedIn,
             lForget = aForget ? m_strKeptPath : std::string()](ServicesFile& aFile) {
                if (!lAccount.empty()) {
                    aFile.SignIn(lAccount);
                    *lSignedIn = true;
                }
                for (const std::string& lOther : lSignIns) {
                    aFile.SignIn(lOther);
                }
                if (!lScores.empty()) {
                    aFile.KeepBestScores(lScores);
                }
                if (!lForget.empty()) {
                    Files::Remove(lForget);
                }
            },
            [this, lAccount = m_strSigningIn, lLast = m_nReported, lSignedIn](ServiceStatus aStatus) {
                OnScoresSent(aStatus, lLast);
                if (!lAccount.empty() && lAccount == m_strSigningIn) {
                    OnSignInTried(lAccount, *lSignedIn ? ServiceStatus::Success : aStatus);
                }
            });
    }

    // Into the data folder, so that a quit or a crash before they are sent loses none. Nothing is written while none
    // wait that way.
    void KeepWaiting()
    {
        if (m_listWaiting.empty() && !m_bKept) {
            return;
        }
        try {
            if (m_listWaiting.empty()) {
                Files::Remove(m_strKeptPath);
            } else {
                Node lScores = Node::List();
                for (const WaitingScore& lWaiting : m_listWaiting) {
                    const ServicesFile::Score& lScore = lWaiting.score;
                    Node lKept = Node::Map();
                    lKept.Set("board", Node::Text(lScore.board.id));
                    lKept.Set("lowestIsBest", Node::Flag(lScore.board.lowestIsBest));
                    lKept.Set("isDuration", Node::Flag(lScore.board.isDuration));
                    lKept.Set("account", Node::Text(lScore.account));
                    lKept.Set("value", Node::Integer(lScore.value));
                    lKept.Set("date", Node::Text(lScore.date.Write()));
                    lKept.Set("withSignIn", Node::Flag(lWaiting.withSignIn || lScore.account != m_User.id));
                    lScores.Append(std::move(lKept));
                }
                Node lFile = Node::Map();
                lFile.Set("scores", std::move(lScores));
                Files::Write(m_strKeptPath, lFile.ToJson());
            }
            m_bKept = !m_listWaiting.empty();
        } catch (const std::exception& lError) {
            Log::Notice(std::string("game services: the waiting scores could not be kept: ") + lError.what());
        }
    }

    // A file that cannot be read is left as it is, until scores wait again and replace it.
    void TakeKept()
    {
        try {
            const std::optional<std::string> lText = Files::Read(m_strKeptPath, kMostKeptBytes);
            if (!lText) {
                return;
            }
            const Node::Shape lShape{{"scores", kMostKeptScores},
                                     {"board", 0},
                                     {"lowestIsBest", 0},
                                     {"isDuration", 0},
                                     {"account", 0},
                                     {"value", 0},
                                     {"date", 0},
                                     {"withSignIn", 0}};
            const Node lFile = Node::ParseJson(*lText, m_strKeptPath, &lShape);
            for (const Node& lKept : lFile["scores"].Items()) {
                WaitingScore& lWaiting = m_listWaiting.emplace_back();
                lWaiting.score.board = {lKept.Require("board").AsText(), lKept["lowestIsBest"].AsFlag(),
                                        lKept["isDuration"].AsFlag()};
                lWaiting.score.account = ServicesFile::CutName(lKept.Require("account").AsText());
                lWaiting.score.value = lKept.Require("value").AsLong();
                lWaiting.score.date = DateTime::Parse(lKept.Require("date").AsText()).value_or(Clock::Now());
                lWaiting.withSignIn = lKept["withSignIn"].AsFlag();
                lWaiting.number = ++m_nReported;
            }
            m_bKept = !m_listWaiting.empty();
        } catch (const std::exception& lError) {
            m_listWaiting.clear();
            Log::Notice(std::string("game services: the waiting scores of the last game could not be read: ") +
                        lError.what());
        }
    }

    // Those reported while they were on their way wait behind them.
    void OnScoresSent(ServiceStatus aStatus, std::uint64_t aLast)
    {
        m_bStoring = false;
        if (aStatus != ServiceStatus::Success) {
            PauseLonger();
            KeepWaiting();
            return;
        }
        m_nNextPause = kFirstPause;
        const auto lSent =
            std::ranges::find_if(m_listWaiting, [aLast](const WaitingScore& aScore) { return aScore.number > aLast; });
        std::vector<WaitingScore> lStored(std::make_move_iterator(m_listWaiting.begin()),
                                          std::make_move_iterator(lSent));
        m_listWaiting.erase(m_listWaiting.begin(), lSent);
        KeepWaiting();
        for (const WaitingScore& lScore : lStored) {
            if (lScore.answer) {
                Guarded("an online service's answer", [&] { lScore.answer(true); });
            }
        }
    }

    void PauseLonger()
    {
        m_nPause = m_nNextPause;
        m_nNextPause = std::min(m_nNextPause * 2, kLongestPause);
    }

    // A try that found the file busy is made again with the waiting scores, and answers again, until one does not.
    void OnSignInTried(const std::string& aAccount, ServiceStatus aStatus)
    {
        if (aStatus == ServiceStatus::Success) {
            m_User = {aAccount, aAccount};
            m_strSigningIn.clear();
            // The scores kept for it go at the next frame.
            m_nPause = 0;
        } else if (aStatus == ServiceStatus::Timeout) {
            m_strSigningIn = aAccount;
        } else {
            GiveUpSignIn();
        }
        // A copy, since the answer may sign in again.
        const Answer<ServiceStatus> lAnswer = m_SignInAnswer;
        if (lAnswer) {
            Guarded("an online service's answer", [&] { lAnswer(aStatus); });
        }
    }

    // The scores kept for a sign-in that will not come are refused, as any that is reported while signed out.
    void GiveUpSignIn()
    {
        const std::string lAccount = std::exchange(m_strSigningIn, {});
        if (lAccount.empty() || lAccount == m_User.id) {
            return;
        }
        // Those that an earlier run kept make their sign-in themselves.
        const auto lKept =
            std::stable_partition(m_listWaiting.begin(), m_listWaiting.end(), [&](const WaitingScore& aScore) {
                return aScore.score.account != lAccount || !aScore.answer;
            });
        std::vector<WaitingScore> lRefused(std::make_move_iterator(lKept),
                                           std::make_move_iterator(m_listWaiting.end()));
        m_listWaiting.erase(lKept, m_listWaiting.end());
        KeepWaiting();
        for (const WaitingScore& lScore : lRefused) {
            Guarded("an online service's answer", [&] { lScore.answer(false); });
        }
    }

    ServicesSetup m_Setup;
    UserProfile m_User;
    std::vector<WaitingScore> m_listWaiting;
    const std::string m_strKeptPath;
    // The file holds the waiting scores as they last were.
    bool m_bKept = false;
    std::uint64_t m_nReported = 0;
    // The account whose sign-in found the file busy, while it is tried again; and who hears of each try.
    std::string m_strSigningIn;
    Answer<ServiceStatus> m_SignInAnswer;
    // Waiting scores or a sign-in on their way.
    bool m_bStoring = false;
    // Frames until the waiting scores are tried again, and the pause after the next failure.
    int m_nPause = 0;
    int m_nNextPause = kFirstPause;
    // Last, so that it ends first: what follows its work uses the members above.
    ServicesWorker m_Worker;
};

} // namespace

GameServices& GameServices::Get()
{
    return World::Use<LocalGameServices>();
}

void GameServices::SetSteady(bool aSteady)
{
    sSteady = aSteady;
}

} // namespace tumble
