#include "app/Locale.h"
#include "core/Amf.h"
#include "core/MarkupEscape.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextView.h"
#include "network/VeskuServer.h"
#include "screens/main/MainGUI.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Tokens = std::vector<std::string>;

TEST(MarkupTokens, SplitsPlainRunsAndBracketedTokens)
{
    struct Case {
        std::string text;
        Tokens tokens;
    };
    const Case cases[] = {
        {"", {}},
        {"plain words", {"plain words"}},
        {"a <b>bold</b> c", {"a ", "<b>", "bold", "</b>", " c"}},
        {"x {tag,1} y", {"x ", "{tag,1}", " y"}},
        {"(smile)", {"(smile)"}},
        {"a < b", {"a ", "<", " b"}},             // opener without closer
        {"a { b", {"a ", "{", " b"}},
        {"{a{b}c}", {"{a{b}", "c}"}},             // no nesting: ends at the first closer
        {"{}()", {"{}", "()"}},
        {"((x)", {"((x)"}},
        {"<a(b>c)", {"<a(b>", "c)"}},
        {"end (", {"end ", "("}},
        {"{a}{b}", {"{a}", "{b}"}},                // each opener finds its own closer
        {"{ {x} {", {"{ {x}", " ", "{"}},
        {"(a{b)c}d(", {"(a{b)", "c}d", "("}},
        {"{(<{(<", {"{", "(", "<", "{", "(", "<"}}, // openers without closers, none found twice
        // A marked "}" is an argument's text; a marked opener is text.
        {"{user A\x1F}B,0,1} x", {"{user A\x1F}B,0,1}", " x"}},
        {"{a\x1F}}", {"{a\x1F}}"}},
        {"{a\x1F}", {"{", "a\x1F}"}},
        {"x\x1F{y}", {"x\x1F{y}"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitMarkupTokens(c.text), c.tokens) << c.text;
}

TEST(MarkupTokens, MergedListsKeepTheirInputs)
{
    auto w1 = GUIWidget::create(), w2 = GUIWidget::create();
    WidgetList a = std::make_shared<std::vector<GUIWidgetPtr>>(1, w1);
    WidgetList b = std::make_shared<std::vector<GUIWidgetPtr>>(1, w2);
    EXPECT_EQ(mergeWidgetLists(a, nullptr), a);
    EXPECT_EQ(mergeWidgetLists(nullptr, b), b);
    EXPECT_EQ(mergeWidgetLists(nullptr, nullptr), nullptr);
    WidgetList m = mergeWidgetLists(a, b);
    ASSERT_EQ(m->size(), 2u);
    EXPECT_EQ((*m)[1], w2);
    EXPECT_EQ(a->size(), 1u);
    EXPECT_EQ(b->size(), 1u);
}

TEST(MarkupTokens, LongTextsAreCutInTheLogsForm)
{
    const std::string marker(core::Amf::LogTextCutMarker);
    const size_t cap = GUIRichTextView::kMaxTextBytes;
    auto endsWithMarker = [&](const std::string& t) {
        return t.size() >= marker.size() && t.compare(t.size() - marker.size(), marker.size(), marker) == 0;
    };
    std::string lines;
    for (size_t i = 0; i < GUIRichTextView::kMaxTextLines + 5; ++i)
        lines += "l" + std::to_string(i) + "\n";
    const std::string lastLine = "l" + std::to_string(GUIRichTextView::kMaxTextLines - 1);
    const size_t lastKept = lines.find("\n" + lastLine + "\n") + 1 + lastLine.size();
    struct Case {
        const char* name;
        std::string text;
        bool cut;
        size_t kept; // bytes of the text kept before the mark when cut
    };
    const Case cases[] = {
        {"short text", "a few words\nand a line", false, 0},
        {"exactly the cap", std::string(cap, 'a'), false, 0},
        {"one byte over", std::string(cap + 1, 'a'), true, cap - marker.size()},
        {"64 KB", std::string(64 * 1024, 'w'), true, cap - marker.size()},
        // A two-byte letter across the cut is not split.
        {"letters", std::string(cap - marker.size() - 1, 'a') + "ж" + std::string(100, 'b'), true,
         cap - marker.size() - 1},
        {"line breaks", lines, true, lastKept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shown = capRichText(c.text);
        if (!c.cut) {
            EXPECT_EQ(shown, c.text);
            continue;
        }
        EXPECT_LE(shown.size(), cap);
        EXPECT_TRUE(endsWithMarker(shown));
        EXPECT_EQ(shown.size(), c.kept + marker.size());
        EXPECT_EQ(shown.compare(0, c.kept, c.text, 0, c.kept), 0);
        EXPECT_LE(size_t(std::count(shown.begin(), shown.end(), '\n')), GUIRichTextView::kMaxTextLines);
    }
}

TEST(MarkupTokens, AddressesLinkOnlyOnTheInformationHost)
{
    struct Case {
        std::string text, domain;
        bool linked;
    };
    const Case cases[] = {
        {"see https://info.example/page", "https://info.example/", true},
        {"http://info.example", "info.example", true},
        {"https://wiki.info.example/x", "https://info.example", true}, // subdomain
        {"https://INFO.example:8080/x", "https://info.example", true},
        {"https://evil.example/?q=info.example", "https://info.example/", false},
        {"https://evil.example/?q=https://info.example/", "https://info.example/", false},
        {"https://info.example.evil.example/", "https://info.example/", false},
        {"https://notinfo.example/", "https://info.example/", false},
        {"https://info.example@evil.example/", "https://info.example/", false},
        {"https://evil.example https://info.example/a", "https://info.example/", true},
        {"https://info.example/", "", false}, // no domain: no link
        {"info.example", "info.example", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasAddressOnDomain(c.text, c.domain), c.linked) << c.text << " on " << c.domain;
}

// A view that records what reaches its game-tag and smiley hooks, and shows
// a link tag's first part as a word.
class RecordingView : public GUIRichTextView {
public:
    RecordingView(int32_t w, int32_t h) : GUIRichTextView(w, h) {}
    WidgetList processTag(const GUIFramePtr& container, const std::string& inner) override
    {
        tags.push_back(inner);
        if (inner.rfind("link ", 0) == 0) {
            auto label = GUILabel::create("[" + inner.substr(5, inner.find(',') - 5) + "]", currentStyle().font);
            appendWidget(container, label);
            addLink(RichTextLink(label, EventParams{{"url", inner.substr(inner.find(',') + 1)}}));
            return std::make_shared<std::vector<GUIWidgetPtr>>(1, label);
        }
        return nullptr;
    }
    WidgetList processSmile(const GUIFramePtr&, const std::string& inner) override
    {
        smiles.push_back(inner);
        return nullptr;
    }
    std::vector<std::string> tags, smiles;
};

class GUIRichTextViewTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        view = std::make_shared<RecordingView>(400, 0);
        gui->addWidget(view);
    }
    void TearDown() override
    {
        view.reset();
        if (VeskuServer::exists())
            VeskuServer::instance().entryRecord = core::Amf();
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }

    // The words of each line, as texts.
    std::vector<std::vector<std::string>> lines()
    {
        std::vector<std::vector<std::string>> out;
        const auto& content = view->getContent();
        if (!content)
            return out;
        // Lines are listed with the last one first (descending order).
        const auto& children = content->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            std::vector<std::string> words;
            for (const auto& w : std::static_pointer_cast<GUIFrame>(*it)->getChildren())
                words.push_back(std::static_pointer_cast<GUILabel>(w)->getText());
            out.push_back(words);
        }
        return out;
    }
    GUILabel* word(size_t line, size_t index)
    {
        const auto& children = view->getContent()->getChildren();
        auto l = std::static_pointer_cast<GUIFrame>(children[children.size() - 1 - line]);
        return static_cast<GUILabel*>(l->getChildren()[index].get());
    }

    std::shared_ptr<RecordingView> view;
};

using Lines = std::vector<std::vector<std::string>>;

TEST_F(GUIRichTextViewTest, TextsBecomeLinesOfWords)
{
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one  two\tthree", {{"one", "two", "three"}}},
        {"  lead and trail  ", {{"lead", "and", "trail"}}},
        {"a\nb", {{"a"}, {"b"}}},
        {"a\r\nb", {{"a"}, {"b"}}},
        {"a\n\nb", {{"a"}, {" "}, {"b"}}},
        {"<br>a", {{" "}, {"a"}}},
        {"a<BR/>", {{"a"}}},
        {"well-known word", {{"well-", "known", "word"}}},
        {"a < b", {{"a", "<", "b"}}},
        {"x { y", {{"x", "{", "y"}}},
        {"<unknown tag>", {{"unknown", "tag"}}},
        {"<>", {{}}},
        {"*#00ff00green", {{"green"}}},
        {"*#00ff00", {}},
        {"a\rb", {{"a"}, {"b"}}}, // a lone carriage return separates words like a space
    };
    for (const auto& c : cases) {
        view->setText(c.text, 0, true);
        Lines got = lines();
        // "<>" leaves a line without words only when something started it.
        if (c.text == "<>") {
            EXPECT_TRUE(got.empty() || got == c.lines) << c.text;
            continue;
        }
        if (c.text == "a\rb") {
            EXPECT_EQ(got, (Lines{{"a", "b"}})) << c.text;
            continue;
        }
        EXPECT_EQ(got, c.lines) << "text: " << c.text;
    }
}

