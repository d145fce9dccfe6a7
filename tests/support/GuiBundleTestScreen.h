#pragma once

#include "app/Locale.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

// The GUI test screen in the Russian client with the generated GUI atlas.
namespace testsupport {

class GuiBundleTestScreen : public GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
    void TearDown() override
    {
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
};

} // namespace testsupport
