#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "swf/SwfTestBytes.h"
#include "swf/display/DisplayTestDoubles.h"
#include "swf/display/generic_character.h"
#include "swf/display/place_object_2.h"
#include "swf/display/remove_object_2.h"
#include "swf/display/set_background_color.h"
#include "swf/script/as_s_function.h"
#include "swf/tag_loader.h"

namespace display_tags_test {

using namespace gameswf;
using display_test::Log;
using display_test::TestDefinition;
using display_test::TestMovieDefinition;
using display_test::TestSprite;
using swf_test::BitWriter;
using swf_test::MemoryStream;

// A MATRIX record with a translation only.
void putTranslate(BitWriter& w, int tx, int ty)
{
    w.align();
    w.bits(0, 1);
    w.bits(0, 1);
    w.bits(16, 5);
    w.sbits(tx, 16);
    w.sbits(ty, 16);
    w.align();
}

// A MATRIX record with a scale.
void putScale(BitWriter& w, int scaleX, int scaleY)
{
    w.align();
    w.bits(1, 1);
    w.bits(20, 5);
    w.sbits(scaleX, 20);
    w.sbits(scaleY, 20);
    w.bits(0, 1);
    w.bits(0, 5);
    w.align();
}

// A CXFORM (rgb) or CXFORMWITHALPHA record with multiply terms only.
void putCxformMult(BitWriter& w, std::vector<int> terms)
{
    w.align();
    w.bits(0, 1);
    w.bits(1, 1);
    w.bits(10, 4);
    for (int t : terms) {
        w.sbits(t, 10);
    }
    w.align();
}

// Clip action records: each {event flags, key code, action bytes, size
// override (-1: the real size)}.
struct ClipRecord {
    uint32_t flags;
    uint8_t key;
    std::vector<uint8_t> actions;
    int64_t size;
};

void putClipActions(BitWriter& w, int version, const std::vector<ClipRecord>& records, bool terminate = true)
{
    auto flags = [&](uint32_t v) { version >= 6 ? w.u32(v) : w.u16(v); };
    w.u16(0);
    uint32_t all = 0;
    for (const ClipRecord& r : records) {
        all |= r.flags;
    }
    flags(all);
    for (const ClipRecord& r : records) {
        flags(r.flags);
        const bool keyPress = (r.flags & 0x20000) != 0;
        const uint32_t size = r.size >= 0 ? uint32_t(r.size) : uint32_t(r.actions.size() + (keyPress ? 1 : 0));
        w.u32(size);
        if (keyPress) {
            w.u8(r.key);
        }
        w.raw(r.actions);
    }
    if (terminate) {
        flags(0);
    }
}

const std::vector<uint8_t> kStopActions = {0x07, 0x00};

class DisplayTagsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        movie5_.characters[7] = new TestDefinition(player_.get());
        movie6_.characters[7] = new TestDefinition(player_.get());
        generic_character::install_instance_maker();
    }

    // Loads one tag with the loader of its code; the tags appended land in
    // the movie's list.
    void load(int code, const BitWriter& body, TestMovieDefinition& movie)
    {
        BitWriter file;
        file.tag(code, body.bytes());
        MemoryStream stream(file.bytes());
        ASSERT_EQ(stream.in.open_tag(), code);
        tag_loader loader = nullptr;
        switch (code) {
        case 4:
        case 26:
        case 70:
            loader = &load_place_object;
            break;
        case 5:
        case 28:
            loader = &load_remove_object;
            break;
        case 9:
            loader = &load_set_background_color;
            break;
        default:
            FAIL() << code;
        }
        loader(&stream.in, code, &movie);
        stream.in.close_tag();
    }

    place_object_2* loadPlace(int code, const BitWriter& body, int version = 6)
    {
        TestMovieDefinition& movie = version >= 6 ? movie6_ : movie5_;
        load(code, body, movie);
        EXPECT_FALSE(movie.tags.empty());
        return movie.tags.empty() ? nullptr : static_cast<place_object_2*>(movie.tags.back().get());
    }

    static const as_s_function* handlerFunction(const clip_event_handler& h)
    {
        as_object* obj = h.m_method.to_object();
        return obj != nullptr && obj->is(AS_S_FUNCTION) ? static_cast<const as_s_function*>(obj) : nullptr;
    }

    smart_ptr<player> player_ = new player();
    TestMovieDefinition movie5_{player_.get(), 5};
    TestMovieDefinition movie6_{player_.get(), 6};
    Log log_;
};


