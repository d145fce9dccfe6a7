#include <gtest/gtest.h>

#include "swf/SwfMovieBytes.h"
#include "swf/display/place_object_2.h"
#include "swf/display/remove_object_2.h"
#include "swf/display/set_background_color.h"
#include "swf/display/sprite_definition.h"
#include "swf/movie_def_impl.h"
#include "swf/swf_file.h"
#include "swf/tag_loader.h"

namespace movie_display_tags_test {

using namespace gameswf;
namespace movie_bytes = swf_movie_bytes;
using movie_bytes::Bytes;

Bytes joinedTags(std::initializer_list<Bytes> parts)
{
    Bytes b;
    for (const Bytes& p : parts) {
        movie_bytes::append(b, p);
    }
    return b;
}

Bytes placeObject2(int depth, int id, const std::string& name, bool loadHandler)
{
    Bytes p;
    movie_bytes::putU8(p, (loadHandler ? 0x80 : 0) | (name.empty() ? 0 : 0x20) | 0x02);
    movie_bytes::putU16(p, uint32_t(depth));
    movie_bytes::putU16(p, uint32_t(id));
    if (!name.empty()) {
        movie_bytes::putString(p, name);
    }
    if (loadHandler) {
        movie_bytes::putU16(p, 0);
        movie_bytes::putU32(p, 1);
        movie_bytes::putU32(p, 1);
        movie_bytes::putU32(p, 2);
        movie_bytes::putU8(p, 0x07);
        movie_bytes::putU8(p, 0x00);
        movie_bytes::putU32(p, 0);
    }
    return movie_bytes::tag(26, p);
}


TEST(MovieDisplayTags, TheTagLoopHandsPlaceRemoveAndColourTagsToTheirFrames)
{
    register_standard_tag_loaders();
    register_display_list_tag_loaders();

    Bytes moveBlend;
    movie_bytes::putU8(moveBlend, 0x01);
    movie_bytes::putU8(moveBlend, 0x02);
    movie_bytes::putU16(moveBlend, 1);
    movie_bytes::putU8(moveBlend, 4);
    Bytes remove1;
    movie_bytes::putU16(remove1, 5);
    movie_bytes::putU16(remove1, 1);
    Bytes remove2;
    movie_bytes::putU16(remove2, 2);
    Bytes background = {10, 20, 30};

    const Bytes body = joinedTags({
        movie_bytes::defineSprite(
            5, 1, joinedTags({placeObject2(1, 6, "", false), movie_bytes::showFrame(), movie_bytes::endTag()})),
        placeObject2(1, 5, "clip", true),
        movie_bytes::tag(9, background),
        movie_bytes::showFrame(),
        movie_bytes::tag(70, moveBlend),
        movie_bytes::tag(5, remove1),
        movie_bytes::tag(28, remove2),
        movie_bytes::showFrame(),
        movie_bytes::endTag(),
    });
    movie_bytes::MovieOptions options;
    options.frameCount = 2;
    const Bytes file = movie_bytes::movie(body, options);
    smart_ptr<movie_def_impl> m(new movie_def_impl(nullptr));
    m->read(swf_file::open_memory_copy(file.data(), int(file.size())));
    m->wait_for_frame(1 << 30);

    const movie_definition::frame_tags* frame0 = m->tags_of_frame(0);
    ASSERT_NE(frame0, nullptr);
    ASSERT_EQ(frame0->size(), 2u);
    const place_object_2* place = dynamic_cast<const place_object_2*>((*frame0)[0]);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->m_character_id, 5);
    EXPECT_EQ(place->m_name, swf_string("clip"));
    EXPECT_EQ(place->m_place_type, place_object_2::PLACE);
    ASSERT_EQ(place->m_event_handlers.size(), 1u);
    EXPECT_EQ(place->m_event_handlers[0].m_event.m_id, event_id::LOAD);
    const set_background_color* colour = dynamic_cast<const set_background_color*>((*frame0)[1]);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->m_color, rgba(10, 20, 30, 255));

    const movie_definition::frame_tags* frame1 = m->tags_of_frame(1);
    ASSERT_NE(frame1, nullptr);
    ASSERT_EQ(frame1->size(), 3u);
    const place_object_2* move = dynamic_cast<const place_object_2*>((*frame1)[0]);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->m_place_type, place_object_2::MOVE);
    EXPECT_EQ(move->m_blend_mode, 4);
    const remove_object_2* removeWithId = dynamic_cast<const remove_object_2*>((*frame1)[1]);
    const remove_object_2* removeDepth = dynamic_cast<const remove_object_2*>((*frame1)[2]);
    ASSERT_NE(removeWithId, nullptr);
    ASSERT_NE(removeDepth, nullptr);
    EXPECT_EQ(removeWithId->m_character_id, 5);
    EXPECT_EQ(removeWithId->m_depth, 1);
    EXPECT_EQ(removeDepth->m_character_id, -1);
    EXPECT_EQ(removeDepth->m_depth, 2);

    // A sprite's body fills the sprite's own frames.
    sprite_definition* sprite = dynamic_cast<sprite_definition*>(m->lookup_character(5));
    ASSERT_NE(sprite, nullptr);
    const movie_definition::frame_tags* spriteFrame = sprite->tags_of_frame(0);
    ASSERT_NE(spriteFrame, nullptr);
    ASSERT_EQ(spriteFrame->size(), 1u);
    const place_object_2* inner = dynamic_cast<const place_object_2*>((*spriteFrame)[0]);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->m_character_id, 6);
}

}  // namespace movie_display_tags_test
