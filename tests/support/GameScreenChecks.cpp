#include "support/GameScreenChecks.h"

#include "core/Model.h"
#include "screens/main/MainGUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace testsupport {

void expectGameScreenGoneOnLogin(MainGUI& gui, size_t listeners)
{
    std::vector<std::weak_ptr<GUIWidget>> widgets;
    for (const auto& w : gui.gameScreenWidgets())
        widgets.push_back(w);
    gui.setState(MainGUI::StateLogin);
    for (const auto& w : gui.gameScreenWidgets())
        EXPECT_FALSE(w);
    for (const auto& w : widgets)
        EXPECT_TRUE(w.expired());
    gui.setState(MainGUI::StateLoading);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(Model::instance()->listenerCount(), listeners);
}

} // namespace testsupport