TEST_F(DisplayTagsTest, PlaceObjectReadsTheOptionalColourTransform)
{
    BitWriter withCx;
    withCx.u16(7);
    withCx.u16(3);
    putTranslate(withCx, 40, -20);
    putCxformMult(withCx, {256, 128, 0});
    place_object_2* tag = loadPlace(4, withCx);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->m_tag_code, 4);
    EXPECT_EQ(tag->m_character_id, 7);
    EXPECT_EQ(tag->m_depth, 3);
    EXPECT_EQ(tag->m_matrix, matrix(1, 0, 40, 0, 1, -20));
    EXPECT_FLOAT_EQ(tag->m_cxform.m_[0][0], 1.0f);
    EXPECT_FLOAT_EQ(tag->m_cxform.m_[1][0], 0.5f);
    EXPECT_FLOAT_EQ(tag->m_cxform.m_[2][0], 0.0f);
    EXPECT_FLOAT_EQ(tag->m_cxform.m_[3][0], 1.0f);
    EXPECT_EQ(tag->m_place_type, place_object_2::PLACE);
    EXPECT_FALSE(tag->m_has_matrix);
    EXPECT_FALSE(tag->m_has_cxform);
    EXPECT_EQ(tag->placement_key(), 3u * 65536u + 7u);

    BitWriter noCx;
    noCx.u16(7);
    noCx.u16(3);
    putTranslate(noCx, 0, 0);
    tag = loadPlace(4, noCx);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->m_cxform, cxform::identity);
}

TEST_F(DisplayTagsTest, PlaceObject2FlagsChooseTheKindOfPlacement)
{
    struct Case {
        const char* label;
        uint8_t flags;
        int placeType;
        uint32_t key;
    };
    const Case cases[] = {
        {"move alone moves", 0x01, place_object_2::MOVE, 0xFFFFFFFFu},
        {"a character with move replaces", 0x03, place_object_2::REPLACE, 3u * 65536u + 0xFFFFu},
        {"a character alone places", 0x02, place_object_2::PLACE, 3u * 65536u + 0xFFFFu},
        {"neither places", 0x00, place_object_2::PLACE, 3u * 65536u + 0xFFFFu},
    };
    for (const Case& c : cases) {
        BitWriter body;
        body.u8(c.flags);
        body.u16(3);
        if (c.flags & 0x02) {
            body.u16(7);
        }
        place_object_2* tag = loadPlace(26, body);
        ASSERT_NE(tag, nullptr) << c.label;
        EXPECT_EQ(tag->m_place_type, c.placeType) << c.label;
        EXPECT_EQ(tag->placement_key(), c.key) << c.label;
        EXPECT_EQ(tag->m_character_id, (c.flags & 0x02) ? 7 : 0) << c.label;
    }
}

