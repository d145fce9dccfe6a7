// Text fields: the definition read from DefineEditText with every flag and
// made by script, members read and written, the maximum length, variable
// binding both ways, key presses with and without shift and over multi-byte
// characters, the layout (lines, wrapping, alignment, kerning, password
// stars, caret, the empty box, zero scale) and the markup parser.

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "SwfWriter/SwfMovie.h"
#include "SwfWriter/SwfText.h"
#include "TextTestDoubles.h"
#include "swf/classes/listener.h"
#include "swf/display/event_id.h"
#include "swf/display/generic_character.h"
#include "swf/display/sprite_instance.h"
#include "swf/movie_def_impl.h"
#include "swf/movie_definition_sub.h"
#include "swf/swf_file.h"
#include "swf/root.h"
#include "swf/script/as_value.h"
#include "swf/script/player.h"
#include "swf/script/call_record.h"
#include "swf/script/as_environment.h"
#include "swf/shape/ShapeBytes.h"
#include "swf/shape/shape_character_def.h"
#include "swf/tag_loader.h"
#include "swf/text/edit_text_character.h"
#include "swf/text/edit_text_character_def.h"
#include "swf/text/text_field_layout.h"

namespace text_field_test {

using namespace gameswf;
using text_test::memoryFont;

class FontsMovie : public movie_definition_sub {
public:
    FontsMovie() : movie_definition_sub(weak_ptr<player>()) {}
    character_def* lookup_font(int id) override { return id == 3 ? f.get() : nullptr; }
    void define_character(int id, character_def* c) override { characters[id] = c; }
    smart_ptr<font> f;
    std::map<int, smart_ptr<character_def>> characters;
};

smart_ptr<edit_text_character_def> readEditText(const swfwriter::EditText& e, FontsMovie* movie)
{
    shape_test::TagStream tag(37, swfwriter::defineEditTextPayload(9, e));
    load_edit_text(tag.in(), 37, movie);
    character_def* c = movie->characters[9].get();
    return smart_ptr<edit_text_character_def>(static_cast<edit_text_character_def*>(c));
}

TEST(TextFieldDefinition, DefineEditTextFieldsAndFlags)
{
    smart_ptr<player> p(new player);
    smart_ptr<FontsMovie> movie(new FontsMovie);
    movie->f = memoryFont(p.get(), "ab");

    swfwriter::EditText onlyFont;
    onlyFont.fontId = 3;
    onlyFont.height = 300;
    auto d = readEditText(onlyFont, movie.get());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->font_id, 3);
    EXPECT_EQ(d->text_font.get(), movie->f.get());
    EXPECT_FLOAT_EQ(d->text_height, 300);
    EXPECT_EQ(d->color, rgba(0, 0, 0, 255));
    EXPECT_EQ(d->alignment, 0);
    EXPECT_TRUE(d->variable_name.empty());
    EXPECT_TRUE(d->initial_text.empty());

    swfwriter::EditText all;
    all.bounds = swfwriter::Rect{-20, 2000, 40, 400};
    all.wordWrap = all.multiline = all.password = all.readOnly = all.autoSize = all.noSelect = true;
    all.border = all.html = all.useOutlines = all.wasStatic = true;
    all.fontId = 3;
    all.fontClass = std::string("com.example.Font");
    all.height = 480;
    all.color = swfwriter::Rgba{1, 2, 3, 4};
    all.maxLength = 12;
    all.hasLayout = true;
    all.align = 2;
    all.leftMargin = 40;
    all.rightMargin = 60;
    all.indent = -20;
    all.leading = 10;
    all.variableName = "_root.score";
    all.initialText = std::string("hello");
    d = readEditText(all, movie.get());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->bounds, rect(-20, 2000, 40, 400));
    EXPECT_TRUE(d->word_wrap && d->multiline && d->password && d->read_only && d->auto_size && d->no_select);
    EXPECT_TRUE(d->border && d->html && d->use_outlines);
    EXPECT_EQ(d->font_class, swf_string("com.example.Font"));
    EXPECT_FLOAT_EQ(d->text_height, 480);
    EXPECT_EQ(d->color, rgba(1, 2, 3, 4));
    EXPECT_EQ(d->max_length, 12);
    EXPECT_EQ(d->alignment, 2);
    EXPECT_FLOAT_EQ(d->left_margin, 40);
    EXPECT_FLOAT_EQ(d->right_margin, 60);
    EXPECT_FLOAT_EQ(d->indent, -20);
    EXPECT_FLOAT_EQ(d->leading, 10);
    EXPECT_EQ(d->variable_name, swf_string("_root.score"));
    EXPECT_EQ(d->initial_text, swf_string("hello"));

    smart_ptr<edit_text_character_def> script(new edit_text_character_def(p.get(), 100, 20));
    EXPECT_EQ(script->bounds, rect(0, 2000, 0, 400));
    EXPECT_FLOAT_EQ(script->text_height, 240);
    ASSERT_TRUE(script->text_font);
    EXPECT_EQ(script->text_font->name, swf_string("Times New Roman"));
}

