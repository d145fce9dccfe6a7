#include "app/InputTranslation.h"
#include "app/ShellState.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "engine/CCDirector.h"
#include "engine/CCIMEDelegate.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCTouchDispatcher.h"
#include "gui/core/GuiHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes every Model event of the input codes, immediate or queued.
struct Collector : EventListener {
    Collector()
    {
        for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 273})
            Model::instance()->addListener(Evt(c), this);
    }
    void onEvent(Evt code, EventDispatcher*, const EventParams& params) override
    {
        codes.push_back(int(code));
        last = params;
    }
    std::vector<int> codes;
    EventParams last;
};

struct Field : cocos2d::CCIMEDelegate {
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void insertText(const char* t, int32_t n) override { received.push_back(std::string(t, size_t(n))); }
    void deleteBackward() override { received.push_back("<back"); }
    void deleteForward() override { received.push_back("forward>"); }
    std::vector<std::string> received;
};

struct Pointer : cocos2d::CCTouchDelegate {
    void touchesBegan(const cocos2d::CCTouchSet& s) override { note("began", s); }
    void touchesMoved(const cocos2d::CCTouchSet& s) override { note("moved", s); }
    void touchesEnded(const cocos2d::CCTouchSet& s) override { note("ended", s); }
    void mouseWheel(const cocos2d::CCTouchPtr& t) override
    {
        seen.push_back("wheel");
        last = t;
    }
    void note(const char* what, const cocos2d::CCTouchSet& s)
    {
        seen.push_back(what);
        last = *s.begin();
    }
    std::vector<std::string> seen;
    cocos2d::CCTouchPtr last;
};

SDL_Event key(uint32_t type, int scancode, int sym, uint16_t mod)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = SDL_Scancode(scancode);
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

class InputTranslation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A main window an earlier test left (with an alert open, say)
        // would take the keys as a modal layer: these tests have none.
        savedHost = &guiHost();
        setGuiHost(nullptr);
        Model::instance()->dispatchQueuedEvents();
        ShellState::lastMousePosition = {-1, -1};
        ShellState::inputScale[0] = ShellState::inputScale[1] = 1.0f;
        pointer = std::make_shared<Pointer>();
        cocos2d::CCTouchDispatcher::sharedDispatcher()->addStandardDelegate(pointer, 0);
    }
    void TearDown() override
    {
        cocos2d::CCTouchDispatcher::sharedDispatcher()->removeDelegate(pointer);
        cocos2d::CCIMEDispatcher::sharedDispatcher()->detachCurrentDelegate();
        setGuiHost(savedHost);
    }
    // The codes one event raises, immediate ones first as they happen.
    std::vector<int> raise(const SDL_Event& e)
    {
        collector.codes.clear();
        handleSdlEvent(e);
        Model::instance()->dispatchQueuedEvents();
        return collector.codes;
    }

    Collector collector;
    std::shared_ptr<Pointer> pointer;
    GuiHost* savedHost = nullptr;
};

TEST_F(InputTranslation, KeyTable)
{
    const uint16_t ctrl = KMOD_LCTRL, alt = KMOD_LALT, shift = KMOD_LSHIFT;
    struct Case {
        uint32_t type;
        int scancode, sym;
        uint16_t mod;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {SDL_KEYDOWN, 6, 'c', ctrl, {13}},                       // copy: nothing else
        {SDL_KEYDOWN, 25, 'v', ctrl, {12}},                      // paste
        {SDL_KEYDOWN, 15, 'l', uint16_t(ctrl | alt | shift), {273}}, // log window
        {SDL_KEYDOWN, 15, 'l', uint16_t(ctrl | alt), {3}},       // not all three held
        {SDL_KEYDOWN, 6, 'c', 0, {3}},
        {SDL_KEYDOWN, 6, 0, 0, {}},                              // key code 0: nothing at all
        {SDL_KEYDOWN, 40, 13, 0, {11, 3}},                       // Return: pressed at once
        {SDL_KEYDOWN, 88, 13, 0, {11, 3}},                       // keypad Enter
        {SDL_KEYDOWN, 40, 13, shift, {3}},
        {SDL_KEYDOWN, 40, 13, KMOD_CAPS, {11, 3}},               // Caps Lock is no modifier
        {SDL_KEYUP, 40, 13, 0, {10, 2}},
        {SDL_KEYUP, 40, 13, shift, {2}},
        {SDL_KEYUP, 41, 27, 0, {4, 2}},                          // Escape: back key
        {SDL_KEYDOWN, 43, 9, 0, {3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(raise(key(c.type, c.scancode, c.sym, c.mod)), c.codes) << c.scancode << " " << c.mod;

    raise(key(SDL_KEYDOWN, 4, 'a', 0));
    EXPECT_EQ(getAnyValue<int32_t>(collector.last, "keyCode", -1), 4);
    const SDL_Event* copy = findAnyValue<SDL_Event>(collector.last, "event");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->key.keysym.sym, 'a');
}

TEST_F(InputTranslation, EditingKeysGoToTheCurrentTextField)
{
    Field field;
    ASSERT_TRUE(field.attachWithIME());
    // Return with a field inserts a line feed instead of the pressed event.
    EXPECT_EQ(raise(key(SDL_KEYDOWN, 40, 13, 0)), (std::vector<int>{3}));
    // Releasing Return announces it whether or not a field holds the keyboard.
    EXPECT_EQ(raise(key(SDL_KEYUP, 40, 13, 0)), (std::vector<int>{10, 2}));
    raise(key(SDL_KEYDOWN, 43, 9, 0));
    raise(key(SDL_KEYDOWN, 42, 8, 0));
    raise(key(SDL_KEYDOWN, 76, 127, 0));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "ä!");
    EXPECT_EQ(raise(text), (std::vector<int>{9}));
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "");
    EXPECT_EQ(raise(text), (std::vector<int>{9}));
    EXPECT_EQ(field.received, (std::vector<std::string>{"\n", "\t", "<back", "forward>", "ä!"}));
}