TEST_F(DisplayTagsTest, PlaceObject2And3FieldsAsATable)
{
    struct Case {
        const char* label;
        int code;
        std::vector<uint8_t> body;
        int depth;
        int id;
        const char* name;
        float ratio;
        int clipDepth;
        int blend;
        bool hasMatrix;
        bool hasCxform;
        size_t handlers;
    };
    std::vector<Case> cases;
    {
        // Every PlaceObject2 field.
        BitWriter w;
        w.u8(0x7E);
        w.u16(3);
        w.u16(7);
        putScale(w, 2 * 65536, 65536);
        putCxformMult(w, {128, 256, 256, 64});
        w.u16(65535);
        w.text("clip");
        w.u16(9);
        cases.push_back({"PlaceObject2 with every field", 26, w.bytes(), 3, 7, "clip", 1.0f, 9, 0, true, true, 0});
    }
    {
        BitWriter w;
        w.u8(0x12);
        w.u16(4);
        w.u16(7);
        w.u16(0);
        cases.push_back({"ratio 0", 26, w.bytes(), 4, 7, "", 0.0f, 0, 0, false, false, 0});
    }
    {
        // Every PlaceObject3 field the player drops, in the format's order,
        // between the ones it keeps, and clip actions at the end.
        BitWriter w;
        w.u8(0xFE);
        w.u8(0x7F);
        w.u16(3);
        w.text("com.game.Thing");
        w.u16(7);
        putTranslate(w, 100, 200);
        putCxformMult(w, {256, 256, 256, 128});
        w.u16(65535);
        w.text("clip");
        w.u16(9);
        w.u8(2);  // two filters: a drop shadow and a blur
        w.u8(0);
        for (int i = 0; i < 23; ++i) {
            w.u8(0xAA);
        }
        w.u8(1);
        for (int i = 0; i < 9; ++i) {
            w.u8(0x55);
        }
        w.u8(5);           // blend mode
        w.u8(1);           // cache as bitmap
        w.u8(0);           // visible
        w.u32(0xFF00FF00); // background colour
        putClipActions(w, 6, {{0x3, 0, kStopActions, -1}});
        cases.push_back({"PlaceObject3 with every field", 70, w.bytes(), 3, 7, "clip", 1.0f, 9, 5, true, true, 2});
    }
    {
        // A class name with an image flag and a character; blend only.
        BitWriter w;
        w.u8(0x02);
        w.u8(0x12);
        w.u16(6);
        w.text("Bitmap");
        w.u16(7);
        w.u8(12);
        cases.push_back({"PlaceObject3 image with class name", 70, w.bytes(), 6, 7, "", 0.0f, 0, 12, false, false, 0});
    }
    {
        // The image flag without a character carries no class name.
        BitWriter w;
        w.u8(0x01);
        w.u8(0x12);
        w.u16(6);
        w.u8(3);
        cases.push_back({"PlaceObject3 image flag on a move", 70, w.bytes(), 6, 0, "", 0.0f, 0, 3, false, false, 0});
    }
    for (const Case& c : cases) {
        BitWriter body;
        body.raw(c.body);
        place_object_2* tag = loadPlace(c.code, body);
        ASSERT_NE(tag, nullptr) << c.label;
        EXPECT_EQ(tag->m_depth, c.depth) << c.label;
        EXPECT_EQ(tag->m_character_id, c.id) << c.label;
        EXPECT_EQ(tag->m_name, swf_string(c.name)) << c.label;
        EXPECT_FLOAT_EQ(tag->m_ratio, c.ratio) << c.label;
        EXPECT_EQ(tag->m_clip_depth, c.clipDepth) << c.label;
        EXPECT_EQ(tag->m_blend_mode, c.blend) << c.label;
        EXPECT_EQ(tag->m_has_matrix, c.hasMatrix) << c.label;
        EXPECT_EQ(tag->m_has_cxform, c.hasCxform) << c.label;
        EXPECT_EQ(tag->m_event_handlers.size(), c.handlers) << c.label;
    }
    place_object_2* all = static_cast<place_object_2*>(movie6_.tags[2].get());
    EXPECT_EQ(all->m_matrix, matrix(1, 0, 100, 0, 1, 200));
    EXPECT_FLOAT_EQ(all->m_cxform.m_[3][0], 0.5f);
    place_object_2* scaled = static_cast<place_object_2*>(movie6_.tags[0].get());
    EXPECT_EQ(scaled->m_matrix, matrix(2, 0, 0, 0, 1, 0));
    EXPECT_FLOAT_EQ(scaled->m_cxform.m_[0][0], 0.5f);
    EXPECT_FLOAT_EQ(scaled->m_cxform.m_[3][0], 0.25f);
}

