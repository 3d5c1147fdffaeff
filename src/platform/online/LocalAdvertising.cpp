/*
 * Serves advertisements from templates on the device. The client belongs to the world; banners and
 * rewarded advertisements reach it through Client, to put up copies of their templates and to post
 * notifications. A banner loads at once and can be put up and taken down repeatedly, while a
 * rewarded one loads through the queue and gives up its template when shown. The end of its screen
 * then leads to the reward and closing notifications.
 */
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/online/AdvertScreen.h"
#include "platform/online/Advertising.h"
#include "platform/online/RequestQueue.h"
#include "platform/ui/UiRect.h"

namespace tumble {

namespace {

// Advertising that never leaves the device. A unit is the path of a template with an AdvertBoard on its root.
class LocalAdvertising final : public Advertising, public RequestQueue {
public:
    // Posted even though nothing needs preparing, so that the caller is not called back from
    // within Start.
    void Start(std::function<void()> aReady) override { Post(std::move(aReady)); }
    // There is no partner, and nothing is collected for one.
    void SetConsent(bool /*aGranted*/) override {}
    std::shared_ptr<BannerAdvert> CreateBanner(const std::string& aUnit, BannerPosition aPosition) override;
    std::shared_ptr<RewardedAdvert> CreateRewarded(const std::string& aUnit,
                                                   RewardedAdvert::Notifications aNotifications) override;

    // A copy of the template, showing the notice whose turn it is.
    Entity& PutUp(const Template& aTemplate)
    {
        Entity& lObject = *aTemplate.Instantiate();
        lObject.KeepAcrossScenes();
        // Banners and rewarded advertisements share one count, so consecutive ones get consecutive
        // turns. The template's root must have the board.
        lObject.GetComponent<AdvertBoard>()->ShowNotice(m_nTurn++);
        return lObject;
    }

private:
    int m_nTurn = 0;
};

LocalAdvertising& Client()
{
    return World::Use<LocalAdvertising>();
}

class LocalBanner final : public BannerAdvert {
public:
    LocalBanner(std::string aUnit, BannerPosition aPosition) : m_strUnit(std::move(aUnit)), m_ePosition(aPosition) {}
    // A copy would share the object on screen, and the first of the two to go would take it down
    // for both.
    LocalBanner(const LocalBanner&) = delete;
    LocalBanner& operator=(const LocalBanner&) = delete;
    ~LocalBanner() override { TakeDown(); }

    void Load() override
    {
        m_Template = Resources::Load<Template>(m_strUnit);
        // Applies what was asked before loading: a banner hidden by then stays hidden. When no
        // template was found, nothing is put up.
        SetVisible(m_bVisible);
    }

    void SetVisible(bool aVisible) override
    {
        m_bVisible = aVisible;
        if (!aVisible) {
            TakeDown();
        } else if (m_Template && !m_Object) {
            // Only when none is up, so asking twice makes no second strip. Showing after hiding
            // makes a new copy, with a new turn.
            m_Object = Client().PutUp(*m_Template);
            const float lEdge = m_ePosition == BannerPosition::Top ? 1 : 0;
            // The anchors run from 0 to 1 across, the full width, and both lie on one edge: 1 for
            // the top, 0 for the bottom. The template's first child must be the strip, with a
            // UiRect.
            m_Object->GetChild(0)->GetComponent<UiRect>()->SetAnchor({{0, lEdge}, {1, lEdge}});
        }
    }

private:
    void TakeDown()
    {
        if (m_Object) {
            m_Object->Destroy();
        }
        // Cleared at once, so that SetVisible can put up a new copy without waiting for the old
        // one to be gone.
        m_Object = nullptr;
    }

    std::string m_strUnit;
    BannerPosition m_ePosition;
    AssetRef<Template> m_Template;
    Ref<Entity> m_Object;
    bool m_bVisible = true;
};

// Whatever is still to notify holds the advertisement, since the game may have replaced it by then.
class LocalRewarded final : public RewardedAdvert, public std::enable_shared_from_this<LocalRewarded> {
public:
    LocalRewarded(std::string aUnit, Notifications aNotifications)
        : m_strUnit(std::move(aUnit)), m_Notify(std::move(aNotifications))
    {
    }

    void Load() override
    {
        Client().Post([lSelf = shared_from_this()] { lSelf->FinishLoading(); });
    }

    bool IsLoaded() const override { return m_Template != nullptr; }

    void Show() override
    {
        if (!IsLoaded()) {
            Client().Post(std::bind_front(m_Notify.failedToShow, "the advertisement is not loaded"));
            return;
        }
        // Taking the template out makes IsLoaded false, so another Show fails until Load has run
        // again. The temporary reference keeps the template until the copy is made.
        Entity& lObject = Client().PutUp(*std::exchange(m_Template, nullptr));
        // The screen's callback shares ownership, so the advertisement lasts until its end is
        // reported, even if the game has let go of it. A rewarded unit needs an AdvertScreen on
        // its root.
        lObject.GetComponent<AdvertScreen>()->onEnd = std::bind_front(&LocalRewarded::End, shared_from_this());
        Client().Post(m_Notify.opening);
    }

private:
    // Runs from the queue, so it may notify directly.
    void FinishLoading()
    {
        m_Template = Resources::Load<Template>(m_strUnit);
        if (m_Template) {
            m_Notify.loaded();
        } else {
            m_Notify.failedToLoad("there is no unit " + m_strUnit);
        }
    }

    void End(bool aWatchedToEnd) const
    {
        if (aWatchedToEnd) {
            // The reward is always 1 of type "reward", and is posted before the closing. A screen
            // closed early posts only the closing.
            Client().Post(std::bind_front(m_Notify.earnedReward, 1, "reward"));
        }
        Client().Post(m_Notify.closed);
    }

    std::string m_strUnit;
    Notifications m_Notify;
    AssetRef<Template> m_Template;
};

// Defined after the banner class, which itself needs the complete client.
std::shared_ptr<BannerAdvert> LocalAdvertising::CreateBanner(const std::string& aUnit, BannerPosition aPosition)
{
    return std::make_shared<LocalBanner>(aUnit, aPosition);
}

std::shared_ptr<RewardedAdvert> LocalAdvertising::CreateRewarded(const std::string& aUnit,
                                                                 RewardedAdvert::Notifications aNotifications)
{
    // It must be owned by a shared pointer from the start, because Load and Show call
    // shared_from_this.
    return std::make_shared<LocalRewarded>(aUnit, std::move(aNotifications));
}

} // namespace

Advertising& Advertising::Get()
{
    return Client();
}

} // namespace tumble
