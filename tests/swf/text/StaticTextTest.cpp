// Static text: DefineText and DefineText2 runs with their style records,
// the CSMTextSettings hand-over, glyph bitmaps asked once per definition,
// glyph runs drawn as bitmaps or outlines, and damaged tags.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "SwfWriter/SwfMovie.h"
#include "SwfWriter/SwfText.h"
#include "TextTestDoubles.h"
#include "swf/display/generic_character.h"
#include "swf/display/sprite_instance.h"
#include "swf/movie_def_impl.h"
#include "swf/movie_definition_sub.h"
#include "swf/root.h"
#include "swf/script/player.h"
#include "swf/shape/ShapeBytes.h"
#include "swf/swf_file.h"
#include "swf/tag_loader.h"
#include "swf/text/text_character_def.h"

namespace static_text_test {

using namespace gameswf;

constexpr uint16_t kFontId = 1;

// A movie with a box font and, at depth 1, a DefineText (version 1) or
// DefineText2 caption "ab" then "c" in a second run without an x offset;
// a CSMTextSettings for the text.
std::vector<uint8_t> captionMovie(int version, uint16_t height = 300)
{
    swfwriter::Movie m(7);
    m.setFrameSize(swfwriter::Rect::pixels(0, 0, 128, 96));
    const swfwriter::Font font = swfwriter::boxFont("abc", 800, 1024);
    const uint16_t fontId = m.takeId();
    m.tag(swfwriter::kDefineFont2, swfwriter::defineFont2Payload(fontId, font));
    const uint16_t textId = m.takeId();
    std::vector<swfwriter::TextRun> runs = {
        swfwriter::textRun(font, fontId, "ab", height, int16_t(100), int16_t(400), swfwriter::Rgba{10, 20, 30, 40}),
        swfwriter::textRun(font, fontId, "c", height),
    };
    runs[1].fontId.reset();
    runs[1].x.reset();
    runs[1].y = int16_t(900);
    m.tag(version == 2 ? swfwriter::kDefineText2 : swfwriter::kDefineText,
          swfwriter::defineTextPayload(textId, swfwriter::Rect{0, 2000, 0, 1000}, swfwriter::Matrix(), runs, version));
    m.tag(swfwriter::kCsmTextSettings, swfwriter::csmTextSettingsPayload(textId, 1, 2, 0.5f, -1.5f));
    swfwriter::Placement p;
    p.characterId = textId;
    m.placeObject2(p);
    m.showFrame();
    return m.bytes();
}

class StaticTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install_clip_makers();
        generic_character::install_instance_maker();
        register_standard_tag_loaders();
        player_ = new player;
    }
    void TearDown() override
    {
        root_ = nullptr;
        def_ = nullptr;
        player_ = nullptr;
    }
    text_character_def* load(const std::vector<uint8_t>& bytes)
    {
        def_ = new movie_def_impl(player_.get());
        def_->read(swf_file::open_memory_copy(bytes.data(), int(bytes.size())));
        def_->wait_until_loaded(60000);
        root_ = def_->make_root();
        return dynamic_cast<text_character_def*>(def_->lookup_character(2));
    }

    smart_ptr<player> player_;
    smart_ptr<movie_def_impl> def_;
    smart_ptr<root> root_;
};

TEST_F(StaticTextTest, StyleAndGlyphRecordsOfBothTags)
{
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        text_character_def* t = load(captionMovie(version));
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->runs.size(), 2u);
        const glyph_run& first = t->runs[0];
        EXPECT_EQ(first.font_id, kFontId);
        EXPECT_TRUE(first.run_font);
        EXPECT_EQ(first.color, (version == 2 ? rgba(10, 20, 30, 40) : rgba(10, 20, 30, 255)));
        EXPECT_TRUE(first.has_x_offset && first.has_y_offset);
        EXPECT_FLOAT_EQ(first.x_offset, 100);
        EXPECT_FLOAT_EQ(first.text_height, 300);
        ASSERT_EQ(first.glyphs.size(), 2u);
        EXPECT_EQ(first.glyphs[1].index, 1);
        EXPECT_FLOAT_EQ(first.glyphs[0].advance, 300);
        // The second style record keeps font, colour and height; not the x offset.
        const glyph_run& second = t->runs[1];
        EXPECT_EQ(second.font_id, kFontId);
        EXPECT_EQ(second.color, first.color);
        EXPECT_FALSE(second.has_x_offset);
        EXPECT_FLOAT_EQ(second.x_offset, 0);
        EXPECT_FLOAT_EQ(second.y_offset, 900);
        EXPECT_FLOAT_EQ(second.text_height, 300);
        EXPECT_TRUE(t->settings.flash_type);
        EXPECT_EQ(t->settings.grid_fit, 2u);
        EXPECT_FLOAT_EQ(t->settings.thickness, 0.5f);
        EXPECT_FLOAT_EQ(t->settings.sharpness, -1.5f);
        rect b;
        t->local_bounds(&b);
        EXPECT_EQ(b, rect(0, 2000, 0, 1000));
    }
}