TEST_F(DisplayTagsTest, ClipActionsBecomeEventHandlers)
{
    struct Expected {
        uint8_t event;
        uint8_t key;
    };
    struct Case {
        const char* label;
        int version;
        std::vector<ClipRecord> records;
        std::vector<Expected> handlers;
    };
    const std::vector<uint8_t> pushAndStop = {0x96, 0x02, 0x00, 0x08, 0x00, 0x07, 0x00};
    const Case cases[] = {
        {"one record with two events, onLoad first",
         6,
         {{0x3, 0, kStopActions, -1}},
         {{event_id::LOAD, 0}, {event_id::ENTER_FRAME, 0}}},
        {"a key press carries its key code, counted in the size",
         6,
         {{0x20001, 65, kStopActions, -1}},
         {{event_id::LOAD, 0}, {event_id::KEY_PRESS, 65}}},
        {"construct and the high events",
         6,
         {{0x40000 | 0x10000 | 0x400, 0, pushAndStop, -1}},
         {{event_id::PRESS, 0}, {event_id::DRAG_OUT, 0}, {event_id::CONSTRUCT, 0}}},
        {"bits above 18 are ignored", 6, {{0x80000 | 0x4, 0, kStopActions, -1}}, {{event_id::UNLOAD, 0}}},
        {"version 5 flags are 16 bits",
         5,
         {{0x0004, 0, kStopActions, -1}, {0x8000 | 0x0100, 0, kStopActions, -1}},
         {{event_id::UNLOAD, 0}, {event_id::DATA, 0}, {event_id::DRAG_OVER, 0}}},
        {"a record whose size disagrees ends the list",
         6,
         {{0x1, 0, kStopActions, -1}, {0x2, 0, kStopActions, 5}, {0x4, 0, kStopActions, -1}},
         {{event_id::LOAD, 0}}},
        {"a key press whose size leaves no room for the key code",
         6,
         {{0x20000, 9, kStopActions, 0}},
         {}},
        {"actions without their end marker",
         6,
         {{0x1, 0, {0x07}, -1}},
         {}},
    };
    for (const Case& c : cases) {
        BitWriter body;
        body.u8(0x82);
        body.u16(1);
        body.u16(7);
        putClipActions(body, c.version, c.records);
        place_object_2* tag = loadPlace(26, body, c.version);
        ASSERT_NE(tag, nullptr) << c.label;
        ASSERT_EQ(tag->m_event_handlers.size(), c.handlers.size()) << c.label;
        const uint8_t* shared = nullptr;
        for (size_t i = 0; i < c.handlers.size(); ++i) {
            const clip_event_handler& h = tag->m_event_handlers[i];
            EXPECT_EQ(h.m_event.m_id, c.handlers[i].event) << c.label << " #" << i;
            EXPECT_EQ(h.m_event.m_key_code, c.handlers[i].key) << c.label << " #" << i;
            const as_s_function* f = handlerFunction(h);
            ASSERT_NE(f, nullptr) << c.label;
            EXPECT_EQ(f->get_start(), 0);
            EXPECT_EQ(f->get_length(), f->get_action_buffer().get_length());
            EXPECT_EQ(f->get_player(), player_.get());
            // The handlers of one record share its action bytes.
            if (i == 0 || c.records.size() == 1) {
                if (shared == nullptr) {
                    shared = f->get_action_buffer().data();
                } else {
                    EXPECT_EQ(f->get_action_buffer().data(), shared) << c.label;
                }
            }
        }
    }
}