TEST(TextFieldDefinition, DamagedTagsStayInsideTheirBounds)
{
    smart_ptr<player> p(new player);
    swfwriter::EditText all;
    all.fontId = 3;
    all.fontClass = std::string("cls");
    all.color = swfwriter::Rgba{};
    all.maxLength = 3;
    all.hasLayout = true;
    all.variableName = "v";
    all.initialText = std::string("text");
    const std::vector<uint8_t> good = swfwriter::defineEditTextPayload(9, all);
    std::mt19937 random(37);
    for (size_t cut = 0; cut <= good.size(); ++cut) {
        for (int m = 0; m < 4; ++m) {
            std::vector<uint8_t> bytes(good.begin(), good.begin() + long(cut));
            if (m > 0 && !bytes.empty()) {
                bytes[random() % bytes.size()] = uint8_t(random());
            }
            smart_ptr<FontsMovie> movie(new FontsMovie);
            shape_test::TagStream tag(37, bytes);
            load_edit_text(tag.in(), 37, movie.get());
            EXPECT_LE(tag.in()->get_position(), tag.in()->get_tag_end_position());
        }
    }
}

// A field of a script-made definition of w x h pixels in a root movie, with
// a memory font whose glyphs advance one text height.
class FieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install_clip_makers();
        generic_character::install_instance_maker();
        player_ = new player;
        font_ = memoryFont(player_.get(), "abcdefghijklmnopqrstuvwxyzABCDEF *0123456789");
    }
    void TearDown() override
    {
        fields_.clear();
        player_ = nullptr;
    }

    edit_text_character* field(int w, int h, character* parent = nullptr,
                               void (*configure)(edit_text_character_def*) = nullptr)
    {
        smart_ptr<edit_text_character_def> def(new edit_text_character_def(player_.get(), w, h));
        def->text_font = font_;
        def->text_height = 1024;
        if (configure != nullptr) {
            configure(def.get());
        }
        smart_ptr<character> f(def->create_instance(parent, 1));
        fields_.push_back(f);
        return static_cast<edit_text_character*>(f.get());
    }

    smart_ptr<player> player_;
    smart_ptr<font> font_;
    std::vector<smart_ptr<character>> fields_;
};

