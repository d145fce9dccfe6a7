#include "core/Amf.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/windows/GUIAlert.h"
#include "network/CrossShard.h"
#include "player/UserVO.h"
#include "screens/login/GuestRegistrationWindow.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleTestScreen.h"
#include "support/LoopbackTcp.h"

#include <gtest/gtest.h>

using Modules::Login::Alert::GuestRegistrationWindow;

namespace {

class GuestRegistrationAlert : public testsupport::GuiBundleTestScreen {
protected:
    void SetUp() override
    {
        GuiBundleTestScreen::SetUp();
        AmfLongMap<Template::Kind> kinds;
        AmfLongMap<Npc> npcs;
        for (int32_t kind : {1, 2}) {
            core::Amf k = core::Amf::makeArray();
            k["npcId"] = 100 + kind;
            kinds[kind] = Template::Kind::fromAmf(k);
            core::Amf n = core::Amf::makeArray();
            n["picture"] = "static/data/gui/login/logo_" + std::string(kind == 1 ? "sadar" : "valor") + "_selected.png";
            npcs[100 + kind] = Npc::fromAmf(n);
        }
        World::instance().setKinds(std::move(kinds));
        World::instance().setNpcs(std::move(npcs));
        World::instance().getUser().setKind(0);
    }
    void TearDown() override
    {
        World::instance().setKinds({});
        World::instance().setNpcs({});
        World::instance().deleteUser();
        GuiBundleTestScreen::TearDown();
    }

    static std::shared_ptr<GUILazySprite> pictureOf(const GuestRegistrationWindow& window)
    {
        return window.getPictureFrame()
                   ? std::dynamic_pointer_cast<GUILazySprite>(window.getPictureFrame()->getChildAt(0))
                   : nullptr;
    }
};


TEST_F(GuestRegistrationAlert, PictureFollowsTheKindsNpcAndShowsAtTheNextOpening)
{
    auto window = GuestRegistrationWindow::create();
    EXPECT_EQ(window->getPicturePath(), ""); // kind 0 has no template
    struct Step {
        int32_t kind;
        const char* path;
    } steps[] = {
        {1, "static/data/gui/login/logo_sadar_selected.png"},
        {5, "static/data/gui/login/logo_sadar_selected.png"}, // unknown kind: unchanged
        {2, "static/data/gui/login/logo_valor_selected.png"},
    };
    for (const auto& step : steps) {
        World::instance().getUser().setKind(step.kind);
        frame(); // the kind change is announced on the next frame
        EXPECT_EQ(window->getPicturePath(), step.path) << step.kind;
    }
    gui->addWidget(window, 0, 0.0f);
    window->open();
    frame();
    ASSERT_TRUE(pictureOf(*window));
    EXPECT_GT(pictureOf(*window)->getWidth(), 0); // the picture loaded
    // A change while open waits for the next opening.
    const auto shown = pictureOf(*window);
    World::instance().getUser().setKind(1);
    frame();
    EXPECT_EQ(window->getPicturePath(), "static/data/gui/login/logo_sadar_selected.png");
    EXPECT_EQ(pictureOf(*window), shown);
    window->close();
    EXPECT_FALSE(window->getPictureFrame());
}

TEST_F(GuestRegistrationAlert, ContentIsBuiltPerOpeningAndTheButtonQueuesTheReturn)
{
    auto window = GuestRegistrationWindow::create();
    gui->addWidget(window, 0, 0.0f);
    int32_t childrenBefore = window->getChildCount();
    int32_t tag = 0;
    gui->setAlertTagHandler([&](int32_t t) { tag = t; });
    for (int round = 0; round < 2; ++round) {
        window->open();
        frame();
        EXPECT_EQ(window->getChildCount(), childrenBefore + 3) << round;
        ASSERT_TRUE(window->getTextFrame());
        // The message wraps inside the text frame (its padding leaves 440 s).
        auto message = std::dynamic_pointer_cast<GUILabel>(window->getTextFrame()->getChildAt(1));
        ASSERT_TRUE(message);
        EXPECT_LE(message->getWidth(), window->getTextFrame()->getInnerWidth());
        EXPECT_EQ(window->getTextFrame()->getInnerWidth(), window->getInnerWidth() - int32_t(440 * 0.5f));
        EXPECT_TRUE(window->getPictureFrame()->isClippingHorizontal());
        EXPECT_FALSE(window->getPictureFrame()->isClippingVertical());
        window->close();
        EXPECT_EQ(window->getChildCount(), childrenBefore) << round;
    }
    window->open();
    frame();
    auto button = std::dynamic_pointer_cast<Gui::Button::ClickableTilesetButton>(window->getTextFrame()->getChildAt(0));
    ASSERT_TRUE(button);
    gui->setGuestRegistration(false);
    button->getCallback()();
    EXPECT_TRUE(gui->getGuestRegistration());
    EXPECT_EQ(tag, 0); // queued, not run at once
    frames(2);
    EXPECT_EQ(tag, -151);
    // The return to the login screen asked for the shard list, whose host is
    // closed here: its answer is let in before the test ends, so that its
    // alert opens over this screen and not over the next test's.
    ASSERT_TRUE(testsupport::pumpUntil([] { return !CrossShard::instance().isRequested(CrossShard::Main); }));
    if (gui->getAlert())
        gui->getAlert()->close();
}

} // namespace
