#include "BitmapTestData.h"

#include "engine/CCImage.h"
#include "swf/SwfTestBytes.h"
#include "swf/bitmap_character.h"
#include "swf/bitmap_info_cocos.h"
#include "swf/bitmap_info_ogl.h"
#include "swf/bitmap_tag_loaders.h"
#include "swf/bogus_bi.h"
#include "swf/display/character.h"
#include "swf/display/generic_character.h"
#include "swf/image/rgb.h"
#include "swf/movie_def_impl.h"
#include "swf/render_handler_ogles.h"
#include "swf/script/player.h"
#include "swf/sound_tag_loaders.h"
#include "swf/swf_stream.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace swf_bitmap_loader_test {

using namespace swf_bitmap_test;
using gameswf::smart_ptr;

// A movie of a player, listed under a key.
struct Movie {
    explicit Movie(const char* key = "ui/menu.swf?ux=5")
        : owner(new gameswf::player()), def(new gameswf::movie_def_impl(owner.get()))
    {
        if (key)
            def->set_url(key);
    }
    smart_ptr<gameswf::player> owner;
    smart_ptr<gameswf::movie_def_impl> def;
};

// A movie that decodes no bitmaps.
class NoBitmapsMovie : public gameswf::movie_def_impl {
public:
    NoBitmapsMovie() : movie_def_impl(nullptr) {}
    int get_bitmap_mode() const override { return 1; }
};

std::vector<uint8_t> withId(uint16_t id, const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> out;
    putU16(out, id);
    append(out, body);
    return out;
}

// Runs a loader on one tag; answers where the stream stopped and the tag end.
void runLoader(gameswf::tag_loader loader, int code, const std::vector<uint8_t>& payload,
               gameswf::movie_definition_sub* m)
{
    swf_test::BitWriter w;
    w.tag(code, payload, true);
    swf_test::MemoryStream stream(w.bytes());
    ASSERT_EQ(stream.in.open_tag(), code);
    const int end = stream.in.get_tag_end_position();
    loader(&stream.in, code, m);
    EXPECT_LE(stream.in.get_position(), end);
}

std::vector<uint8_t> jpeg3Body(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& plane)
{
    std::vector<uint8_t> body;
    putU32(body, uint32_t(jpeg.size()));
    append(body, jpeg);
    append(body, deflate(plane));
    return body;
}

class BitmapTagLoaders : public ::testing::Test {
protected:
    void SetUp() override { gameswf::s_render_handler = &handler; }
    void TearDown() override { gameswf::s_render_handler = nullptr; }
    gameswf::render_handler_ogles handler;
};

