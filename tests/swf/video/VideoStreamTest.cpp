// Video stream characters: DefineVideoStream and VideoFrame read from a
// written movie, and a placed video drawn through a recording video handler
// only while a source is attached.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SwfWriter/SwfMovie.h"
#include "SwfWriter/SwfVideo.h"
#include "swf/display/generic_character.h"
#include "swf/display/sprite_instance.h"
#include "swf/movie_def_impl.h"
#include "swf/render_handler.h"
#include "swf/root.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_value.h"
#include "swf/script/player.h"
#include "swf/swf_file.h"
#include "swf/tag_loader.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"
#include "swf/video/video_stream_definition.h"
#include "swf/video/video_stream_instance.h"
#include "swf/video_handler.h"

namespace video_stream_test {

using namespace gameswf;

struct VideoDraw {
    const uint8_t* pixels;
    int width;
    int height;
    matrix m;
    rect box;
    uint32_t color;
};

class RecordingVideoHandler : public video_handler {
public:
    explicit RecordingVideoHandler(std::vector<VideoDraw>* draws) : draws_(draws) {}
    void display_frame(const uint8_t* pixels, int width, int height, const matrix& m, const rect& box,
                       uint32_t color) override
    {
        draws_->push_back({pixels, width, height, m, box, color});
    }

private:
    std::vector<VideoDraw>* draws_;
};

class VideoRenderHandler : public render_handler {
public:
    video_handler* create_video_handler() override { return new RecordingVideoHandler(&draws); }
    std::vector<VideoDraw> draws;
};

// A movie defining a video of 10 frames, 320 x 240, flags 0x05, codec 2,
// with its VideoFrame tags (some naming frames or characters that do not
// fit), placed at depth 1 as "video" at (100, 140) pixels.
struct VideoMovie {
    std::vector<uint8_t> bytes;
    uint16_t videoId = 0;
    uint16_t shapeId = 0;
};

VideoMovie videoMovie()
{
    VideoMovie out;
    swfwriter::Movie m;
    m.setFrameSize(swfwriter::Rect::pixels(0, 0, 400, 300));
    out.shapeId = m.defineRectangle(swfwriter::Rect::pixels(0, 0, 5, 5), swfwriter::Rgba{0, 0, 0, 255});
    swfwriter::VideoStream stream;
    stream.frameCount = 10;
    stream.width = 320;
    stream.height = 240;
    stream.deblocking = 2;
    stream.smoothing = true;
    stream.codec = 2;
    out.videoId = swfwriter::defineVideoStream(m, stream);
    swfwriter::videoFrame(m, out.videoId, 0, std::vector<uint8_t>(40, 0xAB));
    swfwriter::videoFrame(m, out.videoId, 12, std::vector<uint8_t>(3, 1));
    swfwriter::videoFrame(m, out.shapeId, 0, std::vector<uint8_t>(3, 1));
    swfwriter::videoFrame(m, 999, 0, {});
    swfwriter::Placement p;
    p.characterId = out.videoId;
    p.name = "video";
    p.matrix = swfwriter::Matrix::translate(2000, 2800);
    m.placeObject2(p);
    m.showFrame();
    swfwriter::videoFrame(m, out.videoId, 1, std::vector<uint8_t>(40, 0xCD));
    m.showFrame();
    out.bytes = m.bytes();
    return out;
}

smart_ptr<movie_def_impl> readVideoMovie(player* p, const std::vector<uint8_t>& bytes)
{
    register_standard_tag_loaders();
    smart_ptr<movie_def_impl> def(new movie_def_impl(p));
    def->set_url("video.swf");
    def->read(swf_file::open_memory_copy(bytes.data(), int(bytes.size())));
    def->wait_until_loaded(60000);
    return def;
}

TEST(VideoStreamTest, DefineVideoStreamAndItsFramesAreRead)
{
    smart_ptr<player> p = new player();
    const VideoMovie written = videoMovie();
    smart_ptr<movie_def_impl> def = readVideoMovie(p.get(), written.bytes);
    ASSERT_FALSE(def->load_failed());
    EXPECT_EQ(def->loaded_frame_count(), 2);
    character_def* found = def->lookup_character(written.videoId);
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(found->is_instance_of(character_def::VIDEO_STREAM_DEFINITION));
    EXPECT_TRUE(found->is(AS_CHARACTER_DEF));
    EXPECT_FALSE(found->is(AS_MOVIE_DEF));
    auto* video = static_cast<video_stream_definition*>(found);
    EXPECT_EQ(video->width, 320);
    EXPECT_EQ(video->height, 240);
    EXPECT_EQ(video->deblocking, 2);
    EXPECT_TRUE(video->smoothing);
    EXPECT_EQ(video->codec, 2);
    EXPECT_EQ(video->frame_count(), 10);
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(video->frame_data(frame), nullptr);
    rect bounds;
    video->local_bounds(&bounds);
    EXPECT_EQ(bounds, rect(0, 6400, 0, 4800));
    // The VideoFrame naming the shape left it a shape.
    EXPECT_FALSE(def->lookup_character(written.shapeId)->is_instance_of(character_def::VIDEO_STREAM_DEFINITION));
}

TEST(VideoStreamTest, TagsCutShortReadOnlyWithinThemselves)
{
    struct Case {
        const char* label;
        std::vector<uint8_t> defineBody; // after the character id
        int frames;
        int width;
    };
    const Case cases[] = {
        {"only the frame count", {0x05, 0x00}, 5, 0},
        {"no body at all", {}, 0, 0},
        {"the most frames a tag can declare", {0xFF, 0xFF, 0x10, 0x00, 0x08, 0x00, 0x00, 0x03}, 65535, 16},
    };
    for (const Case& c : cases) {
        swfwriter::Movie m;
        const uint16_t id = m.takeId();
        std::vector<uint8_t> payload = {uint8_t(id), uint8_t(id >> 8)};
        payload.insert(payload.end(), c.defineBody.begin(), c.defineBody.end());
        m.tag(swfwriter::kDefineVideoStream, payload);
        // A VideoFrame of three bytes: the frame number is cut.
        m.tag(swfwriter::kVideoFrame, {uint8_t(id), uint8_t(id >> 8), 0x01});
        // The shape after them is read whole.
        const uint16_t shape = m.defineRectangle(swfwriter::Rect::pixels(0, 0, 5, 5), swfwriter::Rgba{1, 1, 1, 255});
        m.showFrame();
        smart_ptr<player> p = new player();
        smart_ptr<movie_def_impl> def = readVideoMovie(p.get(), m.bytes());
        character_def* found = def->lookup_character(id);
        ASSERT_NE(found, nullptr) << c.label;
        ASSERT_TRUE(found->is_instance_of(character_def::VIDEO_STREAM_DEFINITION)) << c.label;
        EXPECT_EQ(static_cast<video_stream_definition*>(found)->frame_count(), c.frames) << c.label;
        EXPECT_EQ(static_cast<video_stream_definition*>(found)->width, c.width) << c.label;
        EXPECT_NE(def->lookup_character(shape), nullptr) << c.label;
        EXPECT_EQ(def->loaded_frame_count(), 1) << c.label;
    }
}

class VideoInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install_clip_makers();
        generic_character::install_instance_maker();
        old_ = s_render_handler;
        s_render_handler = &renderer_;
        def_ = readVideoMovie(player_.get(), videoMovie().bytes);
        root_ = def_->make_root();
        ASSERT_NE(root_, nullptr);
        player_->set_active_root(root_.get());
        as_value v;
        root_->get_root_movie()->get_member("video", &v);
        as_object* obj = v.to_object();
        ASSERT_TRUE(obj != nullptr && obj->is(AS_VIDEO_INST));
        video_ = static_cast<video_stream_instance*>(obj);
    }
    void TearDown() override
    {
        video_ = nullptr;
        root_ = nullptr;
        s_render_handler = old_;
    }

    as_value call(const char* method, as_object* self, const std::vector<as_value>& args)
    {
        as_value func;
        video_->get_member(method, &func);
        for (size_t i = args.size(); i > 0; --i)
            env_.push(args[i - 1]);
        as_value result;
        as_value::call_function(&result, func, &env_, as_value(self), int(args.size()), env_.get_top_index());
        env_.drop(int(args.size()));
        return result;
    }

    VideoRenderHandler renderer_;
    render_handler* old_ = nullptr;
    smart_ptr<player> player_ = new player();
    as_environment env_{player_.get()};
    smart_ptr<movie_def_impl> def_;
    smart_ptr<root> root_;
    smart_ptr<video_stream_instance> video_;
};

