#include "support/LocalGameScreen.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "platform/WritableFolder.h"
#include "support/GameSession.h"
#include "support/GuiBundleAtlas.h"

namespace testsupport {

void LocalGameScreen::SetUp()
{
    setLanguageArgument("ru");
    GuiTestScreen::SetUp();
    resetGameSession();
    platform::setWritableFolderOverride(dir.path());
    loadGuiBundleAtlas();
}

void LocalGameScreen::TearDown()
{
    World::instance().setItemTpls({});
    World::instance().deleteUser();
    resetGameSession();
    guiScale = 0.5f;
    GuiTestScreen::TearDown();
    setLanguageArgument("");
}

} // namespace testsupport
