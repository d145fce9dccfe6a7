#include "app/InputTranslation.h"
#include "app/Locale.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "engine/CCIMEDispatcher.h"
#include "gui/buttons/GUINumpad.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIInputNumber.h"
#include "support/GuiBundleAtlas.h"
#include "support/ToolkitTestScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct NumpadAnswers : EventListener {
    NumpadAnswers()
    {
        Model::instance()->addListener(Evt::NumpadValue, this);
        Model::instance()->addListener(Evt::NumpadClosed, this);
    }
    ~NumpadAnswers() override
    {
        Model::instance()->removeListener(Evt::NumpadValue, this);
        Model::instance()->removeListener(Evt::NumpadClosed, this);
    }
    void onEvent(Evt code, EventDispatcher*, const EventParams& p) override
    {
        const std::string name = getAnyValue<std::string>(p, "name", "?");
        if (code == Evt::NumpadValue)
            seen.push_back(name + "=" + std::to_string(getAnyValue<int32_t>(p, "value", -99)));
        else
            seen.push_back(name + " closed");
    }
    std::vector<std::string> seen;
};

class NumpadTest : public testsupport::ToolkitTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        ToolkitTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        pad = GUINumpad::create();
        gui->addWidget(pad);
    }
    void TearDown() override
    {
        pad.reset();
        ToolkitTestScreen::TearDown();
        setLanguageArgument("");
    }
    // Keys: digits and 'x' (close), 'v' (OK), '<' (delete) clicked on the pad.
    void keys(const std::string& sequence)
    {
        for (char c : sequence) {
            const int32_t code = c == 'x' ? GUINumpad::kClose : c == 'v' ? GUINumpad::kOk
                                 : c == '<' ? GUINumpad::kDelete : c - '0';
            GUIWidgetPtr key;
            for (auto& child : pad->getChildren())
                if (child->getTag() == code && std::dynamic_pointer_cast<GUISpriteButton>(child))
                    key = child;
            ASSERT_TRUE(key) << c;
            key->dispatchAction(Evt::WidgetClick, WidgetParam{});
            frames(2);
        }
    }
    void typed(const std::string& text)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", text.c_str());
        handleSdlEvent(e);
        frame();
    }
    void keyDown(int scancode, int sym)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_Scancode(scancode);
        e.key.keysym.sym = sym;
        handleSdlEvent(e);
        frame();
    }
    std::shared_ptr<GUINumpad> pad;
};

TEST_F(NumpadTest, KeysAsATable)
{
    struct Case {
        const char* name;
        int32_t maximum;
        int32_t start;
        std::string keys;
        std::string display;
        int32_t value;
    };
    const Case cases[] = {
        {"the first key replaces the initial value", 0, 50, "75", "75", 75},
        {"delete first empties", 0, 50, "<", "", 0},
        {"leading zero refused", 0, 50, "0", "50", 50},
        {"zero after a digit", 0, 0, "<10", "10", 10},
        {"maximum reached exactly", 100, 0, "<100", "100", 100},
        {"above the maximum refused", 100, 0, "<101", "10", 10},
        {"nothing past a full maximum", 100, 0, "<1009", "100", 100},
        {"capped at a million", 0, 0, "<9999999", "1000000", 1000000},
        {"more digits stay capped", 0, 0, "<99999999", "1000000", 1000000},
        {"deleting digits", 0, 0, "<123<", "12", 12},
        {"maximum above a million", 5000000, 0, "<9999999", "1000000", 1000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pad->openRequest("req", "Количество", "", c.maximum, c.start);
        EXPECT_TRUE(pad->replacesOnKey());
        EXPECT_EQ(pad->getDisplay()->getText(), std::to_string(c.start));
        EXPECT_EQ(pad->getDisplay()->getLabel()->getOpacity(), 128);
        keys(c.keys);
        EXPECT_EQ(pad->getDisplay()->getText(), c.display);
        EXPECT_EQ(pad->getValue(), c.value);
        EXPECT_LE(pad->getMaximum(), GUINumpad::kMaximum);
    }
}

TEST_F(NumpadTest, AnswersAndKeyboard)
{
    NumpadAnswers answers;
    pad->openRequest("a", "t", "", 0, 50);
    keys("<v");
    EXPECT_FALSE(pad->isOpen());
    pad->openRequest("b", "t", "", 0, 3);
    keys("x");
    frame();
    // OK sends the value before the close; a new request announces nothing
    // itself (the main window tells the previous owner).
    EXPECT_EQ(answers.seen, (std::vector<std::string>{"a=0", "a closed", "b closed"}));

    answers.seen.clear();
    pad->openRequest("kb", "t", "", 0, 0);
    EXPECT_EQ(cocos2d::CCIMEDispatcher::sharedDispatcher()->currentDelegate(), &pad->keyboard());
    typed("5");
    typed("a");
    typed("12");
    keyDown(76, SDLK_DELETE);
    EXPECT_EQ(pad->getDisplay()->getText(), "51");
    keyDown(42, SDLK_BACKSPACE);
    EXPECT_EQ(pad->getDisplay()->getText(), "5");
    keyDown(40, SDLK_RETURN);
    frame();
    EXPECT_FALSE(pad->isOpen());
    EXPECT_FALSE(cocos2d::CCIMEDispatcher::sharedDispatcher()->hasCurrentDelegate());
    EXPECT_EQ(answers.seen, (std::vector<std::string>{"kb=5", "kb closed"}));
}

TEST_F(NumpadTest, InputNumberFrameAndSizes)
{
    auto empty = GUIInputNumber::create(cocos2d::CCSize(0.0f, 10.0f), cocos2d::ccColor3B{255, 255, 255}, true);
    auto frame = empty->getAttachedNode(0);
    ASSERT_TRUE(frame);
    EXPECT_EQ(empty->getHeight(), frame->getMinHeight());
    EXPECT_EQ(empty->getPadding(), (frame->getLeftWidth() + frame->getRightWidth()) / 2);
    // Pressed tint only with an action target.
    empty->setPressed(true);
    EXPECT_EQ(frame->getColor().r, 255);
    empty->setActionTarget(gui.get(), 1);
    empty->setPressed(true);
    EXPECT_EQ(frame->getColor().r, 192);
    empty->setPressed(false);
    EXPECT_EQ(frame->getColor().r, 255);

    auto fitted = GUIInputNumber::createWithText("12", "static/data/font/normal.fnt", {0, 0, 0}, false);
    EXPECT_EQ(fitted->getWidth(), fitted->getLabel()->getWidth());
    EXPECT_EQ(fitted->getHeight(), fitted->getLabel()->getHeight());
    fitted->fitToText = true;
    fitted->setText("123456");
    EXPECT_EQ(fitted->getWidth(), fitted->getLabel()->getWidth());
    EXPECT_EQ(leadingInteger("42abc"), 42);
    EXPECT_EQ(leadingInteger(""), 0);
    EXPECT_EQ(leadingInteger("99999999999"), INT32_MAX);
}

} // namespace
