#include "app/GuiScale.h"
#include "app/InputTranslation.h"
#include "app/Locale.h"
#include "app/ShellState.h"
#include "core/Model.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCTextConversion.h"
#include "gui/core/GuiRecorder.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/chat/GUIChatUserBox.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabelWithCurssor.h"
#include "gui/text/GUIRichChatEdit.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/text/GUIRichTextView.h"
#include "app/Dispatcher.h"
#include "core/EventListener.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr int kRight = 79, kLeft = 80, kReturn = 40, kTab = 43;

class TextEditTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        recorder = guitest::Recorder::make(10, 10);
        gui->addWidget(recorder);
    }
    void TearDown() override
    {
        cocos2d::CCIMEDispatcher::sharedDispatcher()->detachCurrentDelegate();
        recorder.reset();
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
    GUIRichTextEditPtr makeField(int32_t width = 120)
    {
        TextStyle style;
        auto field = GUIRichTextEdit::create(style, cocos2d::CCSize(float(width), 30.0f));
        field->setPosition(0, 0, 0x24);
        field->setActionTarget(recorder.get(), 7);
        gui->addWidget(field);
        return field;
    }
    // Real SDL events through the input translation, then one frame.
    void type(const std::string& text)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", text.c_str());
        handleSdlEvent(e);
        frame();
    }
    void key(int scancode, int sym = 0, uint16_t mod = 0)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_Scancode(scancode);
        e.key.keysym.sym = sym ? sym : 1;
        e.key.keysym.mod = mod;
        handleSdlEvent(e);
        frame();
    }
    void backspace() { key(42, SDLK_BACKSPACE); }
    void del() { key(76, SDLK_DELETE); }
    void copy() { key(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL); }
    void paste() { key(SDL_SCANCODE_V, SDLK_v, KMOD_LCTRL); }
    void mouseDownAt(int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        handleSdlEvent(e);
        frame();
    }
    std::vector<Evt> actions() const
    {
        std::vector<Evt> out;
        for (auto& r : recorder->received)
            if (r.evt == Evt::TextFieldFocused || r.evt == Evt::TextFieldUnfocused || r.evt == Evt::TextFieldSubmitted)
                out.push_back(r.evt);
        return out;
    }
    std::shared_ptr<guitest::Recorder> recorder;
};

std::string utf8(const GUIRichTextEdit& field)
{
    return cocos2d::wideToUtf8(field.getText());
}

TEST_F(TextEditTest, EditingKeysAsATable)
{
    struct Step {
        const char* what;
        std::string text;
        int32_t cursor;
    };
    auto field = makeField(300);
    ASSERT_TRUE(field->attachWithIME());
    frame();
    std::vector<std::pair<std::function<void()>, Step>> steps = {
        {[&] { type("abc"); }, {"type", "abc", 3}},
        {[&] { backspace(); }, {"backspace at the end", "ab", 2}},
        {[&] { key(kLeft); }, {"left", "ab", 1}},
        {[&] { backspace(); }, {"backspace inside", "b", 0}},
        {[&] { backspace(); }, {"backspace at 0", "b", 0}},
        {[&] { del(); }, {"delete at 0", "", 0}},
        {[&] { type("дом"); }, {"Cyrillic", "дом", 3}},
        {[&] { key(kLeft); key(kLeft); key(kLeft); key(kLeft); }, {"left stops at 0", "дом", 0}},
        {[&] { type("x"); }, {"insert at the cursor", "xдом", 1}},
        {[&] { key(kRight); key(kRight); key(kRight); key(kRight); }, {"right stops at the end", "xдом", 4}},
        {[&] { del(); }, {"delete at the end", "xдом", 4}},
        {[&] { key(kLeft); del(); }, {"delete inside", "xдо", 3}},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.second.what);
        s.first();
        EXPECT_EQ(utf8(*field), s.second.text);
        EXPECT_EQ(field->getCursor(), s.second.cursor);
        EXPECT_EQ(field->getLabel()->getText(), s.second.text);
        EXPECT_EQ(field->getLabel()->getCursorIndex(), s.second.cursor);
    }
}