TEST_F(InputTranslation, MouseInRenderPixels)
{
    ShellState::inputScale[0] = ShellState::inputScale[1] = 2.0f;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 2;
    e.button.x = 100;
    e.button.y = 50;
    EXPECT_EQ(raise(e), (std::vector<int>{6}));
    EXPECT_EQ(getAnyValue<int32_t>(collector.last, "x", -1), 200);
    EXPECT_EQ(getAnyValue<int32_t>(collector.last, "y", -1), 100);
    EXPECT_EQ(getAnyValue<int32_t>(collector.last, "button", -1), 1);
    ASSERT_TRUE(pointer->last);
    EXPECT_TRUE(pointer->last->doubleClick);
    EXPECT_EQ(pointer->last->position, cocos2d::CCPoint(200, 100));

    // A right click only moves the last position.
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 10;
    pointer->seen.clear();
    EXPECT_TRUE(raise(e).empty());
    EXPECT_TRUE(pointer->seen.empty());
    EXPECT_EQ(ShellState::lastMousePosition.x, 20);

    // Dragging with two buttons moves no touch but still reports the motion.
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 5;
    m.motion.y = 6;
    m.motion.state = SDL_BUTTON_LMASK | SDL_BUTTON_RMASK;
    EXPECT_EQ(raise(m), (std::vector<int>{7}));
    EXPECT_TRUE(pointer->seen.empty());
    m.motion.state = SDL_BUTTON_LMASK;
    raise(m);
    EXPECT_EQ(pointer->seen, (std::vector<std::string>{"moved"}));

    SDL_Event up{};
    up.type = SDL_MOUSEBUTTONUP;
    up.button.button = SDL_BUTTON_LEFT;
    up.button.x = 7;
    up.button.y = 8;
    EXPECT_EQ(raise(up), (std::vector<int>{5}));
    EXPECT_FALSE(pointer->last->doubleClick);
}

TEST_F(InputTranslation, WheelReportsTheLastPosition)
{
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.x = 1;
    w.wheel.y = -3;
    EXPECT_EQ(raise(w), (std::vector<int>{8}));
    EXPECT_EQ(getAnyValue<int32_t>(collector.last, "y", 0), -3);
    ASSERT_TRUE(pointer->last);
    EXPECT_FLOAT_EQ(pointer->last->wheelAmount, -2.0f);
    EXPECT_EQ(pointer->last->position, cocos2d::CCPoint(-1, -1)); // before any mouse event
}

TEST_F(InputTranslation, WindowEvents)
{
    auto director = cocos2d::CCDirector::sharedDirector();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    raise(e);
    EXPECT_TRUE(director->isPaused());
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    raise(e);
    EXPECT_FALSE(director->isPaused());

    e.window.event = SDL_WINDOWEVENT_LEAVE;
    EXPECT_EQ(raise(e), (std::vector<int>{1}));
    EXPECT_EQ(getAnyValue<std::string>(collector.last, "evt", ""), "lost_mouse_focus");
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_EQ(raise(e), (std::vector<int>{1}));
    // Leaving keeps the last position, so hover goes on where the mouse was.
    ShellState::lastMousePosition = {3, 4};
    raise(e);
    EXPECT_EQ(ShellState::lastMousePosition.x, 3);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ShellState::running = true;
    raise(quit);
    EXPECT_FALSE(ShellState::running);
}

} // namespace

#include "engine/GLView.h"

namespace {

TEST(WindowSize, ViewDirectorInputScaleAndBackgroundFollow)
{
    auto& view = cocos2d::GLView::sharedView();
    auto director = cocos2d::CCDirector::sharedDirector();
    director->attachView(&view);
    // No window in this test: the recorded sizes stand for what SDL reports.
    ShellState::windowSize = {100, 50};
    ShellState::renderSize = {200, 100};
    auto picture = cocos2d::CCNode::create();
    picture->setContentSize(cocos2d::CCSize(100, 25));
    view.backgroundNode = picture;

    onWindowSizeChanged(false);
    EXPECT_EQ(view.getFrameSize(), cocos2d::CCSize(200, 100));
    EXPECT_EQ(director->getWindowSize(), cocos2d::CCSize(200, 100));
    EXPECT_FLOAT_EQ(ShellState::inputScale[0], 2.0f);
    EXPECT_FLOAT_EQ(ShellState::inputScale[1], 2.0f);
    // The picture covers the render area: the larger of 2 and 4.
    EXPECT_EQ(picture->getPosition(), cocos2d::CCPoint(100, 50));
    EXPECT_FLOAT_EQ(picture->getScale(), 4.0f);

    // A picture without size is placed but not scaled into infinity.
    view.backgroundNode = cocos2d::CCNode::create();
    onWindowSizeChanged(false);
    EXPECT_FLOAT_EQ(view.backgroundNode->getScale(), 1.0f);
    view.backgroundNode.reset();
    ShellState::inputScale[0] = ShellState::inputScale[1] = 1.0f;
}

} // namespace
