// Text and buttons drawn on a real GL context: a static caption in a
// TrueType outline font, an input field showing typed text with its caret
// and border, and a button in its up, over and down states, checked by the
// pixels read back.

#include "RenderTarget.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "SwfWriter/SwfMovie.h"
#include "SwfWriter/SwfText.h"
#include "swf/display/button_character_instance.h"
#include "swf/display/event_id.h"
#include "swf/display/generic_character.h"
#include "swf/display/sprite_instance.h"
#include "swf/movie_def_impl.h"
#include "swf/render_handler_ogles.h"
#include "swf/root.h"
#include "swf/script/as_value.h"
#include "swf/script/player.h"
#include "swf/swf_file.h"
#include "swf/tag_loader.h"
#include "swf/text/edit_text_character.h"

namespace swf_render_test {

using testsupport::Rgba;

// 128 x 96 pixels: the caption "Hi" in green at (4, 5) .. (60, 35), a
// button at (70, 5) of 40 x 20 (up grey, over yellow, down magenta) and an
// input field "input" at (10, 50) of 100 x 30 with a border and blue text
// from a box font (squares of 0.78 em, one em of advance).
std::vector<uint8_t> textAndButtonMovie()
{
    swfwriter::Movie m(7);
    m.setFrameSize(swfwriter::Rect::pixels(0, 0, 128, 96));
    const swfwriter::Font dejavu = swfwriter::outlineFont(swfwriter::kDejaVuSansPath, "Hi", "DejaVu Sans");
    const uint16_t captionFont = m.takeId();
    m.tag(swfwriter::kDefineFont2, swfwriter::defineFont2Payload(captionFont, dejavu));
    const swfwriter::Font boxes = swfwriter::boxFont("abcdefghijklmnopqrstuvwxyz", 800, 1024, "Boxes");
    const uint16_t boxFont = m.takeId();
    m.tag(swfwriter::kDefineFont2, swfwriter::defineFont2Payload(boxFont, boxes));

    const uint16_t caption = m.takeId();
    m.tag(swfwriter::kDefineText,
          swfwriter::defineTextPayload(caption, swfwriter::Rect::pixels(0, 0, 60, 40), swfwriter::Matrix(),
                                       {swfwriter::textRun(dejavu, captionFont, "Hi", 600, int16_t(80), int16_t(700),
                                                           swfwriter::Rgba{0, 200, 0, 255})},
                                       1));

    const auto box = swfwriter::Rect::pixels(0, 0, 40, 20);
    const uint16_t grey = m.defineRectangle(box, swfwriter::Rgba{128, 128, 128, 255});
    const uint16_t yellow = m.defineRectangle(box, swfwriter::Rgba{255, 255, 0, 255});
    const uint16_t magenta = m.defineRectangle(box, swfwriter::Rgba{255, 0, 255, 255});
    std::vector<swfwriter::ButtonRecord> records(4);
    records[0].characterId = grey;
    records[0].up = true;
    records[1].characterId = yellow;
    records[1].over = true;
    records[2].characterId = magenta;
    records[2].down = true;
    records[3].characterId = grey;
    records[3].hitTest = true;
    const uint16_t button = m.takeId();
    m.tag(swfwriter::kDefineButton2, swfwriter::defineButton2Payload(button, records, {}));

    swfwriter::EditText e;
    e.bounds = swfwriter::Rect::pixels(0, 0, 100, 30);
    e.fontId = boxFont;
    e.height = 400;
    e.color = swfwriter::Rgba{0, 0, 255, 255};
    e.border = true;
    e.variableName = "typed";
    const uint16_t field = m.takeId();
    m.tag(swfwriter::kDefineEditText, swfwriter::defineEditTextPayload(field, e));

    swfwriter::Placement p;
    p.characterId = caption;
    p.depth = 1;
    m.placeObject2(p);
    p.characterId = button;
    p.depth = 2;
    p.name = "button";
    p.matrix = swfwriter::Matrix::translate(70 * 20, 5 * 20);
    m.placeObject2(p);
    p.characterId = field;
    p.depth = 3;
    p.name = "input";
    p.matrix = swfwriter::Matrix::translate(10 * 20, 50 * 20);
    m.placeObject2(p);
    m.showFrame();
    return m.bytes();
}

class TextButtonPixelsTest : public RenderTargetTest {
protected:
    void SetUp() override
    {
        RenderTargetTest::SetUp();
        gameswf::s_render_handler = &handler;
        gameswf::install_clip_makers();
        gameswf::generic_character::install_instance_maker();
        gameswf::register_standard_tag_loaders();
        player_ = new gameswf::player;
        const std::vector<uint8_t> bytes = textAndButtonMovie();
        def_ = new gameswf::movie_def_impl(player_.get());
        def_->read(gameswf::swf_file::open_memory_copy(bytes.data(), int(bytes.size())));
        def_->wait_until_loaded(60000);
        root_ = def_->make_root();
        ASSERT_TRUE(root_);
        root_->set_viewport(0, 0, kWidth, kHeight);
        player_->set_active_root(root_.get());
    }
    void TearDown() override
    {
        root_ = nullptr;
        def_ = nullptr;
        player_ = nullptr;
        gameswf::s_render_handler = nullptr;
        RenderTargetTest::TearDown();
    }

