#pragma once

#include "core/SingleTon.h"

namespace tumble {

// Watches the preferences, which are read and written apart from the save. The player is told once when they cannot
// be read or kept, and why, and once more when they work again; in between nothing more is said, however often a
// write tries again. Settings that could be read at last come into force at once, with the changes made meanwhile.
class PreferencesNotice : public SingleTon<PreferencesNotice> {
private:
    void OnFrame() override;
    void BringStoredSettingsIn();

    bool m_bTold = false;
    // A full disk was told by the save's word, which tells when saving works again.
    bool m_bToldBySave = false;
    bool m_bWasRead = true;
};

} // namespace tumble