TEST_F(VideoInstanceTest, DrawsOnlyWhileASourceIsAttached)
{
    EXPECT_TRUE(video_->is(AS_CHARACTER));
    EXPECT_FALSE(video_->is(AS_SPRITE));
    ASSERT_NE(video_->get_video_handler(), nullptr);
    root_->display();
    EXPECT_TRUE(renderer_.draws.empty());

    cxform tint;
    tint.m_[0][0] = 0.5f;  // red 127.5
    tint.m_[1][1] = 300;   // green clamped to 255
    tint.m_[2][0] = 0.0f;
    tint.m_[2][1] = -10;   // blue clamped to 0
    video_->set_cxform(tint);
    smart_ptr<as_object> stream = new as_object(player_.get());
    EXPECT_TRUE(call("attachVideo", video_.get(), {as_value(stream.get())}).is_undefined());
    EXPECT_EQ(video_->get_source(), stream.get());
    root_->display();
    root_->display();
    ASSERT_EQ(renderer_.draws.size(), 2u);
    const VideoDraw& d = renderer_.draws[0];
    EXPECT_EQ(d.pixels, nullptr);
    EXPECT_EQ(d.width, 0);
    EXPECT_EQ(d.height, 0);
    EXPECT_EQ(d.box, rect(0, 6400, 0, 4800));
    EXPECT_FLOAT_EQ(d.m.m_[0][2], 2000);
    EXPECT_FLOAT_EQ(d.m.m_[1][2], 2800);
    EXPECT_EQ(d.color, 0xFF00FF7Fu);

    // A number clears the source; nothing is drawn again.
    call("attachVideo", video_.get(), {as_value(3)});
    EXPECT_EQ(video_->get_source(), nullptr);
    root_->display();
    EXPECT_EQ(renderer_.draws.size(), 2u);
}

