/*
 * Brings up the debug controls over a field, waits for three of them, then taps the settings
 * button to open SettingPopup.
 */
#include "core/CommonGameEngine.h"
#include "support/FieldTest.h"

namespace tumble {

namespace {

using DebugControls = FieldTest;

TEST_F(DebugControls, AppearOverTheFieldAndWork)
{
    CommonGameEngine::Instance().InitializeDebugingObjects();
    Play("await DebugGameExit 5\nawait DebugLogPrinterToggle 5\nawait DebugCharStatusButton 5");
    Play("tap DebugSettingButton\nuntil top == SettingPopup 60");
}

} // namespace

} // namespace tumble
