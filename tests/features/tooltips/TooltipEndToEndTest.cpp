// A tooltip on the game screen entered against the local game server: the
// pointer rests on the bottom bar's chat button, and after a second the main
// window's tooltip manager shows the button's text tooltip beside the
// pointer, drawn (pixels); moving off hides it and the screen is drawn as
// before.
#include "app/GuiScale.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/tooltips/GUIAltManager.h"
#include "features/tooltips/GUIBaseAlt.h"
#include "features/tooltips/GUITextAlt.h"
#include "gui/buttons/GUISpriteButton.h"
#include "network/VeskuServer.h"
#include "screens/main/GameHooks.h"
#include "screens/main/MainGUI.h"
#include "support/GameSession.h"
#include "support/LocalGameScreen.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tooltip_end_to_end_test {

struct EnterReplies : EventListener {
    EnterReplies() { Model::instance()->addListener(Evt::EnterReply, this); }
    ~EnterReplies() override { unsubscribeAll(); }
    void onEvent(Evt, EventDispatcher*, const EventParams&) override { ++count; }
    int count = 0;
};

class TooltipEndToEnd : public testsupport::LocalGameScreen {
protected:
    void SetUp() override
    {
        LocalGameScreen::SetUp();
        // Widgets ask the game's GUI host for their tooltips, as in the game.
        installGameHooks();
    }
    // The framebuffer inside the rectangle (GL pixels, y up), drawn afresh.
    std::vector<testsupport::Rgba> picture(int x0, int y0, int x1, int y1)
    {
        draw();
        std::vector<testsupport::Rgba> pixels;
        for (int y = std::max(0, y0); y < std::min(kHeight, y1); y += 2)
            for (int x = std::max(0, x0); x < std::min(kWidth, x1); x += 2)
                pixels.push_back(readPixel(x, y));
        return pixels;
    }
    static size_t differing(const std::vector<testsupport::Rgba>& a, const std::vector<testsupport::Rgba>& b)
    {
        size_t n = 0;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            n += a[i] == b[i] ? 0 : 1;
        return n;
    }
};

TEST_F(TooltipEndToEnd, ARestingPointerShowsTheButtonsTooltipBesideItAndMovingOffHidesIt)
{
    testsupport::LocalServerProcess server({}, true, true);
    ASSERT_TRUE(server.running());
    EnterReplies replies;
    ASSERT_TRUE(testsupport::logInToLocalServer(server, 1));
    VeskuServer::instance().enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return replies.count > 0; }));

    guiScale = 0.25f;
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    frames(3);
    auto* main = dynamic_cast<MainGUI*>(gui.get());
    ASSERT_TRUE(main);
    const auto& manager = main->getTooltipManager();
    ASSERT_TRUE(manager);
    const auto& bottom = main->getBottomPanel();
    ASSERT_TRUE(bottom);
    GUISpriteButton& button = *bottom->getChatButton();
    const cocos2d::CCPoint centre = button.convertToWorldSpace(
        cocos2d::CCPoint(float(button.getWidth()) / 2.0f, float(button.getHeight()) / 2.0f));
    ASSERT_TRUE(centre.x >= 0 && centre.x < kWidth && centre.y >= 0 && centre.y < kHeight);

    // Before a second of rest nothing shows.
    hover(centre.x, centre.y);
    frames(30);
    EXPECT_FALSE(manager->currentAlt());
    const std::vector<testsupport::Rgba> before = picture(0, 0, kWidth, kHeight);

    frames(40);
    const auto alt = std::dynamic_pointer_cast<GUITextAlt>(manager->currentAlt());
    ASSERT_TRUE(alt) << "no text tooltip after a second of rest";
    frames(2);
    // Beside the pointer and on the screen.
    const cocos2d::CCPoint low = alt->convertToWorldSpace(cocos2d::CCPoint(0, 0));
    const cocos2d::CCPoint high =
        alt->convertToWorldSpace(cocos2d::CCPoint(float(alt->getWidth()), float(alt->getHeight())));
    EXPECT_GE(low.x, -1.0f);
    EXPECT_GE(low.y, -1.0f);
    EXPECT_LE(high.x, float(kWidth) + 1.0f);
    EXPECT_LE(high.y, float(kHeight) + 1.0f);
    const float gapX = std::max({0.0f, low.x - centre.x, centre.x - high.x});
    const float gapY = std::max({0.0f, low.y - centre.y, centre.y - high.y});
    EXPECT_LE(gapX, 64.0f) << "the tooltip is far from the pointer";
    EXPECT_LE(gapY, 64.0f) << "the tooltip is far from the pointer";
    EXPECT_GT(high.x - low.x, 4.0f);
    EXPECT_GT(high.y - low.y, 4.0f);

    // Its panel and text are drawn where it stands: most of its pixels differ
    // from the screen without it.
    const std::vector<testsupport::Rgba> shown = picture(0, 0, kWidth, kHeight);
    const auto inside = [&](const std::vector<testsupport::Rgba>& all) {
        std::vector<testsupport::Rgba> part;
        size_t i = 0;
        for (int y = 0; y < kHeight; y += 2)
            for (int x = 0; x < kWidth; x += 2, ++i)
                if (x >= int(low.x) + 2 && x < int(high.x) - 2 && y >= int(low.y) + 2 && y < int(high.y) - 2)
                    part.push_back(all[i]);
        return part;
    };
    const auto beforeInside = inside(before);
    const auto shownInside = inside(shown);
    ASSERT_FALSE(shownInside.empty());
    EXPECT_GT(differing(beforeInside, shownInside) * 2, shownInside.size()) << "the tooltip is not drawn";

    // Moving off hides it; the screen is drawn as before.
    hover(2.0f, float(kHeight) - 2.0f);
    frames(2);
    EXPECT_FALSE(manager->currentAlt());
    const auto after = picture(0, 0, kWidth, kHeight);
    EXPECT_LT(differing(inside(after), beforeInside) * 10, beforeInside.size() + 10);
}

} // namespace tooltip_end_to_end_test