TEST_F(DisplayTagsTest, ClipActionsStayInsideTheirTag)
{
    // The records claim more than the tag holds: nothing is read past its
    // end and the next tag of the file stays intact.
    BitWriter body;
    body.u8(0x82);
    body.u16(1);
    body.u16(7);
    body.u16(0);
    body.u32(0x1);
    body.u32(0x1);
    body.u32(200);
    body.u8(0x96);
    body.u16(180);
    body.u8(0x07);
    BitWriter file;
    file.tag(26, body.bytes());
    BitWriter next;
    next.u8(0x02);
    next.u16(5);
    next.u16(7);
    file.tag(26, next.bytes());
    MemoryStream stream(file.bytes());
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(stream.in.open_tag(), 26);
        load_place_object(&stream.in, 26, &movie6_);
        stream.in.close_tag();
    }
    ASSERT_EQ(movie6_.tags.size(), 2u);
    EXPECT_TRUE(static_cast<place_object_2*>(movie6_.tags[0].get())->m_event_handlers.empty());
    EXPECT_EQ(static_cast<place_object_2*>(movie6_.tags[1].get())->m_depth, 5);

    // Seeded damage: every cut and random byte of a full PlaceObject3 loads
    // without reading outside the tag.
    BitWriter full;
    full.u8(0xFE);
    full.u8(0x7F);
    full.u16(3);
    full.text("Thing");
    full.u16(7);
    putTranslate(full, 1, 2);
    putCxformMult(full, {256, 256, 256, 256});
    full.u16(10);
    full.text("n");
    full.u16(4);
    full.u8(1);
    full.u8(1);
    for (int i = 0; i < 9; ++i) {
        full.u8(0);
    }
    full.u8(1);
    full.u8(0);
    full.u8(1);
    full.u32(0);
    putClipActions(full, 6, {{0x3, 0, kStopActions, -1}, {0x20000, 3, kStopActions, -1}});
    std::mt19937 random(47);
    for (int round = 0; round < 400; ++round) {
        std::vector<uint8_t> bytes = full.bytes();
        bytes.resize(random() % (bytes.size() + 1));
        for (int flips = int(random() % 4); flips > 0 && !bytes.empty(); --flips) {
            bytes[random() % bytes.size()] = uint8_t(random());
        }
        BitWriter damaged;
        damaged.raw(bytes);
        BitWriter damagedFile;
        damagedFile.tag(70, damaged.bytes());
        damagedFile.tag(1, {});
        MemoryStream s(damagedFile.bytes());
        ASSERT_EQ(s.in.open_tag(), 70);
        load_place_object(&s.in, 70, &movie6_);
        EXPECT_LE(s.in.get_position(), s.in.get_tag_end_position());
        s.in.close_tag();
        EXPECT_EQ(s.in.open_tag(), 1) << round;
    }
}

TEST_F(DisplayTagsTest, RunningPlaceTagsCallsTheTimeline)
{
    smart_ptr<TestSprite> spriteRef = new TestSprite(player_.get(), &movie6_, &log_);
    TestSprite& sprite = *spriteRef;
    sprite.set_blend_mode(3);

    auto place = [this](uint8_t flags, int blend, bool code4 = false) {
        BitWriter w;
        if (code4) {
            w.u16(7);
            w.u16(3);
            putTranslate(w, 0, 0);
            return loadPlace(4, w);
        }
        w.u8(flags);
        w.u8(blend ? 0x02 : 0x00);
        w.u16(3);
        if (flags & 0x02) {
            w.u16(7);
        }
        if (blend) {
            w.u8(uint8_t(blend));
        }
        return loadPlace(70, w);
    };
    struct Case {
        const char* label;
        place_object_2* tag;
        Log run;
        Log undo;
    };
    const Case cases[] = {
        {"PlaceObject places without replacing",
         place(0, 0, true),
         {"add id=7 name= depth=3 replace=0 blend=3"},
         {"remove depth=3 id=7"}},
        {"a placement without a blend mode takes the clip's",
         place(0x02, 0),
         {"add id=7 name= depth=3 replace=1 blend=3"},
         {"remove depth=3 id=7"}},
        {"a placement with a blend mode keeps it",
         place(0x02, 6),
         {"add id=7 name= depth=3 replace=1 blend=6"},
         {"remove depth=3 id=7"}},
        {"a move without a blend mode takes the clip's; its undo too",
         place(0x01, 0),
         {"move depth=3 cx=0 m=0 clip=0 blend=3"},
         {"move depth=3 cx=0 m=0 clip=0 blend=3"}},
        {"a move with a blend mode; its undo takes the clip's",
         place(0x01, 8),
         {"move depth=3 cx=0 m=0 clip=0 blend=8"},
         {"move depth=3 cx=0 m=0 clip=0 blend=3"}},
        {"a replace passes the blend mode as read",
         place(0x03, 0),
         {"replace id=7 depth=3 blend=0"},
         {"find frame=4 depth=3 id=-1"}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.tag, nullptr) << c.label;
        log_.clear();
        c.tag->run(&sprite);
        EXPECT_EQ(log_, c.run) << c.label;
        log_.clear();
        c.tag->run_state(&sprite);
        EXPECT_EQ(log_, c.run) << c.label;
        log_.clear();
        c.tag->undo(&sprite, 4);
        EXPECT_EQ(log_, c.undo) << c.label;
    }

    // Undoing a replace runs the state of the placement found before it.
    place_object_2* earlier = place(0x02, 0);
    place_object_2* replace = place(0x03, 0);
    sprite.previousPlacement = earlier;
    log_.clear();
    replace->undo(&sprite, 4);
    EXPECT_EQ(log_, (Log{"find frame=4 depth=3 id=-1", "add id=7 name= depth=3 replace=1 blend=3"}));
}