TEST_F(StaticTextTest, GlyphsDrawAsOutlinesOrAsBitmapsAskedOnce)
{
    text_test::GlyphRecorder recorder;
    text_test::HandlerScope scope(&recorder);
    {
        // No provider: outlines through the shape drawing.
        load(captionMovie(2));
        root_->display();
        EXPECT_TRUE(recorder.quads.empty());
        EXPECT_FALSE(recorder.strips.empty() && recorder.triangles.empty());
    }
    struct Case {
        uint16_t height;
        int pixelSize;
    };
    for (const Case& c : {Case{300, 15}, Case{250, 12}}) {
        SCOPED_TRACE(c.height);
        smart_ptr<text_test::CountingProvider> provider(new text_test::CountingProvider);
        text_test::ProviderScope providerScope(provider.get());
        recorder.clear();
        text_character_def* t = load(captionMovie(2, c.height));
        ASSERT_NE(t, nullptr);
        root_->display();
        root_->display();
        EXPECT_EQ(provider->calls, 3);
        EXPECT_EQ(provider->perGlyph["97@" + std::to_string(c.pixelSize)], 1);
        EXPECT_EQ(t->runs[0].glyphs[0].pixel_size, c.pixelSize);
        ASSERT_EQ(recorder.quads.size(), 6u);
        // The pen carries from run to run: "c" follows "ab".
        const float scale = float(c.height) / 1024.0f;
        const float fw = 1024.0f * 128.0f / float(c.pixelSize);
        EXPECT_NEAR(recorder.quads[0].first, 100 - 0.1f * fw * scale, 0.5f);
        EXPECT_NEAR(recorder.quads[2].first, 100 + 2 * c.height - 0.1f * fw * scale, 0.5f);
        EXPECT_EQ(recorder.quadColors[0], rgba(10, 20, 30, 40).to_word());
    }
}

class BareMovie : public movie_definition_sub {
public:
    BareMovie() : movie_definition_sub(weak_ptr<player>()) {}
    void define_character(int, character_def* c) override { last = c; }
    smart_ptr<character_def> last;
};

TEST_F(StaticTextTest, DamagedTagsKeepWhatTheyRead)
{
    const swfwriter::Font font = swfwriter::boxFont("abc");
    const std::vector<swfwriter::TextRun> runs = {swfwriter::textRun(font, 1, "abcabc", 240, 0, 0),
                                                  swfwriter::textRun(font, 1, "cc", 480)};
    const std::vector<uint8_t> good =
        swfwriter::defineTextPayload(2, swfwriter::Rect{0, 100, 0, 100}, swfwriter::Matrix(), runs, 2);
    std::mt19937 random(11);
    for (size_t cut = 0; cut <= good.size(); ++cut) {
        for (int m = 0; m < 4; ++m) {
            std::vector<uint8_t> bytes(good.begin(), good.begin() + long(cut));
            if (m > 0 && !bytes.empty()) {
                bytes[random() % bytes.size()] = uint8_t(random());
            }
            for (int code : {11, 33}) {
                smart_ptr<BareMovie> movie(new BareMovie);
                shape_test::TagStream tag(code, bytes);
                load_static_text(tag.in(), code, movie.get());
                EXPECT_LE(tag.in()->get_position(), tag.in()->get_tag_end_position());
                auto* t = dynamic_cast<text_character_def*>(movie->last.get());
                ASSERT_NE(t, nullptr);
                size_t glyphs = 0;
                for (const glyph_run& r : t->runs) {
                    glyphs += r.glyphs.size();
                }
                EXPECT_LE(glyphs, bytes.size() * 8);
            }
        }
    }
    // A glyph count of 0 ends the records where glyphs are expected.
    std::vector<uint8_t> ended = good;
    smart_ptr<BareMovie> movie(new BareMovie);
    shape_test::TagStream tag(33, ended);
    load_static_text(tag.in(), 33, movie.get());
    auto* t = dynamic_cast<text_character_def*>(movie->last.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->runs.size(), 2u);
}

} // namespace static_text_test
