#pragma once

#include <stdexcept>
#include <string>

namespace tumble {

// The data folder cannot be had. The message is for a terminal; the folder and the cause let a player who started the
// game from a desktop be told in words of their own.
class DataFolderError : public std::runtime_error {
public:
    DataFolderError(const std::string& aMessage, std::string aFolder, int aCode)
        : std::runtime_error(aMessage), m_strFolder(std::move(aFolder)), m_nCode(aCode)
    {
    }
    // Empty when the user has no home folder to hold one.
    const std::string& GetFolder() const { return m_strFolder; }
    // What the system answered to the attempt to write there, as an errno value; 0 without a folder.
    int GetCode() const { return m_nCode; }

private:
    std::string m_strFolder;
    int m_nCode;
};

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
    // Fails with a DataFolderError when nothing can be written there.
    void Prepare();
};

} // namespace tumble