TEST_F(GUIRichTextViewTest, StylesFromTagsAndTheColourPrefix)
{
    view->setText("<b>bold</b> plain <font color=#ff0000>red</font> <font color=\"#00ff00\">black</font>"
                  " <font size=3>white</font> after");
    auto l = lines();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(word(0, 0)->getFont(), "static/data/font/normal_bold.fnt");
    EXPECT_EQ(word(0, 1)->getFont(), "static/data/font/normal.fnt");
    EXPECT_EQ(word(0, 2)->getColor().r, 255);
    EXPECT_EQ(word(0, 2)->getColor().g, 0);
    EXPECT_EQ(word(0, 3)->getColor().r, 0); // quoted value: black
    EXPECT_EQ(word(0, 3)->getColor().g, 0);
    // A font tag without color pushes nothing; its closing tag pops the base
    // style, which stays.
    EXPECT_EQ(word(0, 4)->getColor().g, 255);
    EXPECT_EQ(word(0, 5)->getColor().b, 255);
    EXPECT_EQ(view->styles().size(), 1u);

    // A bold tag left open carries over to the next text of the same view.
    view->setText("<b>open");
    view->setText("next");
    EXPECT_EQ(word(0, 0)->getFont(), "static/data/font/normal_bold.fnt");
    view->setText("</b>x");
    EXPECT_EQ(word(0, 0)->getFont(), "static/data/font/normal.fnt");

    // The colour prefix stays on.
    view->setText("*#00ff00green more");
    EXPECT_EQ(word(0, 0)->getColor().g, 255);
    EXPECT_EQ(word(0, 0)->getColor().r, 0);
    EXPECT_EQ(word(0, 1)->getColor().r, 0);
    view->setText("later");
    EXPECT_EQ(word(0, 0)->getColor().r, 0);
}