TEST_F(BitmapTagLoaders, EveryBitmapTagDefinesItsCharacter)
{
    Movie movie;
    const auto jpeg = solidJpeg(4, 2, 20, 200, 20);
    runLoader(&gameswf::load_define_bits_jpeg, 6, withId(1, jpeg), movie.def.get());
    runLoader(&gameswf::load_define_bits_jpeg, 21, withId(2, jpeg), movie.def.get());
    runLoader(&gameswf::load_define_bits_jpeg3, 35, withId(3, jpeg3Body(jpeg, std::vector<uint8_t>(8, 51))),
              movie.def.get());
    runLoader(&gameswf::load_define_bits_lossless, 20, withId(4, losslessBody(5, 2, 1, {0, 1, 2, 3, 0, 4, 5, 6})),
              movie.def.get());
    runLoader(&gameswf::load_define_bits_lossless2, 36,
              withId(5, losslessBody(5, 1, 1, {0x80, 0x40, 0x40, 0x40})), movie.def.get());
    runLoader(&gameswf::load_jpeg_tables, 8, {1, 2, 3}, movie.def.get());
    EXPECT_EQ(movie.def->bitmap_count(), 5);

    struct Expect {
        int id;
        bool engine;
        int width, height;
        std::vector<int> firstPixel; // first pixel's bytes
    };
    const Expect expected[] = {
        {1, true, 4, 2, {20, 200, 20}},
        {2, true, 4, 2, {20, 200, 20}},
        {3, true, 4, 2, {4, 40, 4, 51}}, // premultiplied by 51 / 255
        {4, false, 2, 1, {1, 2, 3}},
        {5, true, 1, 1, {0x40, 0x40, 0x40, 0x80}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        gameswf::character_def* ch = movie.def->lookup_bitmap_character(e.id);
        ASSERT_NE(ch, nullptr);
        gameswf::bitmap_info* bi = ch->get_bitmap_info();
        ASSERT_NE(bi, nullptr);
        EXPECT_EQ(bi->get_width(), e.width);
        EXPECT_EQ(bi->get_height(), e.height);
        const uint8_t* px = nullptr;
        if (e.engine) {
            auto* cocos = dynamic_cast<gameswf::bitmap_info_cocos*>(bi);
            ASSERT_NE(cocos, nullptr);
            EXPECT_EQ(cocos->get_name(), "ui/menu.swf?ux=5_" + std::to_string(e.id));
            auto image = cocos->retained_image();
            ASSERT_TRUE(image && image->getData());
            EXPECT_EQ(image->hasAlpha(), e.firstPixel.size() == 4);
            px = image->getData();
        } else {
            ASSERT_NE(dynamic_cast<gameswf::bitmap_info_ogl*>(bi), nullptr);
            EXPECT_EQ(bi->get_bytes_per_pixel(), 3);
            px = bi->get_pixels();
            ASSERT_NE(px, nullptr);
        }
        for (size_t i = 0; i < e.firstPixel.size(); ++i)
            EXPECT_NEAR(px[i], e.firstPixel[i], 4) << "byte " << i;
    }
}

TEST_F(BitmapTagLoaders, TextureNamesFollowTheMovieKeyAndItsPlayer)
{
    Movie v1("maps/back.swf?ux=100"), v2("maps/back.swf?ux=101"), unlisted(nullptr);
    Movie gone("x.swf");
    EXPECT_EQ(gameswf::bitmap_texture_name(v1.def.get(), 12), "maps/back.swf?ux=100_12");
    EXPECT_NE(gameswf::bitmap_texture_name(v1.def.get(), 12), gameswf::bitmap_texture_name(v2.def.get(), 12));
    EXPECT_EQ(gameswf::bitmap_texture_name(unlisted.def.get(), 12), "_12");
    gone.owner = nullptr; // the player dies: the name is empty
    EXPECT_EQ(gameswf::bitmap_texture_name(gone.def.get(), 12), "");
}

TEST_F(BitmapTagLoaders, WithoutHandlerOrDecodingBitmapsAreEmpty)
{
    const auto jpeg = solidJpeg(4, 2, 20, 200, 20);
    struct Tag {
        gameswf::tag_loader loader;
        int code;
        std::vector<uint8_t> payload;
    };
    const Tag tags[] = {
        {&gameswf::load_define_bits_jpeg, 21, withId(1, jpeg)},
        {&gameswf::load_define_bits_jpeg3, 35, withId(2, jpeg3Body(jpeg, {1, 2}))},
        {&gameswf::load_define_bits_lossless, 20, withId(3, losslessBody(5, 1, 1, {0, 1, 2, 3}))},
        {&gameswf::load_define_bits_lossless2, 36, withId(4, losslessBody(5, 1, 1, {0, 1, 2, 3}))},
    };
    // No render handler: the empty bitmap of no handler.
    gameswf::s_render_handler = nullptr;
    Movie movie;
    for (const auto& t : tags)
        runLoader(t.loader, t.code, t.payload, movie.def.get());
    for (int id = 1; id <= 4; ++id) {
        gameswf::character_def* ch = movie.def->lookup_bitmap_character(id);
        ASSERT_NE(ch, nullptr);
        EXPECT_NE(dynamic_cast<gameswf::render::bogus_bi*>(ch->get_bitmap_info()), nullptr) << id;
    }
    // A movie that decodes no bitmaps: the handler's empty bitmap, no pixels read.
    gameswf::s_render_handler = &handler;
    smart_ptr<NoBitmapsMovie> skipping(new NoBitmapsMovie);
    for (const auto& t : tags)
        runLoader(t.loader, t.code, t.payload, skipping.get());
    for (int id = 1; id <= 4; ++id) {
        gameswf::character_def* ch = skipping->lookup_bitmap_character(id);
        ASSERT_NE(ch, nullptr);
        gameswf::bitmap_info* bi = ch->get_bitmap_info();
        ASSERT_NE(dynamic_cast<gameswf::bitmap_info_ogl*>(bi), nullptr) << id;
        EXPECT_EQ(bi->get_width(), 0);
        EXPECT_EQ(bi->get_pixels(), nullptr);
    }
}

TEST_F(BitmapTagLoaders, HostileSizesDefineAnEmptyBitmap)
{
    Movie movie;
    runLoader(&gameswf::load_define_bits_lossless2, 36, withId(1, losslessBody(5, 65535, 65535, {1, 2, 3})),
              movie.def.get());
    runLoader(&gameswf::load_define_bits_lossless, 20, withId(2, losslessBody(3, 5000, 5000, {1}, 0)),
              movie.def.get());
    for (int id : {1, 2}) {
        gameswf::character_def* ch = movie.def->lookup_bitmap_character(id);
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->get_bitmap_info()->get_width(), 0) << id;
        gameswf::rect bounds(1, 2, 3, 4);
        ch->local_bounds(&bounds);
        EXPECT_EQ(bounds, gameswf::rect(0, 0, 0, 0));
    }
}

