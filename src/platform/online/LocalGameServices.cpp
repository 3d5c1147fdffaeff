#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/online/GameServices.h"
#include "platform/online/RequestQueue.h"
#include "platform/online/ServicesFile.h"

namespace tumble {

namespace {

using Work = std::function<void(ServicesFile&)>;

// The file is opened for each request, so that nobody who shares it is kept waiting between them.
ServiceStatus UseFile(const Work& aWork)
{
    try {
        ServicesFile lFile(Device::Get().servicesFile);
        aWork(lFile);
        return ServiceStatus::Success;
    } catch (const DatabaseError& lError) {
        Log::Notice(Format("game services: {0}", lError.what()));
        return ServiceStatus::InternalError;
    }
}

// Game services that live in a file on this device. The account is the one that the program was started with.
class LocalGameServices final : public GameServices, public RequestQueue {
public:
    void Activate(ServicesSetup aSetup) override { m_Setup = std::move(aSetup); }

    void SignIn(Answer<bool> aAnswer) override
    {
        Post([this, aAnswer] {
            const std::string& lAccount = Device::Get().account;
            if (UseFile([&](ServicesFile& aFile) { aFile.SignIn(lAccount); }) == ServiceStatus::Success) {
                m_User = {lAccount, lAccount};
            }
            aAnswer(IsSignedIn());
        });
    }
    void SignOut() override { m_User = {}; }
    bool IsSignedIn() const override { return !m_User.id.empty(); }
    const UserProfile& GetLocalUser() const override { return m_User; }

    void ReportScore(const std::string& aBoard, std::int64_t aScore, Answer<bool> aAnswer) override
    {
        Post([=, this] {
            const BoardRules* lBoard = FindBoard(aBoard);
            const auto lKeep = [&](ServicesFile& aFile) { aFile.KeepBestScore(*lBoard, m_User.id, aScore); };
            aAnswer(Serve(lBoard != nullptr, lKeep) == ServiceStatus::Success);
        });
    }

    void LoadScores(const std::string& aBoard, Answer<const std::vector<BoardScore>&> aAnswer) override
    {
        Post([=, this] {
            const BoardRules* lBoard = FindBoard(aBoard);
            std::vector<BoardScore> lPage;
            Serve(lBoard != nullptr, [&](ServicesFile& aFile) { lPage = aFile.ReadPage(*lBoard, m_User.id); });
            aAnswer(lPage);
        });
    }

    void LoadUsers(const std::vector<std::string>& aIds, Answer<const std::vector<UserProfile>&> aAnswer) override
    {
        Post([=, this] {
            std::vector<UserProfile> lUsers;
            Serve(true, [&](ServicesFile& aFile) { lUsers = aFile.FindUsers(aIds); });
            aAnswer(lUsers);
        });
    }

    // This client has no screens; its way of showing a board is the log.
    void ShowBoard(const std::string& aBoard) override
    {
        LoadScores(aBoard, [aBoard](const std::vector<BoardScore>& aPage) {
            for (const BoardScore& lScore : aPage) {
                Log::Notice(Format("{0}: {1}. {2} {3}", aBoard, lScore.rank, lScore.userId, lScore.formattedValue));
            }
        });
    }

    void OpenSavedGame(const std::string& aName, Answer<ServiceStatus, const SavedGame&> aAnswer) override
    {
        Post([=, this] {
            SavedGame lGame;
            const auto lFind = [&](ServicesFile& aFile) { lGame = aFile.FindSavedGame(m_User.id, aName); };
            aAnswer(Serve(m_Setup.savedGames, lFind), lGame);
        });
    }

    void WriteSavedGame(const SavedGame& aGame, const std::string& aBytes, Answer<ServiceStatus> aAnswer) override
    {
        Post([=, this] {
            const auto lWrite = [&](ServicesFile& aFile) { aFile.WriteSavedGame(m_User.id, aGame, aBytes); };
            aAnswer(Serve(m_Setup.savedGames, lWrite));
        });
    }

    void ReadSavedGame(const SavedGame& aGame, Answer<ServiceStatus, const std::string&> aAnswer) override
    {
        Post([=, this] {
            std::string lBytes;
            const auto lRead = [&](ServicesFile& aFile) { lBytes = aFile.ReadSavedGame(m_User.id, aGame.name); };
            aAnswer(Serve(m_Setup.savedGames, lRead), lBytes);
        });
    }

private:
    const BoardRules* FindBoard(const std::string& aId) const
    {
        const auto lFound = std::ranges::find(m_Setup.boards, aId, &BoardRules::id);
        return lFound == m_Setup.boards.end() ? nullptr : &*lFound;
    }

    ServiceStatus Serve(bool aIsSetUp, const Work& aWork) const
    {
        if (!IsSignedIn()) {
            return ServiceStatus::AuthenticationError;
        }
        return aIsSetUp ? UseFile(aWork) : ServiceStatus::BadInput;
    }

    ServicesSetup m_Setup;
    UserProfile m_User;
};

} // namespace

GameServices& GameServices::Get()
{
    return World::Use<LocalGameServices>();
}

} // namespace tumble