TEST_F(FieldTest, MembersReadAndWritten)
{
    edit_text_character* f = field(100, 20);
    struct Case {
        const char* member;
        as_value written;
        as_value read;
    };
    const std::vector<Case> cases = {
        {"text", as_value("abc"), as_value("abc")},
        {"textColor", as_value(double(0x112233)), as_value(double(0x112233))},
        {"border", as_value(true), as_value(true)},
        {"multiline", as_value(1.0), as_value(true)},
        {"wordWrap", as_value(true), as_value(true)},
        {"type", as_value("DYNAMIC"), as_value("dynamic")},
        {"type", as_value("other"), as_value("dynamic")},
        {"type", as_value("Input"), as_value("input")},
        {"backgroundColor", as_value(double(0xA0B0C0)), as_value(double(0xA0B0C0))},
        {"password", as_value(true), as_value(true)},
    };
    as_value v;
    ASSERT_TRUE(f->get_member(swf_string("type"), &v));
    EXPECT_EQ(v.to_string(), swf_string("input"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_TRUE(f->set_member(swf_string(c.member), c.written));
        ASSERT_TRUE(f->get_member(swf_string(c.member), &v));
        EXPECT_EQ(v.to_string(), c.read.to_string());
    }
    EXPECT_EQ(f->color, rgba(0x11, 0x22, 0x33, 255));
    f->set_member(swf_string("text"), as_value("ab"));
    ASSERT_TRUE(f->get_member(swf_string("textWidth"), &v));
    EXPECT_NEAR(v.to_number(), 1024.0 / 20.0, 0.01);
    EXPECT_STREQ(f->typeof_name(), "edittext");
    EXPECT_TRUE(f->is(AS_EDIT_TEXT));
}

TEST_F(FieldTest, MaximumLengthCutsAtCharacters)
{
    auto limitFive = [](edit_text_character_def* d) { d->max_length = 5; };
    edit_text_character* f = field(100, 20, nullptr, limitFive);
    f->set_text(swf_string("abcdefg"));
    EXPECT_EQ(f->get_text(), swf_string("abcde"));
    // A two-byte character that would be split at the limit is dropped whole.
    f->set_text(swf_string("abcd\xC3\xA9"));
    EXPECT_EQ(f->get_text(), swf_string("abcd"));
}

TEST_F(FieldTest, VariableBindingBothWays)
{
    smart_ptr<sprite_instance> parent(new sprite_instance(player_.get(), nullptr, nullptr, nullptr, 0));
    parent->set_member(swf_string("score"), as_value(10.0));
    auto bind = [](edit_text_character_def* d) { d->variable_name = "score"; };
    edit_text_character* f = field(100, 20, parent.get(), bind);
    EXPECT_EQ(f->get_text(), swf_string("10"));
    f->set_text(swf_string("42"));
    as_value v;
    parent->get_member(swf_string("score"), &v);
    EXPECT_EQ(v.to_string(), swf_string("42"));
    parent->set_member(swf_string("score"), as_value("7"));
    EXPECT_EQ(f->get_text(), swf_string("42"));
    EXPECT_STREQ(f->to_string(), "7");
    EXPECT_EQ(f->get_text(), swf_string("7"));
}

TEST_F(FieldTest, KeyPressesEditTheText)
{
    swfwriter::Movie written;
    written.setFrameSize(swfwriter::Rect::pixels(0, 0, 100, 100));
    written.showFrame();
    register_standard_tag_loaders();
    const std::vector<uint8_t> bytes = written.bytes();
    smart_ptr<movie_def_impl> def(new movie_def_impl(player_.get()));
    def->read(swf_file::open_memory_copy(bytes.data(), int(bytes.size())));
    def->wait_until_loaded(60000);
    smart_ptr<root> r(def->make_root());
    ASSERT_TRUE(r);
    edit_text_character* f = field(100, 20, r->get_root_movie());
    auto key = [&](int code) { f->on_event(event_id(event_id::KEY_PRESS, uint8_t(code))); };

    EXPECT_TRUE(f->on_event(event_id(event_id::SETFOCUS)));
    EXPECT_TRUE(f->has_focus);
    EXPECT_EQ(r->get_key_listeners()->live_count(), 1);
    struct Case {
        std::vector<int> keys;
        bool shift;
        const char* text;
        int cursor;
    };
    const std::vector<Case> cases = {
        {{65, 66, 49}, false, "ab1", 3},
        {{65, 49, 186}, true, "ab1A!:", 6},
        {{112, 250}, false, "ab1A!:", 6},
        {{36, 8}, false, "ab1A!:", 0},
        {{35, 46}, false, "ab1A!:", 6},
        {{37, 37, 8}, false, "ab1!:", 3},
        {{36, 46, 39, 32}, false, "b 1!:", 2},
    };
    for (const Case& c : cases) {
        r->set_shift(c.shift);
        for (int k : c.keys) {
            key(k);
        }
        EXPECT_EQ(f->get_text(), swf_string(c.text));
        EXPECT_EQ(f->cursor, c.cursor);
    }
    r->set_shift(false);
    // Multi-byte characters are stepped over and deleted whole.
    f->set_text(swf_string("a\xC3\xA9z"));
    f->cursor = 4;
    key(37);
    EXPECT_EQ(f->cursor, 3);
    key(37);
    EXPECT_EQ(f->cursor, 1);
    key(46);
    EXPECT_EQ(f->get_text(), swf_string("az"));
    f->set_text(swf_string("a\xC3\xA9"));
    f->cursor = 3;
    key(8);
    EXPECT_EQ(f->get_text(), swf_string("a"));
    // A cursor inside a character is taken back to its start.
    f->set_text(swf_string("\xC3\xA9"));
    f->cursor = 1;
    key(65);
    EXPECT_EQ(f->get_text(), swf_string("a\xC3\xA9"));

    EXPECT_TRUE(f->on_event(event_id(event_id::KILLFOCUS)));
    EXPECT_FALSE(f->has_focus);
    EXPECT_EQ(r->get_key_listeners()->live_count(), 0);
    f->set_member(swf_string("type"), as_value("dynamic"));
    EXPECT_FALSE(f->on_event(event_id(event_id::SETFOCUS)));
    key(65);
    EXPECT_EQ(f->get_text(), swf_string("a\xC3\xA9"));
    for (int code : {-1, 0, 222, 223, 255, 1000}) {
        EXPECT_EQ(edit_text_character::key_char(code, true), code == 222 ? '"' : 0);
    }
}

// The x offsets of a field's runs and their glyph counts.
std::vector<std::pair<float, size_t>> runShape(const edit_text_character* f)
{
    std::vector<std::pair<float, size_t>> out;
    for (const glyph_run& r : f->runs) {
        out.emplace_back(r.x_offset, r.glyphs.size());
    }
    return out;
}

TEST_F(FieldTest, LayoutLinesWrapsAndAlignment)
{
    // Glyphs advance 1024 twips; the box is 10 240 twips (512 pixels) wide.
    edit_text_character* f = field(512, 200);
    f->set_text(swf_string("ab\ncd"));
    ASSERT_EQ(f->runs.size(), 2u);
    EXPECT_EQ(f->runs[0].glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(f->runs[0].x_offset, 0);
    EXPECT_FLOAT_EQ(f->runs[1].x_offset, 0);
    EXPECT_FLOAT_EQ(f->runs[1].y_offset - f->runs[0].y_offset, 1024);
    EXPECT_FLOAT_EQ(f->runs[0].glyphs[0].advance, 1024);

    // Centre: the first line moves by half of the free width.
    f->alignment = 2;
    f->set_text(swf_string("ab"));
    ASSERT_EQ(f->runs.size(), 1u);
    EXPECT_FLOAT_EQ(f->runs[0].x_offset, (10240 - 2048 - 80) / 2.0f);
    f->alignment = 1;
    f->set_text(swf_string("abc"));
    EXPECT_FLOAT_EQ(f->runs[0].x_offset, 10240 - 3072 - 80);
    f->alignment = 3;
    f->set_text(swf_string("ab"));
    EXPECT_FLOAT_EQ(f->runs[0].x_offset, 0);
    f->alignment = 0;

    // Not multiline: one line past the edge.
    f->set_text(swf_string("abcdefghijklmn"));
    ASSERT_EQ(f->runs.size(), 1u);
    EXPECT_EQ(f->runs[0].glyphs.size(), 14u);

    // Multiline: the word after the last space moves to the next line and
    // the space is dropped; without a space only the glyph that crossed.
    f->set_member(swf_string("multiline"), as_value(true));
    f->set_text(swf_string("abc defghijk"));
    EXPECT_EQ(runShape(f), (std::vector<std::pair<float, size_t>>{{0, 3}, {0, 8}}));
    f->set_text(swf_string("abcdefghijk"));
    EXPECT_EQ(runShape(f), (std::vector<std::pair<float, size_t>>{{0, 9}, {0, 2}}));
}

TEST_F(FieldTest, LayoutKerningPasswordCaretAndTheEmptyBox)
{
    edit_text_character* f = field(512, 200);
    font_->kerning[font::kerning_key('a', 'b')] = -100;
    f->set_text(swf_string("ab"));
    EXPECT_FLOAT_EQ(f->text_bounds.m_x_max - f->text_bounds.m_x_min, 1024 - 100);
    font_->kerning.clear();

    f->set_member(swf_string("password"), as_value(true));
    f->set_text(swf_string("abc"));
    ASSERT_EQ(f->runs.size(), 1u);
    ASSERT_EQ(f->runs[0].glyphs.size(), 3u);
    const int star = font_->glyph_index('*');
    for (const placed_glyph& g : f->runs[0].glyphs) {
        EXPECT_EQ(g.index, star);
    }
    EXPECT_EQ(f->get_text(), swf_string("abc"));
    f->set_member(swf_string("password"), as_value(false));

    f->set_text(swf_string("abcd"));
    f->cursor = 2;
    f->relayout();
    EXPECT_FLOAT_EQ(f->caret_x, 2048);

    // A code the font lacks: index -1 and half an em of advance.
    f->set_text(swf_string("a~"));
    ASSERT_EQ(f->runs[0].glyphs.size(), 2u);
    EXPECT_EQ(f->runs[0].glyphs[1].index, -1);
    EXPECT_FLOAT_EQ(f->runs[0].glyphs[1].advance, 512);
    text_test::GlyphRecorder recorder;
    text_test::HandlerScope scope(&recorder);
    f->display();
    EXPECT_EQ(recorder.polylines, std::vector<int>{5});
}

TEST_F(FieldTest, GlyphBitmapsAreAskedOncePerCodeAndDrawnAsQuads)
{
    for (auto& shape : font_->glyphs) {
        shape = new shape_character_def(weak_ptr<player>(player_.get()));
    }
    smart_ptr<text_test::CountingProvider> provider(new text_test::CountingProvider);
    text_test::ProviderScope providerScope(provider.get());
    edit_text_character* f = field(512, 200);
    f->set_text(swf_string("abab~"));
    EXPECT_EQ(provider->calls, 2);
    EXPECT_EQ(provider->perGlyph["97@51"], 1);
    text_test::GlyphRecorder recorder;
    text_test::HandlerScope scope(&recorder);
    f->display();
    EXPECT_EQ(recorder.quads.size(), 4u);
    EXPECT_EQ(recorder.polylines, std::vector<int>{5});
}

TEST_F(FieldTest, ZeroScaleLaysOutAndDrawsNothing)
{
    edit_text_character* f = field(512, 200, nullptr, [](edit_text_character_def* d) { d->border = true; });
    f->set_text(swf_string("abc"));
    EXPECT_EQ(f->runs.size(), 1u);
    f->set_matrix(matrix(0, 0, 0, 0, 1, 0));
    text_test::GlyphRecorder recorder;
    text_test::HandlerScope scope(&recorder);
    f->display();
    EXPECT_TRUE(f->runs.empty());
    EXPECT_TRUE(recorder.strips.empty());
    EXPECT_TRUE(recorder.polylines.empty());
    f->set_matrix(matrix(2, 0, 0, 0, 2, 0));
    f->display();
    EXPECT_EQ(f->runs.size(), 1u);
    EXPECT_EQ(recorder.strips.size(), 1u);
    EXPECT_EQ(recorder.polylines.size(), 1u);
}

TEST_F(FieldTest, BorderAndCaretAreDrawn)
{
    smart_ptr<sprite_instance> parent(new sprite_instance(player_.get(), nullptr, nullptr, nullptr, 0));
    edit_text_character* f = field(100, 20, parent.get(), [](edit_text_character_def* d) { d->border = true; });
    text_test::GlyphRecorder recorder;
    text_test::HandlerScope scope(&recorder);
    f->display();
    EXPECT_EQ(recorder.strips, std::vector<int>{4});
    EXPECT_EQ(recorder.polylines, std::vector<int>{5});
    f->has_focus = true;
    f->display();
    EXPECT_EQ(recorder.polylines, (std::vector<int>{5, 5, 2}));
    EXPECT_EQ(recorder.lineColors.back(), rgba(255, 0, 0, 255).to_word());
}

// Markup texts and what they lay out.
struct MarkupCase {
    const char* name;
    const char* html;
    const char* shown; // the codes of the glyphs laid out, in order
    int alignment;
};

std::string shownCodes(const edit_text_character* f, const font* defaultFont)
{
    std::string out;
    for (const glyph_run& r : f->runs) {
        for (const placed_glyph& g : r.glyphs) {
            const font* fnt = r.run_font ? r.run_font.get() : defaultFont;
            char c = '?';
            for (const auto& e : fnt->code_table) {
                if (e.second == g.index) {
                    c = char(e.first);
                }
            }
            out.push_back(c);
        }
    }
    return out;
}

TEST_F(FieldTest, MarkupParagraphsFontsAndStyles)
{
    auto html = [](edit_text_character_def* d) { d->html = true; };
    edit_text_character* f = field(512, 200, nullptr, html);
    const std::vector<MarkupCase> cases = {
        {"font element", "<p><font size=\"10\" color=\"#FF0000\">abc</font></p>", "abc", 0},
        {"text outside a font", "<p>xyz<font >ab</font>cd</p>", "ab", 0},
        {"two paragraphs and a newline", "<p><font >ab</font></p>\n<p><font >cd</font></p>", "ab", 0},
        {"two paragraphs", "<p><font >ab</font></p><p><font >cd</font></p>", "abcd", 0},
        {"align center", "<p align=\"center\"><font >ab</font></p>", "ab", 2},
        {"align right", "<p align=\"right\"><font >ab</font></p>", "ab", 1},
        {"align justify", "<p align=\"justify\"><font >ab</font></p>", "ab", 0},
        {"bold and italic", "<p><font ><b>ab</b><i>cd</i>ef</font></p>", "abcdef", 0},
        {"nbsp", "<p><font >a&nbsp;b&amp;</font></p>", "a b&amp;", 0},
        {"link not shown", "<p><font >a<a href=\"x\">link</a>b</font></p>", "ab", 0},
        {"unknown tag", "<p><font >a<u>b</u>c</font></p>", "abc", 0},
        {"nested font", "<p><font ><font size=\"20\">ab</font>cd</font></p>", "abcd", 0},
        {"unterminated element", "<p><font >ab", "ab", 0},
        {"unterminated quote", "<p><font face=\"Memo", "", 0},
        {"unterminated tag", "<p><font >a<zz", "azz", 0},
        {"plain text without a paragraph", "ab<b>", "ab<b>", 0},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.name);
        f->alignment = 0;
        f->set_text(swf_string(c.html));
        std::string shown = shownCodes(f, font_.get());
        // Codes the font lacks show as '?'.
        std::string expected = c.shown;
        for (char& ch : expected) {
            if (font_->glyph_index(uint8_t(ch)) < 0) {
                ch = '?';
            }
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(f->alignment, c.alignment);
    }
    f->set_text(swf_string("<p><font size=\"10\" color=\"#102030\">abc</font></p>"));
    ASSERT_FALSE(f->runs.empty());
    const glyph_run& last = f->runs.back();
    EXPECT_FLOAT_EQ(last.text_height, 200);
    EXPECT_EQ(last.color, rgba(0x10, 0x20, 0x30, 255));
    // Bold and italic are flags of the font object itself.
    f->set_text(swf_string("<p><font ><b>ab</font></p>"));
    EXPECT_TRUE(font_->bold);
}

TEST_F(FieldTest, MarkupFaceFindsTheMoviesFontByName)
{
    swfwriter::Movie written;
    const uint16_t boxesId = written.takeId();
    written.tag(swfwriter::kDefineFont2,
                swfwriter::defineFont2Payload(boxesId, swfwriter::boxFont("xy", 800, 1024, "Boxes")));
    written.showFrame();
    register_standard_tag_loaders();
    const std::vector<uint8_t> bytes = written.bytes();
    smart_ptr<movie_def_impl> def(new movie_def_impl(player_.get()));
    def->read(swf_file::open_memory_copy(bytes.data(), int(bytes.size())));
    def->wait_until_loaded(60000);
    smart_ptr<root> r(def->make_root());
    ASSERT_TRUE(r);
    edit_text_character* f =
        field(512, 200, r->get_root_movie(), [](edit_text_character_def* d) { d->html = true; });
    f->set_text(swf_string("<p><font face=\"Boxes\">xy</font><font face=\"Nobody\">ab</font></p>"));
    ASSERT_EQ(f->runs.size(), 2u);
    ASSERT_TRUE(f->runs[0].run_font);
    EXPECT_EQ(f->runs[0].run_font->name, swf_string("Boxes"));
    EXPECT_EQ(f->runs[0].glyphs.size(), 2u);
    EXPECT_EQ(f->runs[0].glyphs[1].index, 1);
    EXPECT_EQ(f->runs[1].run_font.get(), font_.get());
}

TEST_F(FieldTest, MarkupMutationsEndAndStayLinear)
{
    auto html = [](edit_text_character_def* d) {
        d->html = true;
        d->multiline = true;
    };
    edit_text_character* f = field(200, 200, nullptr, html);
    const std::vector<std::string> seeds = {
        "<p align=\"center\"><font face=\"Memory\" size=\"12\" color=\"#00FF00\"><b>ab</b> <i>cd</i> "
        "&nbsp;<a href=\"u\">x</a> letterSpacing=\"2\" kerning=\"1\" ef</font></p><p><font >gh</font></p>",
        "<p><p><p><font ><font ><font >a</font></font></font></p></p></p>",
    };
    std::mt19937 random(224);
    for (const std::string& seed : seeds) {
        for (int round = 0; round < 300; ++round) {
            std::string text = seed;
            const int edits = 1 + int(random() % 6);
            for (int e = 0; e < edits && !text.empty(); ++e) {
                const size_t at = random() % text.size();
                switch (random() % 3) {
                case 0: text[at] = "<>\"/= pfa"[random() % 9]; break;
                case 1: text.erase(at, 1 + random() % 4); break;
                default: text.insert(at, 1, "<>\"&"[random() % 4]); break;
                }
            }
            f->set_text(swf_string(text));
            size_t glyphs = 0;
            for (const glyph_run& r : f->runs) {
                glyphs += r.glyphs.size();
            }
            EXPECT_LE(glyphs, text.size());
        }
    }
    // Deep nesting and a long text are parsed without recursion or
    // quadratic work.
    std::string deep;
    for (int i = 0; i < 100000; ++i) {
        deep += "<p";
    }
    f->set_text(swf_string(deep));
    std::string fonts = "<p>";
    for (int i = 0; i < 20000; ++i) {
        fonts += "<font >ab";
    }
    f->set_text(swf_string(fonts));
    size_t glyphs = 0;
    for (const glyph_run& r : f->runs) {
        glyphs += r.glyphs.size();
    }
    EXPECT_EQ(glyphs, 40000u);
}

TEST_F(FieldTest, TextFieldConstructorMakesAField)
{
    as_environment env(player_.get());
    as_value result;
    as_value thisValue;
    call_record fn(&result, nullptr, thisValue, &env, 0, env.get_top_index());
    as_global_textfield_ctor(fn);
    as_object* obj = result.to_object();
    ASSERT_NE(obj, nullptr);
    ASSERT_TRUE(obj->is(AS_EDIT_TEXT));
    smart_ptr<as_object> keep(obj);
    as_value v;
    obj->get_member(swf_string("type"), &v);
    EXPECT_EQ(v.to_string(), swf_string("input"));
    obj->set_member(swf_string("text"), as_value("hi"));
    obj->get_member(swf_string("text"), &v);
    EXPECT_EQ(v.to_string(), swf_string("hi"));
}

} // namespace text_field_test
