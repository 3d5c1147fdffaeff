#pragma once

#include <string>

namespace tumble {

inline constexpr int kBestQuality = 6;

// What the program was told about the device and its user at start.
struct Device {
    // Holds the saves, the preferences and screenshots. No slash at its end.
    std::string dataDir;
    // The user's language, such as "en" or "ko".
    std::string language = "en";
    // The game-services account, and the file that holds the accounts.
    std::string account;
    std::string servicesFile;
    // How much care the game asks for in drawing. The renderer has one way of drawing, which serves every level.
    int qualityLevel = kBestQuality;

    static Device& Get();
    // The language that the system is set to.
    static std::string UserLanguage();

    // Fills what was left empty with the user's defaults and makes the data folder.
    // Fails when nothing can be written there.
    void Prepare();
};

} // namespace tumble
