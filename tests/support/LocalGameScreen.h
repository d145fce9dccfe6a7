#pragma once

#include "support/GuiTestScreen.h"
#include "support/TestSupport.h"

namespace testsupport {

// The game screen of a test that plays against the local game server: the
// game's main window in the Russian build's language, no game session left
// from before, a writable folder of the test's own and the generated GUI
// atlas. Afterwards the session, the player and its item templates are gone
// and the GUI scale is back at 0.5.
class LocalGameScreen : public GuiTestScreen {
protected:
    void SetUp() override;
    void TearDown() override;

    TempDir dir;
};

} // namespace testsupport
