#pragma once

#include <exception>
#include <string_view>

namespace tumble {

// For a write that the game makes again and again, such as the save: tells the player once when it begins to fail,
// and why, and once more when it works again. In between it keeps quiet, however often the write is tried.
class FailureNotice {
public:
    // The keys of the texts: one for each reason a write fails, and one for when it works again.
    struct Texts {
        // There is no room left on the disk.
        std::string_view full;
        // The file may not be written: its rights, a file made unchangeable, a disk mounted to be read only.
        std::string_view notAllowed;
        // Anything else, such as a failing disk.
        std::string_view failed;
        std::string_view worksAgain;
        // What is to be written is more than its reader takes, and nothing is written.
        std::string_view tooLarge = failed;
    };

    explicit FailureNotice(Texts aTexts) : m_Texts(aTexts) {}

    void Failed(const std::exception& aError);
    void Worked();
    bool IsFailing() const { return m_bFailing; }
    // The key of the text that says why the error happened.
    std::string_view GetReasonKey(const std::exception& aError) const;

private:
    Texts m_Texts;
    bool m_bFailing = false;
};

} // namespace tumble