// Records the quads a bitmap character asks for.
class QuadRecorder : public gameswf::render_handler {
public:
    void draw_bitmap_quad(const gameswf::matrix& m, gameswf::bitmap_info* bi, const gameswf::rect& coords,
                          const gameswf::rect& uv, uint32_t color) override
    {
        ++quads;
        last_matrix = m;
        last_bitmap = bi;
        last_coords = coords;
        last_uv = uv;
        last_color = color;
    }
    int quads = 0;
    gameswf::matrix last_matrix;
    gameswf::bitmap_info* last_bitmap = nullptr;
    gameswf::rect last_coords, last_uv;
    uint32_t last_color = 0;
};

TEST(BitmapCharacter, ExtentHitTestAndQuad)
{
    Movie movie;
    gameswf::image::rgb im(3, 2);
    QuadRecorder recorder;
    gameswf::render_handler_ogles maker;
    smart_ptr<gameswf::bitmap_character> ch(new gameswf::bitmap_character(movie.def.get(), maker.create_bitmap_rgb(&im)));
    EXPECT_EQ(ch->get_player(), movie.owner.get());
    gameswf::rect bounds;
    ch->local_bounds(&bounds);
    EXPECT_EQ(bounds, gameswf::rect(0, 60, 0, 40));
    struct Hit {
        float x, y;
        bool hit;
    };
    for (const Hit h : {Hit{0, 0, true}, Hit{60, 40, true}, Hit{30, 20, true}, Hit{-0.01f, 10, false},
                        Hit{60.01f, 10, false}, Hit{10, 40.5f, false}})
        EXPECT_EQ(ch->hit_test_local(h.x, h.y), h.hit) << h.x << "," << h.y;

    // White through the world colour transform: alpha 0.5 x 255 + 10 = 137.
    gameswf::cxform cx;
    cx.m_[3][0] = 0.5f;
    cx.m_[3][1] = 10;
    cx.m_[0][1] = 300; // red clamps to 255
    cx.m_[1][0] = -1;  // green clamps to 0
    EXPECT_EQ(gameswf::bitmap_character::tint_of(cx), 0x89FF00FFu);
    gameswf::s_render_handler = &recorder;
    const gameswf::matrix world(2, 0, 100, 0, 2, 50);
    ch->draw(world, cx);
    gameswf::s_render_handler = nullptr;
    ch->draw(world, cx); // no handler: nothing
    ASSERT_EQ(recorder.quads, 1);
    EXPECT_EQ(recorder.last_bitmap, ch->get_bitmap_info());
    EXPECT_EQ(recorder.last_matrix, world);
    EXPECT_EQ(recorder.last_coords, gameswf::rect(0, 60, 0, 40));
    EXPECT_EQ(recorder.last_uv, gameswf::rect(0, 1, 0, 1));
    EXPECT_EQ(recorder.last_color, 0x89FF00FFu);

    // Without a bitmap, or with the empty one: the single point, nothing drawn.
    gameswf::s_render_handler = &recorder;
    smart_ptr<gameswf::bitmap_character> none(new gameswf::bitmap_character(movie.def.get(), nullptr));
    smart_ptr<gameswf::bitmap_character> bogus(new gameswf::bitmap_character(movie.def.get(), new gameswf::render::bogus_bi));
    for (gameswf::bitmap_character* c : {none.get(), bogus.get()}) {
        gameswf::rect r(5, 6, 7, 8);
        c->local_bounds(&r);
        EXPECT_EQ(r, gameswf::rect(0, 0, 0, 0));
        c->draw(world, cx);
    }
    EXPECT_EQ(recorder.quads, 1);
    gameswf::s_render_handler = nullptr;
}