TEST_F(VideoInstanceTest, MethodsActOnlyOnVideosWithArguments)
{
    smart_ptr<as_object> stream = new as_object(player_.get());
    smart_ptr<as_object> plain = new as_object(player_.get());
    call("attachVideo", plain.get(), {as_value(stream.get())});
    call("attachVideo", video_.get(), {});
    EXPECT_EQ(video_->get_source(), nullptr);

    call("clearBackgroundColor", video_.get(), {as_value(true)});
    EXPECT_TRUE(video_->get_video_handler()->clear_background);
    call("clearBackgroundColor", video_.get(), {});
    call("clearBackgroundColor", plain.get(), {as_value(false)});
    EXPECT_TRUE(video_->get_video_handler()->clear_background);
    call("clearBackgroundColor", video_.get(), {as_value(0)});
    EXPECT_FALSE(video_->get_video_handler()->clear_background);

    // The methods are own members that are not enumerated.
    as_value member;
    ASSERT_TRUE(video_->get_own_member("attachVideo", &member));
    EXPECT_EQ(member.get_flags() & AS_DONT_ENUM, uint32_t(AS_DONT_ENUM));
}

TEST(VideoWithoutRendererTest, AVideoWithoutAHandlerDrawsNothingAndTakesSources)
{
    render_handler* old = s_render_handler;
    s_render_handler = nullptr;
    smart_ptr<player> p = new player();
    smart_ptr<video_stream_definition> def = new video_stream_definition(p.get());
    smart_ptr<character> instance = def->create_instance(nullptr, 1);
    ASSERT_TRUE(instance->is(AS_VIDEO_INST));
    auto* video = static_cast<video_stream_instance*>(instance.get());
    EXPECT_EQ(video->get_video_handler(), nullptr);
    video->set_source(instance.get());
    video->display();
    // The instance holding itself through its source is a cycle only the
    // collector's clear breaks.
    object_set visited;
    video->clear_refs(&visited, video);
    EXPECT_EQ(video->get_source(), nullptr);
    s_render_handler = old;
}

TEST(VideoStreamTest, MutatedVideoMoviesLoadAndPlayOrFailWithoutHarm)
{
    install_clip_makers();
    generic_character::install_instance_maker();
    VideoRenderHandler renderer;
    render_handler* old = s_render_handler;
    s_render_handler = &renderer;
    const std::vector<uint8_t> original = videoMovie().bytes;
    uint32_t state = 4242;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    for (int round = 0; round < 80; ++round) {
        SCOPED_TRACE(round);
        std::vector<uint8_t> bytes = original;
        const int changes = 1 + int(next() % 6);
        // The 8-byte file header stays, so the tags are what is damaged.
        for (int i = 0; i < changes; ++i)
            bytes[8 + next() % (bytes.size() - 8)] = uint8_t(next());
        smart_ptr<player> p = new player();
        smart_ptr<movie_def_impl> def = readVideoMovie(p.get(), bytes);
        ASSERT_TRUE(def->is_load_complete());
        smart_ptr<root> r(def->make_root());
        if (!r)
            continue;
        p->set_active_root(r.get());
        as_value v;
        r->get_root_movie()->get_member("video", &v);
        if (as_object* obj = v.to_object())
            obj->set_member("probe", as_value(1));
        r->advance(0.1f);
        r->display();
    }
    s_render_handler = old;
}

} // namespace video_stream_test
