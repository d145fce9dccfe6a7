#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "data/World.h"
#include "features/character/GUIUserInfo.h"
#include "features/hud/GUIBag.h"
#include "features/items/GUIPersWindow.h"
#include "gui/buttons/GUISpriteButton.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class GUIPersWindowTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        World::instance().deleteUser();
    }
    void TearDown() override
    {
        World::instance().deleteUser();
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
    std::shared_ptr<GUIPersWindow> makeWindow()
    {
        gui->setSize(1000, 800);
        auto window = GUIPersWindow::create();
        gui->addWidget(window, 0, 0.0f);
        window->close();
        return window;
    }
};

TEST_F(GUIPersWindowTest, BuildsTheCharacterPanelAndTheBagSideBySide)
{
    gui->setSize(1000, 800);
    // The window takes the screen's room before its panels are sized.
    GUIWindow2 probe("probe", 2, 0);
    probe.fitToScreen(2.0f);
    const int32_t half = probe.getInnerWidth() / 2;
    ASSERT_GT(half, 100);
    auto window = makeWindow();
    const auto& bag = window->getBag();
    const auto& info = window->getUserInfo();
    ASSERT_TRUE(bag);
    ASSERT_TRUE(info);
    const float s = getGuiScale();
    EXPECT_EQ(bag->getWidth(), int32_t(float(half) + 100.0f * s));
    EXPECT_EQ(bag->getHeight(), probe.getInnerHeight());
    EXPECT_EQ(info->getWidth(), int32_t(float(half) - 100.0f * s));
    EXPECT_EQ(info->getHeight(), probe.getInnerHeight());
    EXPECT_FALSE(info->isCompareMode());
    int32_t titleButtons = 0;
    for (const GUIWidgetPtr& w : {GUIWidgetPtr(window->getCloseButton()), GUIWidgetPtr(window->getHelpButton()),
                                  GUIWidgetPtr(window->getExtraTitleFrame())})
        if (w && w->isVisible())
            titleButtons += w->getWidth();
    EXPECT_EQ(bag->getTabsRightMargin(), titleButtons);
    // Character panel first, then the bag.
    const auto& children = window->getChildren();
    const auto at = [&](const GUIWidgetPtr& w) { return std::find(children.begin(), children.end(), w); };
    EXPECT_LT(at(info), at(bag));
    EXPECT_FALSE(bag->isOpen());
    EXPECT_FALSE(info->isOpen());

    // Opening shows both halves; closing closes them and leaves presets mode.
    window->open();
    EXPECT_TRUE(bag->isOpen());
    EXPECT_TRUE(info->isOpen());
    window->setPresetsMode(true, "slots");
    EXPECT_FALSE(bag->isOpen());
    EXPECT_TRUE(info->isOpen());
    // The own character panel showing a page returns to normal mode.
    info->showTab(1, false, false);
    EXPECT_FALSE(window->isPresetsMode());
    EXPECT_TRUE(bag->isOpen());
    window->setPresetsMode(true, "dragon");
    window->close();
    EXPECT_FALSE(window->isPresetsMode());
    EXPECT_EQ(window->getPresetPlace(), "dragon");
    EXPECT_FALSE(bag->isOpen());
    EXPECT_FALSE(info->isOpen());
    // Closed, the mode is only recorded.
    window->setPresetsMode(true, "slots");
    EXPECT_FALSE(info->isOpen());
}

TEST_F(GUIPersWindowTest, SwitchesNeverHideBothHalvesAndKeepTheOtherEdge)
{
    struct Case {
        const char* name;
        bool pers, bag;
        const char* which;
        bool persAfter, bagAfter;
        const char* stored; // the member stored, or nullptr
    };
    const Case cases[] = {
        {"hide the character", true, true, "pers", false, true, "persOpen"},
        {"show the character", false, true, "pers", true, true, "persOpen"},
        {"hide the bag", true, true, "bag", true, false, "bagOpen"},
        {"hide the only bag", false, true, "bag", true, false, "bagOpen"},
        {"hide the only character", true, false, "pers", false, true, "persOpen"},
        {"other value", true, true, "both", true, true, nullptr},
        {"no value", true, true, "", true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::instance().getUser().globalSettings = core::Amf(3); // not an object
        auto window = makeWindow();
        window->setPanelsOpen(c.pers, c.bag);
        window->open();
        const int32_t left = window->getLeft();
        const int32_t right = window->getLeft() + window->getWidth() - 1;
        const int32_t top = window->getBottom() + window->getHeight() - 1;
        EventParams params;
        if (*c.which)
            params["switch"] = std::string(c.which);
        Model::instance()->dispatchEvent(Evt::PersWindowSwitch, params);
        EXPECT_EQ(window->isPersOpen(), c.persAfter);
        EXPECT_EQ(window->isBagOpen(), c.bagAfter);
        EXPECT_EQ(window->getUserInfo()->isOpen(), c.persAfter);
        EXPECT_EQ(window->getBag()->isOpen(), c.bagAfter);
        EXPECT_EQ(window->getBottom() + window->getHeight() - 1, top);
        if (std::string(c.which) == "pers") {
            EXPECT_EQ(window->getLeft() + window->getWidth() - 1, right);
        } else {
            EXPECT_EQ(window->getLeft(), left);
        }
        const core::Amf& stored = World::instance().getUser().globalSettings;
        if (c.stored) {
            ASSERT_TRUE(stored.find(c.stored));
            EXPECT_EQ(stored.find(c.stored)->toBool(), std::string(c.stored) == "persOpen" ? c.persAfter : c.bagAfter);
        } else {
            EXPECT_EQ(stored.toInt(), 3);
        }
        // A closed window does not listen.
        window->close();
        Model::instance()->dispatchEvent(Evt::PersWindowSwitch, params);
        EXPECT_EQ(window->isPersOpen(), c.persAfter);
        gui->removeWidget(window);
    }
}

} // namespace