TEST_F(DisplayTagsTest, PlaceTagsNamingUnknownIdsPlaceNothing)
{
    smart_ptr<TestSprite> spriteRef = new TestSprite(player_.get(), &movie6_, &log_);
    TestSprite& sprite = *spriteRef;
    BitWriter unknown;
    unknown.u8(0x22);
    unknown.u16(2);
    unknown.u16(9);
    unknown.text("ghost");
    place_object_2* ghost = loadPlace(26, unknown);
    BitWriter unknownReplace;
    unknownReplace.u8(0x03);
    unknownReplace.u16(2);
    unknownReplace.u16(9);
    place_object_2* ghostReplace = loadPlace(26, unknownReplace);
    ASSERT_NE(ghost, nullptr);
    ASSERT_NE(ghostReplace, nullptr);
    ghost->run(&sprite);
    ghostReplace->run(&sprite);
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(sprite.list.empty());

    // A known id is placed with its clip actions as members named after
    // their events.
    BitWriter known;
    known.u8(0xA2);
    known.u16(2);
    known.u16(7);
    known.text("hero");
    putClipActions(known, 6, {{0x1002, 0, kStopActions, -1}});
    place_object_2* hero = loadPlace(26, known);
    ASSERT_NE(hero, nullptr);
    hero->run(&sprite);
    ASSERT_EQ(sprite.list.size(), 1);
    character* placed = sprite.list.get_character(0);
    EXPECT_EQ(placed->get_name(), swf_string("hero"));
    EXPECT_EQ(placed->get_depth(), 2);
    EXPECT_EQ(placed->get_parent(), &sprite);
    as_value handler;
    EXPECT_TRUE(placed->get_member(swf_string("onEnterFrame"), &handler));
    EXPECT_NE(handler.to_function(), nullptr);
    EXPECT_TRUE(placed->get_member(swf_string("onRelease_Outside"), &handler));
    EXPECT_FALSE(placed->get_member(swf_string("onReleaseOutside"), &handler));

    // A move at the depth changes it; a removal takes it out.
    BitWriter move;
    move.u8(0x05);
    move.u16(2);
    putTranslate(move, 60, 80);
    loadPlace(26, move)->run(&sprite);
    EXPECT_EQ(placed->get_matrix(), matrix(1, 0, 60, 0, 1, 80));
    BitWriter remove;
    remove.u16(2);
    load(28, remove, movie6_);
    movie6_.tags.back()->run(&sprite);
    EXPECT_TRUE(sprite.list.empty());
}

TEST_F(DisplayTagsTest, RemoveObjectTags)
{
    smart_ptr<TestSprite> spriteRef = new TestSprite(player_.get(), &movie6_, &log_);
    TestSprite& sprite = *spriteRef;
    BitWriter remove1;
    remove1.u16(7);
    remove1.u16(3);
    load(5, remove1, movie6_);
    remove_object_2* withId = static_cast<remove_object_2*>(movie6_.tags.back().get());
    BitWriter remove2;
    remove2.u16(4);
    load(28, remove2, movie6_);
    remove_object_2* depthOnly = static_cast<remove_object_2*>(movie6_.tags.back().get());

    EXPECT_EQ(withId->m_character_id, 7);
    EXPECT_EQ(withId->m_depth, 3);
    EXPECT_EQ(depthOnly->m_character_id, -1);
    EXPECT_EQ(depthOnly->m_depth, 4);
    EXPECT_TRUE(withId->is_removal());
    EXPECT_FALSE(withId->is_action());
    EXPECT_EQ(withId->placement_key(), 0xFFFFFFFFu);

    withId->run(&sprite);
    depthOnly->run_state(&sprite);
    EXPECT_EQ(log_, (Log{"remove depth=3 id=7", "remove depth=4 id=-1"}));

    // Undo puts back what the placement before the frame put there; without
    // one nothing happens.
    log_.clear();
    withId->undo(&sprite, 6);
    EXPECT_EQ(log_, (Log{"find frame=6 depth=3 id=7"}));
    BitWriter earlier;
    earlier.u16(7);
    earlier.u16(3);
    putTranslate(earlier, 0, 0);
    sprite.previousPlacement = loadPlace(4, earlier);
    log_.clear();
    withId->undo(&sprite, 6);
    EXPECT_EQ(log_, (Log{"find frame=6 depth=3 id=7", "add id=7 name= depth=3 replace=0 blend=0"}));
}