    gameswf::as_object* member(const char* name)
    {
        gameswf::as_value v;
        root_->get_root_movie()->get_member(gameswf::swf_string(name), &v);
        return v.to_object();
    }
    void draw()
    {
        clearTo(0, 0, 0);
        root_->display();
    }
    // A pixel at movie coordinates (origin top left): the movie's top is
    // drawn at the top of the y-up target.
    static Rgba moviePixel(int x, int y) { return pixel(x, kHeight - 1 - y); }
    // The pixels of a region (movie coordinates) that pass a test.
    static int count(int x0, int y0, int x1, int y1, const std::function<bool(const Rgba&)>& test)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += test(moviePixel(x, y)) ? 1 : 0;
        return n;
    }
    void pointer(int x, int y, bool down)
    {
        gameswf::character* hit = nullptr;
        root_->get_root_movie()->topmost_mouse_target(float(x) * 20.0f, float(y) * 20.0f, &hit);
        root_->set_topmost_entity(hit);
        root_->set_mouse_state(x, y, down ? 1 : 0);
        root_->advance(0.0f);
    }

    gameswf::render_handler_ogles handler;
    gameswf::smart_ptr<gameswf::player> player_;
    gameswf::smart_ptr<gameswf::movie_def_impl> def_;
    gameswf::smart_ptr<gameswf::root> root_;
};

TEST_F(TextButtonPixelsTest, CaptionIsDrawnFromItsOutlines)
{
    draw();
    auto green = [](const Rgba& p) { return p.g > 120 && p.r < 80 && p.b < 80; };
    EXPECT_GT(count(0, 0, 64, 40, green), 60);
    EXPECT_EQ(count(0, 40, 128, 96, green), 0);
    EXPECT_EQ(count(64, 0, 128, 40, green), 0);
}

TEST_F(TextButtonPixelsTest, ButtonShowsItsStates)
{
    auto* button = dynamic_cast<gameswf::button_character_instance*>(member("button"));
    ASSERT_NE(button, nullptr);
    struct Step {
        int x, y;
        bool down;
        Rgba colour;
    };
    const std::vector<Step> steps = {
        {120, 90, false, Rgba{128, 128, 128, 255}},
        {90, 15, false, Rgba{255, 255, 0, 255}},
        {90, 15, true, Rgba{255, 0, 255, 255}},
        {90, 15, false, Rgba{255, 255, 0, 255}},
        {120, 90, false, Rgba{128, 128, 128, 255}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        pointer(steps[i].x, steps[i].y, steps[i].down);
        draw();
        const Rgba p = moviePixel(90, 15);
        EXPECT_NEAR(p.r, steps[i].colour.r, 2);
        EXPECT_NEAR(p.g, steps[i].colour.g, 2);
        EXPECT_NEAR(p.b, steps[i].colour.b, 2);
        EXPECT_EQ(moviePixel(115, 15), (Rgba{0, 0, 0, 255}));
    }
}

TEST_F(TextButtonPixelsTest, InputFieldShowsTypedTextCaretAndBorder)
{
    auto* field = dynamic_cast<gameswf::edit_text_character*>(member("input"));
    ASSERT_NE(field, nullptr);
    // A press on the field focuses it; typed keys enter the text.
    pointer(60, 60, false);
    pointer(60, 60, true);
    pointer(60, 60, false);
    EXPECT_TRUE(field->has_focus);
    for (int key : {65, 66}) {
        field->on_event(gameswf::event_id(gameswf::event_id::KEY_PRESS, uint8_t(key)));
    }
    EXPECT_EQ(field->get_text(), gameswf::swf_string("ab"));
    gameswf::as_value typed;
    root_->get_root_movie()->get_member(gameswf::swf_string("typed"), &typed);
    EXPECT_EQ(typed.to_string(), gameswf::swf_string("ab"));
    draw();
    auto blue = [](const Rgba& p) { return p.b > 200 && p.r < 60 && p.g < 60; };
    auto red = [](const Rgba& p) { return p.r > 200 && p.g < 60 && p.b < 60; };
    auto white = [](const Rgba& p) { return p.r > 240 && p.g > 240 && p.b > 240; };
    auto dark = [](const Rgba& p) { return p.r < 60 && p.g < 60 && p.b < 60; };
    // Two squares of 15.6 pixels, 20 pixels apart, on the baseline at y 70.
    EXPECT_TRUE(blue(moviePixel(17, 62)));
    EXPECT_TRUE(blue(moviePixel(37, 62)));
    EXPECT_TRUE(white(moviePixel(27, 62)));
    EXPECT_TRUE(white(moviePixel(80, 75)));
    EXPECT_GT(count(20, 55, 48, 69, blue), 300);
    // The caret after the second glyph, one text height tall.
    EXPECT_GT(count(48, 52, 53, 69, red), 10);
    EXPECT_EQ(count(60, 50, 110, 80, red), 0);
    // The frame around the white box.
    EXPECT_GT(count(108, 55, 112, 75, dark), 10);
    EXPECT_GT(count(20, 48, 100, 52, dark), 60);
    // Unfocused: no caret.
    field->on_event(gameswf::event_id(gameswf::event_id::KILLFOCUS));
    draw();
    EXPECT_EQ(count(48, 52, 53, 69, red), 0);
}

} // namespace swf_render_test
