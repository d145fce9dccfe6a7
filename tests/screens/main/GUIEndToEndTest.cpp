#include "app/InputTranslation.h"
#include "app/MainLayer.h"
#include "app/ShellState.h"
#include "engine/CCTouchDispatcher.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GuiRecorder.h"
#include "screens/main/MainGUI.h"
#include "support/GuiTestScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

using guitest::makeWidget;
using guitest::Recorder;

namespace guiendtoendtest {

class GUIEndToEndTest : public testsupport::GuiTestScreen {};

SDL_Event mouseButton(Uint32 type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

} // namespace guiendtoendtest

using namespace guiendtoendtest;

// SDL mouse events go through the input translation, the touch dispatcher
// and the root layer into World, which offers them to the main window; a
// widget inside a clipped frame receives the press and the click.
TEST_F(GUIEndToEndTest, SdlMouseEventsReachAWidgetInsideAClippedFrameOfTheMainWindow)
{
    auto layer = MainLayer::create();
    auto dispatcher = cocos2d::CCTouchDispatcher::sharedDispatcher();
    dispatcher->addStandardDelegate(layer, 0);
    ShellState::inputScale[0] = ShellState::inputScale[1] = 1.0f;

    auto target = Recorder::make(kWidth, kHeight);
    gui->addWidget(target);
    auto viewport = GUIFrame::createWithSize(60, 40);
    viewport->setPosition(10, 10, 0x24);
    viewport->setClipping(true, true);
    target->addWidget(viewport);
    auto button = makeWidget(5, 5, 20, 20);
    viewport->addWidget(button);
    button->setActionTarget(target.get(), 4);
    frames(3);
    target->received.clear();

    // Window y grows downwards: GL (20, 20) is window (20, kHeight - 20).
    handleSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 20, kHeight - 20));
    handleSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, 20, kHeight - 20));
    frames(3);
    dispatcher->removeDelegate(layer);

    const auto codes = target->codes();
    EXPECT_EQ(codes, (std::vector<Evt>{Evt::WidgetPress, Evt::WidgetClick, Evt::WidgetMoveOutside}));
    ASSERT_FALSE(target->received.empty());
    EXPECT_EQ(target->received[0].id, 4);
    EXPECT_EQ(target->received[0].param.i, (20 << 16) | 20);
}