TEST_F(TextEditTest, LimitsFiltersAndPassword)
{
    struct Case {
        const char* name;
        int32_t maxLength;
        int32_t filter;
        bool password;
        std::string start;
        std::string typed;
        std::string text;
        int32_t cursor;
        std::string label;
    };
    const Case cases[] = {
        {"max length keeps the first", 5, 0, false, "abcd", "xyz", "abcdx", 5, "abcdx"},
        {"max length counts characters", 3, 0, false, "", "жжжж", "жжж", 3, "жжж"},
        {"digits pass", 0, 1, false, "1", "2", "12", 2, "12"},
        {"letters do not", 0, 1, false, "1", "a", "1", 1, "1"},
        {"trailing digit run of a paste", 0, 1, false, "", "12ab34", "34", 2, "34"},
        {"password shows every character masked", 0, 0, true, "", "secret", "secret", 6, "******"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = makeField(300);
        field->maxLength = c.maxLength;
        field->filter = c.filter;
        field->password = c.password;
        field->setText(c.start);
        ASSERT_TRUE(field->attachWithIME());
        type(c.typed);
        EXPECT_EQ(utf8(*field), c.text);
        EXPECT_EQ(field->getCursor(), c.cursor);
        EXPECT_EQ(field->getLabel()->getText(), c.label);
        frames(120);
        EXPECT_EQ(field->getLabel()->getText(), c.label);
        gui->removeWidget(field);
    }
}

TEST_F(TextEditTest, PasswordRefusesArrowsCopyAndPaste)
{
    auto field = makeField(300);
    field->password = true;
    ASSERT_TRUE(field->attachWithIME());
    type("pw");
    setClipboardText("unchanged");
    key(kLeft);
    EXPECT_EQ(field->getCursor(), 2);
    copy();
    EXPECT_EQ(getClipboardText(), "unchanged");
    paste();
    EXPECT_EQ(utf8(*field), "pw");
    field->detachWithIME();
    EXPECT_EQ(field->getRichView()->getText(), "**");
}

TEST_F(TextEditTest, SubmitNextFieldAndOneKeyboard)
{
    auto first = makeField();
    auto second = makeField();
    first->nextField = second;
    ASSERT_TRUE(first->attachWithIME());
    type("a");
    key(kReturn, SDLK_RETURN);
    EXPECT_FALSE(first->isFocused());
    EXPECT_TRUE(second->isFocused());
    EXPECT_EQ(utf8(*first), "a");
    type("b");
    key(kTab, SDLK_TAB);
    frames(2);
    EXPECT_FALSE(second->isFocused());
    EXPECT_EQ(utf8(*second), "b");
    // Focus, unfocus, submit of the second; the first's focus and unfocus.
    EXPECT_EQ(actions(), (std::vector<Evt>{Evt::TextFieldFocused, Evt::TextFieldUnfocused, Evt::TextFieldFocused,
                                           Evt::TextFieldSubmitted, Evt::TextFieldUnfocused}));
    // A pasted line feed ends the insertion and submits.
    recorder->received.clear();
    second->detachOnSubmit = false;
    second->attachWithIME();
    setClipboardText("x\ny");
    paste();
    frames(2);
    EXPECT_EQ(utf8(*second), "bx");
    EXPECT_TRUE(second->isFocused());
    EXPECT_EQ(actions(), (std::vector<Evt>{Evt::TextFieldFocused, Evt::TextFieldSubmitted}));
    // Another field takes the keyboard away.
    first->attachWithIME();
    EXPECT_FALSE(second->isFocused());
    EXPECT_TRUE(first->isFocused());
    EXPECT_EQ(cocos2d::CCIMEDispatcher::sharedDispatcher()->currentDelegate(), first.get());
}

TEST_F(TextEditTest, MultiLineEnterBreaksTabDoesNothing)
{
    auto field = GUIRichTextEdit::createWithRichText("static/data/font/normal.fnt", 200, 0);
    gui->addWidget(field);
    ASSERT_TRUE(field->attachWithIME());
    type("a");
    key(kTab, SDLK_TAB);
    key(kReturn, SDLK_RETURN);
    type("b");
    EXPECT_EQ(utf8(*field), "a\nb");
    EXPECT_TRUE(field->isFocused());
}

TEST_F(TextEditTest, PlaceholderAndOutsidePress)
{
    auto field = makeField();
    field->placeholder = L"Ник";
    field->setText("");
    EXPECT_EQ(field->getRichView()->getText(), "Ник");
    EXPECT_FALSE(field->getRichView()->isHidden());
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(field->getRichView()->isHidden());
    EXPECT_EQ(field->getLabel()->getText(), "");
    // A press inside keeps the keyboard (window y grows downwards).
    mouseDownAt(10, kHeight - 10);
    EXPECT_TRUE(field->isFocused());
    field->loseFocusOnOutsideClick = false;
    mouseDownAt(100, 5);
    EXPECT_TRUE(field->isFocused());
    field->loseFocusOnOutsideClick = true;
    mouseDownAt(100, 5);
    EXPECT_FALSE(field->isFocused());
}

// Queued Model events of one code, as they arrive.
struct EventLog : EventListener {
    explicit EventLog(Evt code) : code(code) { Model::instance()->addListener(code, this); }
    ~EventLog() override { Model::instance()->removeListener(code, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& params) override { received.push_back(params); }
    Evt code;
    std::vector<EventParams> received;
};

core::Amf tableRow(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf v = core::Amf::makeArray();
    for (const auto& m : members)
        v[m.first] = m.second;
    return v;
}

// An unfocused field shows its placeholder and its text through the game's
// markup view: elements, smileys and their links work there; a click on a
// link opens it, and every click takes the keyboard.
TEST_F(TextEditTest, UnfocusedFieldShowsMarkupElementsSmileysAndLinks)
{
    World& w = World::instance();
    AmfLongMap<ItemTpl> tpls;
    tpls[42] = ItemTpl::fromAmf(tableRow({{"id", core::Amf(42)}, {"title", core::Amf(std::string("Sword"))}}));
    w.setItemTpls(std::move(tpls));
    AmfMap<Smile> smiles;
    smiles["(smile)"] = Smile::fromAmf(tableRow({{"title", core::Amf(std::string("smile"))},
                                                 {"pictureMobile", core::Amf(std::string("static/data/gui/icons/info.png"))}}));
    w.setSmiles(std::move(smiles));

    auto field = makeField(400);
    field->placeholder = L"{item 42} (smile)";
    field->setText("");
    frames(2);
    auto view = field->getRichView();
    ASSERT_FALSE(view->isHidden());
    ASSERT_EQ(view->getLinks().size(), 1u);
    EXPECT_EQ(view->getSmileyCount(), 1);
    EXPECT_FALSE(testsupport::labelTreeHas(*view, "item"));
    EXPECT_TRUE(testsupport::labelTreeHas(*view, "Sword"));

    // The typed text shows the same way once the field lets the keyboard go.
    ASSERT_TRUE(field->attachWithIME());
    type("(smile)");
    field->detachWithIME();
    frames(2);
    EXPECT_EQ(utf8(*field), "(smile)");
    EXPECT_EQ(field->getRichView()->getSmileyCount(), 1);
    EXPECT_FALSE(testsupport::labelTreeHas(*view, "smile"));

    field->setText("");
    frames(2);
    EventLog links(Evt::TextLinkClicked);
    const RichTextLink& link = view->getLinks().at(0);
    const cocos2d::CCPoint word = view->getContent()->convertToWorldSpace(
        cocos2d::CCPoint(float(link.left) + float(link.width) / 2, float(link.bottom) + float(link.height) / 2));
    press(word.x, word.y);
    frame();
    release(word.x, word.y);
    frames(4);
    ASSERT_EQ(links.received.size(), 1u);
    EXPECT_EQ(getAnyValue<std::string>(links.received[0], "tag", ""), "iteminfo");
    EXPECT_EQ(getAnyValue<int32_t>(links.received[0], "itemTplId", 0), 42);
    // The same click takes the keyboard.
    EXPECT_TRUE(field->isFocused());
    field->detachWithIME();

    // Beside the text the field takes the keyboard and opens nothing.
    const cocos2d::CCPoint beside = field->convertToWorldSpace(cocos2d::CCPoint(380.0f, 15.0f));
    press(beside.x, beside.y);
    frame();
    release(beside.x, beside.y);
    frames(4);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(links.received.size(), 1u);

    w.setItemTpls({});
    w.setSmiles({});
}

// The two backgrounds sit under keys 0 and 1 whatever key their tilesets
// were made with; the focused one shows only while the field holds the
// keyboard.
TEST_F(TextEditTest, BackgroundsTakeKeysZeroAndOne)
{
    auto field = makeField(200);
    auto normal = createNineSliceTileset(5, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_", 8);
    auto focused = createNineSliceTileset(5, "static/data/gui/tilesets/general/edit_fields/edit_small_selected_", 8);
    ASSERT_TRUE(normal && focused);
    field->setNormalBackground(normal);
    field->setFocusedBackground(focused);
    EXPECT_EQ(field->getAttachedNode(0), normal);
    EXPECT_EQ(field->getAttachedNode(1), focused);
    EXPECT_EQ(field->getAttachedNode(5), nullptr);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(focused->isVisible());
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(focused->isVisible());
    field->detachWithIME();
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(focused->isVisible());
}

TEST_F(TextEditTest, MouseSelectionCopyPasteAndDelete)
{
    auto field = makeField(300);
    field->setText("hello world");
    // A click on the unfocused field takes the keyboard.
    press(20, 15);
    frame();
    release(20, 15);
    frames(3);
    ASSERT_TRUE(field->isFocused());
    auto label = field->getLabel();
    auto at = [&](int32_t index) {
        // A point inside the character's box, in GL pixels.
        label->setCursorIndex(index);
        const cocos2d::CCPoint p = label->getCursorPoint();
        return label->convertToWorldSpace(cocos2d::CCPoint(p.x + 1.0f, p.y + 2.0f));
    };
    const cocos2d::CCPoint from = at(6);
    const cocos2d::CCPoint to = at(10);
    press(from.x, from.y);
    frames(2);
    EXPECT_EQ(field->getCursor(), 6);
    move(to.x, to.y);
    frames(2);
    release(to.x, to.y);
    frames(2);
    EXPECT_EQ(field->getSelectionEnd(), 10);
    copy();
    EXPECT_EQ(getClipboardText(), "worl");
    backspace();
    EXPECT_EQ(utf8(*field), "hello d");
    EXPECT_EQ(field->getCursor(), 6);
    paste();
    EXPECT_EQ(utf8(*field), "hello world");
}

// Counts one Model event.
struct EventCounter : EventListener {
    explicit EventCounter(Evt code) : code(code) { Model::instance()->addListener(code, this); }
    ~EventCounter() override { Model::instance()->removeListener(code, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams&) override { ++count; }
    Evt code;
    int count = 0;
};

class ChatLineTest : public TextEditTest {
protected:
    GUIRichChatEditPtr makeLine(int32_t width = 600)
    {
        TextStyle style;
        auto line = GUIRichChatEdit::create(style, cocos2d::CCSize(float(width), 36.0f));
        line->setPosition(0, 0, 0x24);
        line->setActionTarget(recorder.get(), 7);
        gui->addWidget(line);
        return line;
    }
    static std::shared_ptr<GUIChatUserBox> box(int32_t width) { return GUIChatUserBox::create("nick", width, 20); }
};

TEST_F(ChatLineTest, BackspaceOnAnEmptyLineTakesTheLastRecipient)
{
    auto line = makeLine();
    auto first = box(50), second = box(70);
    line->addUserBox(first, false);
    line->addUserBox(second, true);
    EXPECT_TRUE(line->isFocused()); // asked to take the keyboard
    frame();
    const int32_t both = line->getRecipientsWidth();
    EXPECT_GE(both, 120);
    struct Step {
        const char* what;
        std::function<void()> act;
        std::string text;
        size_t boxes;
    };
    const Step steps[] = {
        {"type", [&] { type("ab"); }, "ab", 2},
        {"backspace on text keeps the boxes", [&] { backspace(); }, "a", 2},
        {"empty the text", [&] { backspace(); }, "", 2},
        {"backspace takes the second", [&] { backspace(); }, "", 1},
        {"then the first", [&] { backspace(); }, "", 0},
        {"then nothing", [&] { backspace(); }, "", 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(utf8(*line), s.text);
        ASSERT_EQ(line->getUserBoxes().size(), s.boxes);
        if (s.boxes == 1) {
            EXPECT_EQ(line->getUserBoxes()[0], first);
        }
    }
    EXPECT_EQ(line->getRecipientsWidth(), both - (70 + 2) - (50 + 2));
    EXPECT_EQ(first->getParent(), nullptr);
}

TEST_F(ChatLineTest, BoxesThatOverflowScrollAndLeaveTheTextItsMinimum)
{
    const float g = guiScale;
    auto line = makeLine(600);
    const int32_t fullText = line->getInner()->getWidth();
    line->addUserBox(box(60), false);
    frame();
    // The boxes fit: the text starts 10·g right of them and ends 10·g before the end.
    const int32_t shown = line->getRecipientsWidth();
    const auto& panel = line->getRecipients();
    const int32_t pads = panel->getPaddingLeft() + panel->getPaddingRight();
    EXPECT_EQ(line->getInner()->getLeft(), int32_t(float(pads + shown) + 10 * g));
    EXPECT_EQ(line->getInner()->getWidth(), 600 - (pads + shown) - int32_t(20 * g));
    EXPECT_LT(line->getInner()->getWidth(), fullText);

    for (int i = 0; i < 8; ++i)
        line->addUserBox(box(80), false);
    frame();
    EXPECT_EQ(line->getInner()->getWidth(), int32_t(60 * g));
    EXPECT_EQ(panel->getWidth(), 600 - int32_t(80 * g));
    EXPECT_EQ(line->getInner()->getLeft(), int32_t(600.0f - 80 * g + 10 * g));

    line->clearUserBoxes();
    frame();
    EXPECT_TRUE(line->getUserBoxes().empty());
    EXPECT_EQ(line->getRecipientsWidth(), 0);
    EXPECT_EQ(line->getInner()->getWidth(), 600 - pads - int32_t(20 * g));
}

TEST_F(ChatLineTest, LanguageFlagButtonsAndTheChangeEvent)
{
    AmfMap<AmfMap<int32_t>> enums;
    enums["langs"]["de"] = 3;
    World::instance().setEnum(std::move(enums));
    auto line = makeLine(600);
    line->setLanguage(3);
    ASSERT_EQ(line->getFlagHolder()->getChildCount(), 1);
    const int32_t flag = line->getFlagHolder()->getWidth();
    EXPECT_GT(flag, 0);
    EXPECT_EQ(line->getRecipients()->getLeft(), flag);
    line->setLanguage(9); // no such language: no flag, the room goes to the text
    EXPECT_EQ(line->getFlagHolder()->getChildCount(), 0);

    auto buttons = GUIFrame::createWithSize(90, 30);
    line->setButtonsFrame(buttons);
    EXPECT_EQ(buttons->getLeft() + buttons->getWidth() - 1, 600); // its right edge at the line's end

    // 306 for every change typed while the line holds the keyboard.
    EventCounter changes(Evt::ChatInputChanged);
    type("x");
    EXPECT_EQ(changes.count, 0); // not focused yet
    ASSERT_TRUE(line->attachWithIME());
    frame();
    type("ab");
    backspace();
    frame();
    EXPECT_EQ(changes.count, 3); // one per character typed or deleted
    World::instance().setEnum({});
}

TEST_F(ChatLineTest, PasteMovesTheKeyboardToTheLine)
{
    auto other = makeField(200);
    auto line = makeLine(600);
    ASSERT_TRUE(other->attachWithIME());
    frame();
    setClipboardText("привет");
    line->pasteFromClipboard();
    EXPECT_TRUE(line->isFocused());
    EXPECT_FALSE(other->isFocused());
    frames(2);
    EXPECT_EQ(utf8(*line), "привет");
    EXPECT_EQ(utf8(*other), "");
}

} // namespace
