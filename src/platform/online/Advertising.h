#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tumble {

enum class BannerPosition { Top, Bottom };

// A strip across the whole picture. Once loaded it shows, unless it has been hidden. It goes with this object.
class BannerAdvert {
public:
    virtual ~BannerAdvert() = default;
    virtual void Load() = 0;
    virtual void SetVisible(bool aVisible) = 0;
};

// An advertisement that takes over the screen, and rewards whoever watches it to its end. It can be shown once.
class RewardedAdvert {
public:
    struct Notifications {
        std::function<void()> loaded;
        std::function<void(const std::string& aMessage)> failedToLoad;
        std::function<void()> opening;
        std::function<void(const std::string& aMessage)> failedToShow;
        std::function<void(double aAmount, const std::string& aType)> earnedReward;
        std::function<void()> closed;
    };

    virtual ~RewardedAdvert() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// A client of an advertising service. Every notification arrives on a later frame, on the main thread, and only
// while the world lasts.
class Advertising {
public:
    // The client of the running world.
    static Advertising& Get();

    virtual ~Advertising() = default;

    virtual void Start(std::function<void()> aReady) = 0;
    // Whether a partner may use data about the player.
    virtual void SetConsent(bool aGranted) = 0;
    virtual std::shared_ptr<BannerAdvert> CreateBanner(const std::string& aUnit, BannerPosition aPosition) = 0;
    // All six notifications must be given.
    virtual std::shared_ptr<RewardedAdvert> CreateRewarded(const std::string& aUnit,
                                                           RewardedAdvert::Notifications aNotifications) = 0;
};

} // namespace tumble
