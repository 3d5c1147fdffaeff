#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace tumble {

// For a write that the game makes again and again, such as the save: tells the player once when it begins to fail,
// and why, and once more when it works again. In between it keeps quiet, however often the write is tried. The word
// stands until it is answered: a scene change that takes it away unread brings it back in the next scene, unless by
// then the write works.
class FailureNotice {
public:
    // The keys of the texts: one for each reason a write fails, and one for when it works again.
    struct Texts {
        // There is no room left on the disk.
        std::string_view full;
        // The file may not be written: its rights, a file made unchangeable, a disk mounted to be read only, or what
        // stands in its place is no file.
        std::string_view notAllowed;
        // Anything else, such as a failing disk.
        std::string_view failed;
        std::string_view worksAgain;
        // What is to be written is more than its reader takes, and nothing is written.
        std::string_view tooLarge = failed;
        // Another copy of the game took the folder while this one ran, and nothing is written there.
        std::string_view otherCopy = failed;
    };

    // aStillFailing tries the write again before a word that was taken away is told again, and answers whether it
    // still fails.
    explicit FailureNotice(Texts aTexts, std::function<bool()> aStillFailing = {})
        : m_Texts(aTexts), m_StillFailing(std::move(aStillFailing))
    {
    }

    void Failed(const std::exception& aError);
    void Worked();
    // For another write to the same disk, which finds it full: a full disk is told once.
    void TellFull();
    bool IsFailing() const { return m_bFailing; }
    // The key of the text that says why the error happened.
    std::string_view GetReasonKey(const std::exception& aError) const;

private:
    void Tell(std::string_view aKey);

    Texts m_Texts;
    std::function<bool()> m_StillFailing;
    bool m_bFailing = false;
    bool m_bFullTold = false;
    // The word that it is failing, among the standing notices.
    int m_nTold = 0;
};

} // namespace tumble
