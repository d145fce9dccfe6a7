#pragma once

#include "app/Locale.h"
#include "support/GuiBundleAtlas.h"

namespace testsupport {

// A GUI test screen (the toolkit's or the game's) in the Russian client with
// the generated GUI atlas.
template <class Screen>
class BundleTestScreen : public Screen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        Screen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
    void TearDown() override
    {
        Screen::TearDown();
        setLanguageArgument("");
    }
};

} // namespace testsupport