TEST(BitmapCharacter, InstancesDrawUnderTheirWorldMatrixAndColourTransform)
{
    Movie movie;
    gameswf::image::rgb im(1, 1);
    gameswf::render_handler_ogles maker;
    smart_ptr<gameswf::bitmap_character> ch(new gameswf::bitmap_character(movie.def.get(), maker.create_bitmap_rgb(&im)));
    smart_ptr<gameswf::character> parent(new gameswf::character(movie.owner.get(), nullptr, 1));
    parent->set_matrix(gameswf::matrix(1, 0, 100, 0, 1, 0));
    smart_ptr<gameswf::character> child(new gameswf::generic_character(ch.get(), movie.owner.get(), parent.get(), 2));
    child->set_matrix(gameswf::matrix(2, 0, 0, 0, 2, 0));
    gameswf::cxform cx;
    cx.m_[3][0] = 0.5f;
    cx.m_[3][1] = 10;
    child->set_cxform(cx);
    QuadRecorder recorder;
    gameswf::s_render_handler = &recorder;
    child->display();
    ASSERT_EQ(recorder.quads, 1);
    EXPECT_EQ(recorder.last_matrix, gameswf::matrix(2, 0, 100, 0, 2, 0));
    EXPECT_EQ(recorder.last_color, 0x89FFFFFFu);
    // A destroyed parent ends the walk: the own matrix alone.
    parent = nullptr;
    child->display();
    EXPECT_EQ(recorder.last_matrix, gameswf::matrix(2, 0, 0, 0, 2, 0));
    gameswf::s_render_handler = nullptr;
    child->display();
    EXPECT_EQ(recorder.quads, 2);
}

TEST(SoundTagLoader, DefineSoundReadsItsHeaderAndDefinesNothing)
{
    Movie movie;
    std::vector<uint8_t> payload;
    putU16(payload, 9);
    payload.push_back(0x2F); // MP3, 44 kHz, 16-bit, stereo
    putU32(payload, 1234);
    append(payload, std::vector<uint8_t>(40, 0xAB)); // sound data
    swf_test::BitWriter w;
    w.tag(14, payload, true);
    swf_test::MemoryStream stream(w.bytes());
    ASSERT_EQ(stream.in.open_tag(), 14);
    const int start = stream.in.get_position();
    gameswf::load_define_sound(&stream.in, 14, movie.def.get());
    EXPECT_EQ(stream.in.get_position(), start + 7);
    EXPECT_EQ(movie.def->lookup_sound(9), nullptr);
    EXPECT_EQ(movie.def->lookup_character(9), nullptr);
}

} // namespace swf_bitmap_loader_test
