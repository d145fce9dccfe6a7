#include "swf/display/sprite_definition.h"

#include <gtest/gtest.h>

#include "swf/display/execute_tag.h"
#include "swf/display/start_sound_tag.h"
#include "swf/movie_def_impl.h"
#include "swf/swf_file.h"
#include "swf/swf_stream.h"
#include "swf/swf_string.h"
#include "swf/tag_loader.h"
#include "swf/SwfMovieLoad.h"

namespace sprite_definition_test {

using namespace swf_movie_bytes;
using gameswf::execute_tag;
using gameswf::movie_def_impl;
using gameswf::smart_ptr;
using gameswf::sprite_definition;
using gameswf::swf_file;
using gameswf::swf_stream;

struct StateCounter : execute_tag {
    int* states;
    explicit StateCounter(int* counter) : states(counter) {}
    void run_state(gameswf::character*) override { ++*states; }
};

TEST(ExecuteTag, BaseDoesNothingAndUndoRebuildsTheState)
{
    execute_tag plain;
    plain.run(nullptr);
    plain.run_state(nullptr);
    EXPECT_FALSE(plain.is_removal());
    EXPECT_FALSE(plain.is_action());
    EXPECT_EQ(plain.placement_key(), 0xFFFFFFFFu);
    int states = 0;
    StateCounter counter(&states);
    counter.undo(nullptr, 3);
    EXPECT_EQ(states, 1);
}

TEST(SpriteDefinition, EmptyClipHasOneFrameWithOneTagThatDoesNothing)
{
    smart_ptr<sprite_definition> clip(new sprite_definition(nullptr, nullptr));
    EXPECT_TRUE(clip->is_instance_of(8));
    EXPECT_TRUE(clip->is_instance_of(9));
    EXPECT_TRUE(clip->is_instance_of(10));
    EXPECT_FALSE(clip->is_instance_of(7));
    EXPECT_EQ(clip->total_frames(), 1);
    EXPECT_EQ(clip->loaded_frame_count(), 1);
    ASSERT_NE(clip->tags_of_frame(0), nullptr);
    ASSERT_EQ(clip->tags_of_frame(0)->size(), 1u);
    EXPECT_EQ(clip->init_actions_of_frame(0), nullptr);
    EXPECT_EQ(clip->make_root(), nullptr);
    EXPECT_FLOAT_EQ(clip->pixel_width(), 1.0f);
    EXPECT_FLOAT_EQ(clip->pixel_height(), 1.0f);
    EXPECT_FALSE(clip->loads_on_thread());
    EXPECT_TRUE(clip->wait_for_frame(0));
    EXPECT_FALSE(clip->wait_for_frame(1));
    EXPECT_EQ(clip->lookup_character(1), nullptr);
    EXPECT_FALSE(clip->has_labels());
}

smart_ptr<movie_def_impl> loadMovie(const Bytes& body, const char* url = "")
{
    return readMovie(movie(body), nullptr, url);
}

// Code 1002 appends a plain tag to the frame being read.
void loadPlainTag(swf_stream*, int, gameswf::movie_definition_sub* m)
{
    m->append_frame_tag(new execute_tag);
}

TEST(SpriteDefinition, BodyTagsGoToTheirFramesAndFramesBeyondTheCountAreDropped)
{
    gameswf::register_standard_tag_loaders();
    gameswf::register_tag_loader(1002, &loadPlainTag);
    Bytes body = joined({tag(1002), tag(1002), showFrame(), tag(1002), showFrame(), tag(1002),
                              frameLabel("beyond"), showFrame(), tag(1002)});
    smart_ptr<movie_def_impl> m =
        loadMovie(joined({defineSprite(9, 2, body), showFrame(), endTag()}), "gui/hero.swf?ux=17");
    auto* sprite = static_cast<sprite_definition*>(m->lookup_character(9));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->loaded_frame_count(), 2);
    EXPECT_EQ(sprite->tags_of_frame(0)->size(), 2u);
    EXPECT_EQ(sprite->tags_of_frame(1)->size(), 1u);
    EXPECT_EQ(sprite->tags_of_frame(2), nullptr);
    EXPECT_FALSE(sprite->lookup_frame_label("beyond", nullptr));
    // Texture names come from the movie's library key, also inside sprites.
    EXPECT_EQ(sprite->url(), "gui/hero.swf?ux=17");
    EXPECT_EQ(sprite->sprite_nesting(), 1);
}

TEST(SpriteDefinition, StartSoundOfAnUnknownSoundAddsNothing)
{
    Bytes startSound;
    putU16(startSound, 4);
    putU8(startSound, 0x20);
    smart_ptr<movie_def_impl> m =
        loadMovie(joined({tag(15, startSound), defineSprite(2, 1, joined({tag(15, startSound), showFrame()})),
                               showFrame(), endTag()}));
    EXPECT_EQ(m->tags_of_frame(0)->size(), 0u);
    auto* sprite = static_cast<sprite_definition*>(m->lookup_character(2));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->tags_of_frame(0)->size(), 0u);
}

TEST(StartSoundTag, ReadsTheSoundInfoRecordInsideItsTag)
{
    struct Case {
        Bytes info;
        bool stop;
        int loops;
        size_t points;
    };
    Bytes loops = {0x04};
    putU16(loops, 3);
    Bytes everything = {0x2F};
    putU32(everything, 100);
    putU32(everything, 200);
    putU16(everything, 2);
    putU8(everything, 2);
    for (int i = 0; i < 2; ++i) {
        putU32(everything, 44);
        putU16(everything, 1);
        putU16(everything, 2);
    }
    // Claims 200 envelope points but holds one.
    Bytes shortEnvelope = {0x08, 200};
    putU32(shortEnvelope, 1);
    putU16(shortEnvelope, 2);
    putU16(shortEnvelope, 3);
    const Case cases[] = {
        {{0x20}, true, 0, 0},
        {loops, false, 3, 0},
        {everything, true, 2, 2},
        {shortEnvelope, false, 0, 1},
    };
    for (const Case& c : cases) {
        Bytes bytes = tag(15, c.info, true);
        swf_file* file = swf_file::open_memory_copy(bytes.data(), int(bytes.size()));
        {
            swf_stream in(file);
            in.open_tag();
            gameswf::start_sound_tag t;
            t.read(&in);
            EXPECT_EQ(t.stop_playback, c.stop);
            EXPECT_EQ(t.loop_count, c.loops);
            EXPECT_EQ(t.envelope.size(), c.points);
            EXPECT_LE(in.get_position(), in.get_tag_end_position());
            in.close_tag();
        }
        file->close();
        delete file;
    }
}

gameswf::character* g_made_for = nullptr;
gameswf::character* makeSpriteInstance(sprite_definition*, gameswf::character* parent, int)
{
    g_made_for = parent;
    return nullptr;
}

TEST(SpriteDefinition, InstancesComeFromTheInstalledMaker)
{
    smart_ptr<sprite_definition> clip(new sprite_definition(nullptr, nullptr));
    // Only passed through: any address serves as the parent.
    auto* parent = reinterpret_cast<gameswf::character*>(&g_made_for);
    sprite_definition::set_instance_maker(&makeSpriteInstance);
    clip->create_instance(parent, 3);
    EXPECT_EQ(g_made_for, parent);
    sprite_definition::set_instance_maker(nullptr);
}

} // namespace sprite_definition_test