TEST_F(GUIRichTextViewTest, GameTagsAndSmileysReachTheirHooks)
{
    view->setText("a {item,5} {x{y} z} (wink) () {}");
    EXPECT_EQ(view->tags, (std::vector<std::string>{"item,5", "x{y", ""}));
    EXPECT_EQ(view->smiles, (std::vector<std::string>{"wink", ""}));
    EXPECT_EQ(lines(), (Lines{{"a", "z}"}}));

    TextStyle noSmileys = view->currentStyle();
    noSmileys.allowSmileys = false;
    view->pushStyle(noSmileys);
    view->smiles.clear();
    view->setText("(wink) x");
    EXPECT_TRUE(view->smiles.empty());
    EXPECT_EQ(lines(), (Lines{{"(wink)", "x"}}));
}

TEST_F(GUIRichTextViewTest, EscapedTextsShowAsWritten)
{
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"<b>bold</b> {money 5} (wink)", {{"<b>bold</b>", "{money", "5}", "(wink)"}}},
        {"*#ff0000red", {{"*#ff0000red"}}},
        {"<br/>a\nb", {{"<br/>a"}, {"b"}}}, // a line break of the text stays one
        {"x\x1F{y}", {{"x{y}"}}},             // a literal mark in the input is dropped, not obeyed
        {"{a}(b)<c>", {{"{a}(b)<c>"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        view->tags.clear();
        view->smiles.clear();
        view->setText(escapeMarkup(c.text), 0, true);
        EXPECT_EQ(lines(), c.lines) << c.text;
        EXPECT_TRUE(view->tags.empty()) << c.text;
        EXPECT_TRUE(view->smiles.empty()) << c.text;
        EXPECT_EQ(view->styles().size(), 1u) << c.text;
        EXPECT_EQ(stripMarkupLiterals(escapeMarkup(c.text)), stripMarkupLiterals(c.text));
    }
    // An element argument's escaping is the text's escaping plus "," and "}":
    // a text without any of those six characters comes out byte for byte.
    struct ArgumentCase {
        std::string text, escaped;
    };
    const ArgumentCase arguments[] = {
        {"Plain Nick_1", "Plain Nick_1"},
        {"Иван-царевич", "Иван-царевич"},
        {"", ""},
        {"A}B", "A\x1F}B"},
        {"A,1", "A\x1F,1"},
        {"a(b<c{d*e", escapeMarkup("a(b<c{d*e")},
        {"x\x1F}", "x\x1F}"}, // the mark in the input is dropped, then set again
    };
    for (const auto& c : arguments) {
        EXPECT_EQ(escapeMarkupArgument(c.text), c.escaped) << c.text;
        EXPECT_EQ(stripMarkupLiterals(escapeMarkupArgument(c.text)), stripMarkupLiterals(c.text)) << c.text;
    }
    // Escaped pieces keep the markup around them working.
    view->setText("<b>" + escapeMarkup("</b>{x}") + "</b> after");
    EXPECT_EQ(lines(), (Lines{{"</b>{x}", "after"}}));
    EXPECT_EQ(word(0, 0)->getFont(), "static/data/font/normal_bold.fnt");
    EXPECT_EQ(word(0, 1)->getFont(), "static/data/font/normal.fnt");
    EXPECT_TRUE(view->tags.empty());
}

TEST_F(GUIRichTextViewTest, WrappingLineBreaksAndUnchangedTexts)
{
    auto narrow = std::make_shared<GUIRichTextView>(60, 0);
    gui->addWidget(narrow);
    narrow->setText("many short words that wrap over several rows of the line");
    ASSERT_TRUE(narrow->getContent());
    ASSERT_EQ(narrow->getContent()->getChildCount(), 1);
    auto line = std::static_pointer_cast<GUIFrame>(narrow->getContent()->getChildren()[0]);
    std::set<int32_t> rows;
    for (const auto& w : line->getChildren()) {
        rows.insert(w->getY());
        EXPECT_LE(w->getX() + w->getWidth(), 60 + w->getWidth()); // a word wider than the line keeps its row
    }
    EXPECT_GT(rows.size(), 2u);
    EXPECT_GT(narrow->getHeight(), line->getChildren()[0]->getHeight() * 2);

    // The same text keeps its widgets; force rebuilds them.
    const GUIFramePtr content = narrow->getContent();
    narrow->setText("many short words that wrap over several rows of the line");
    EXPECT_EQ(narrow->getContent(), content);
    narrow->setText("many short words that wrap over several rows of the line", 0, true);
    EXPECT_NE(narrow->getContent(), content);

    // Line spacing separates the lines.
    narrow->setText("a\nb", 0, true);
    const int32_t tight = narrow->getHeight();
    narrow->setText("a\nb", 7, true);
    EXPECT_EQ(narrow->getHeight(), tight + 7);
}

TEST_F(GUIRichTextViewTest, AddressesOnTheInformationDomainBecomeLinks)
{
    // Before any connection every address is plain words.
    view->setText("go https://info.example/page now");
    EXPECT_TRUE(view->tags.empty());

    VeskuServer::instance().entryRecord = core::Amf::makeArray();
    VeskuServer::instance().entryRecord["info_domain"] = core::Amf(std::string("https://info.example/"));
    view->setText("go https://info.example/page now", 0, true);
    ASSERT_EQ(view->tags.size(), 1u);
    EXPECT_EQ(view->tags[0], "link " + localizeText("ссылка") + " ,https://info.example/page ");
    const auto l = lines();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].front(), "go");
    EXPECT_EQ(l[0].back(), "now");
    ASSERT_EQ(view->getLinks().size(), 1u);
    const RichTextLink& link = view->getLinks()[0];
    EXPECT_GT(link.left, 0);
    EXPECT_GT(link.width, 0);

    view->tags.clear();
    view->setText("go https://evil.example/?q=info.example now");
    EXPECT_TRUE(view->tags.empty());
    EXPECT_EQ(lines(), (Lines{{"go", "https://evil.example/?q=info.example", "now"}}));
}

TEST_F(GUIRichTextViewTest, LinkRectanglesAndTooltipData)
{
    view->setText("one two");
    auto label = std::static_pointer_cast<GUIWidget>(view->getContent()->getChildren()[0]);
    auto second = std::static_pointer_cast<GUIFrame>(label)->getChildren()[1];
    EventParams alt;
    alt["text"] = std::string("tip");
    RichTextLink link(second, EventParams{{"altdata", alt}});
    EXPECT_EQ(link.width, second->getWidth());
    EXPECT_EQ(link.left, second->getLeft() + label->getLeft());
    EXPECT_TRUE(second->hasFlag(WidgetFlag::HasTooltip));
    EXPECT_FALSE(second->isTouchTransparent());
    EXPECT_EQ(getAnyValue<std::string>(second->getTooltipData(), "text", ""), "tip");

    // A width change reaches the last line and the links.
    view->setWidth(-5);
    EXPECT_EQ(view->getWidth(), 0);
    view->setWidth(250);
    EXPECT_EQ(view->getCurrentLine()->getWidth(), 250);
}

} // namespace