TEST_F(DisplayTagsTest, SetBackgroundColorKeepsTheBackgroundAlpha)
{
    struct Case {
        float alpha;
        uint8_t expected;
    };
    const Case cases[] = {{0.5f, 128}, {1.0f, 255}, {0.0f, 0}, {2.0f, 255}, {-1.0f, 0}};
    for (const Case& c : cases) {
        smart_ptr<TestSprite> spriteRef = new TestSprite(player_.get(), &movie6_, &log_);
        TestSprite& sprite = *spriteRef;
        sprite.backgroundAlpha = c.alpha;
        BitWriter body;
        body.u8(255);
        body.u8(0);
        body.u8(16);
        load(9, body, movie6_);
        movie6_.tags.back()->run(&sprite);
        EXPECT_EQ(sprite.background, rgba(255, 0, 16, c.expected)) << c.alpha;
        sprite.background = rgba();
        movie6_.tags.back()->undo(&sprite, 1);
        EXPECT_EQ(sprite.background, rgba(255, 0, 16, c.expected)) << c.alpha;
    }
}

TEST_F(DisplayTagsTest, LoadersAreRegisteredForTheirCodes)
{
    register_display_list_tag_loaders();
    EXPECT_EQ(find_tag_loader(4), &load_place_object);
    EXPECT_EQ(find_tag_loader(26), &load_place_object);
    EXPECT_EQ(find_tag_loader(70), &load_place_object);
    EXPECT_EQ(find_tag_loader(5), &load_remove_object);
    EXPECT_EQ(find_tag_loader(28), &load_remove_object);
    EXPECT_EQ(find_tag_loader(9), &load_set_background_color);
}

TEST(DisplayEventTable, NamesByIdAsTheHandlersAreLookedUp)
{
    const char* names[] = {"INVALID",     "onPress",        "onRelease",      "onRelease_Outside",
                           "onRollOver",  "onRollOut",      "onDragOver",     "onDragOut",
                           "onKeyPress",  "onInitialize",   "onLoad",         "onUnload",
                           "onEnterFrame", "onMouseDown",   "onMouseUp",      "onMouseMove",
                           "onKeyDown",   "onKeyUp",        "onData",         "onConstruct",
                           "onSetFocus",  "onKillFocus",    "onLoadComplete", "onLoadError",
                           "onLoadInit",  "onLoadProgress", "onLoadStart",    "onSoundComplete"};
    ASSERT_EQ(int(sizeof(names) / sizeof(names[0])), int(event_id::EVENT_COUNT));
    for (int id = 0; id < event_id::EVENT_COUNT; ++id) {
        EXPECT_EQ(get_event_name(id), swf_string(names[id])) << id;
        EXPECT_EQ(event_id(uint8_t(id)).get_function_name(), swf_string(names[id]));
    }
    EXPECT_EQ(get_event_name(-1), swf_string("INVALID"));
    EXPECT_EQ(get_event_name(28), swf_string("INVALID"));
    EXPECT_EQ(event_id(event_id::KEY_PRESS, 13), event_id(event_id::KEY_PRESS, 13));
    EXPECT_NE(event_id(event_id::KEY_PRESS, 13), event_id(event_id::KEY_PRESS, 27));
    for (int bit = 0; bit < place_object_2::CLIP_EVENT_BIT_COUNT; ++bit) {
        EXPECT_NE(place_object_2::event_of_clip_event_bit(bit), event_id::INVALID) << bit;
    }
    EXPECT_EQ(place_object_2::event_of_clip_event_bit(19), event_id::INVALID);
}

}  // namespace display_tags_test
