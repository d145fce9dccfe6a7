#include <gtest/gtest.h>

#include "swf/avm2/abc_def.h"
#include "swf/display/sprite_definition.h"
#include "swf/movie_def_impl.h"
#include "swf/script/player.h"
#include "swf/swf_file.h"
#include "swf/swf_string.h"
#include "swf/tag_loader.h"
#include "SwfMovieLoad.h"

namespace movie_tag_loaders_test {

using namespace swf_movie_bytes;
using gameswf::character_def;
using gameswf::movie_def_impl;
using gameswf::smart_ptr;
using gameswf::swf_file;
using gameswf::swf_string;

smart_ptr<movie_def_impl> load(const Bytes& body, int frameCount = 1, int version = 10)
{
    MovieOptions o;
    o.frameCount = uint16_t(frameCount);
    o.version = version;
    return readMovie(movie(body, o));
}

void ignoreTag(gameswf::swf_stream*, int, gameswf::movie_definition_sub*) {}

TEST(TagLoaderRegistry, StandardTableOnceAndFirstRegistrationWins)
{
    gameswf::register_standard_tag_loaders();
    gameswf::tag_loader sprite = gameswf::find_tag_loader(39);
    ASSERT_NE(sprite, nullptr);
    gameswf::register_standard_tag_loaders();
    gameswf::register_tag_loader(39, &ignoreTag);
    EXPECT_EQ(gameswf::find_tag_loader(39), sprite);
    for (int code : {0, 18, 19, 24, 43, 45, 56, 58, 64, 66, 69, 76, 77, 82, 86, 15}) {
        EXPECT_NE(gameswf::find_tag_loader(code), nullptr) << code;
    }
    // ShowFrame is the loops' own; codes outside the 10-bit range have none.
    EXPECT_EQ(gameswf::find_tag_loader(1), nullptr);
    EXPECT_EQ(gameswf::find_tag_loader(-1), nullptr);
    EXPECT_EQ(gameswf::find_tag_loader(1024), nullptr);
}

TEST(MovieTagLoaders, FrameLabelsFirstFrameWinsAndCaseIsIgnored)
{
    smart_ptr<movie_def_impl> m = load(joined({showFrame(), frameLabel("Intro"), showFrame(), showFrame(),
                                               frameLabel("INTRO"), frameLabel("Outro"), showFrame(),
                                               frameLabel("Beyond"), showFrame(), endTag()}),
                                       4);
    int frame = -1;
    EXPECT_TRUE(m->lookup_frame_label("intro", &frame));
    EXPECT_EQ(frame, 1);
    EXPECT_TRUE(m->lookup_frame_label("OUTRO", &frame));
    EXPECT_EQ(frame, 3);
    EXPECT_TRUE(m->lookup_frame_label("outro", nullptr));
    // A label after the last declared frame has no frame.
    EXPECT_FALSE(m->lookup_frame_label("Beyond", &frame));
    EXPECT_FALSE(m->lookup_frame_label("missing", &frame));
}

TEST(MovieTagLoaders, SpriteBodiesWithLabelsAndTheirFrames)
{
    Bytes body = joined({frameLabel("idle"), showFrame(), frameLabel("Walk"), showFrame(), frameLabel("WALK"),
                         showFrame(), tag(87, Bytes(4, 1)), showFrame()});
    smart_ptr<movie_def_impl> m =
        load(joined({defineSprite(7, 4, body), defineSprite(8, 0, joined({showFrame()})), showFrame(), endTag()}));
    character_def* def = m->lookup_character(7);
    ASSERT_NE(def, nullptr);
    ASSERT_TRUE(def->is_instance_of(10));
    auto* sprite = static_cast<gameswf::sprite_definition*>(def);
    EXPECT_EQ(sprite->total_frames(), 4);
    EXPECT_EQ(sprite->loaded_frame_count(), 4);
    EXPECT_FALSE(sprite->loads_on_thread());
    EXPECT_EQ(sprite->get_movie(), m.get());
    int frame = -1;
    EXPECT_TRUE(sprite->lookup_frame_label("IDLE", &frame));
    EXPECT_EQ(frame, 0);
    // In a sprite the later frame of a label wins.
    EXPECT_TRUE(sprite->lookup_frame_label("walk", &frame));
    EXPECT_EQ(frame, 2);
    EXPECT_FALSE(m->lookup_frame_label("idle", &frame));
    // Lookups go to the movie.
    EXPECT_EQ(sprite->lookup_character(8), m->lookup_character(8));
    EXPECT_EQ(sprite->swf_version(), 10);
    EXPECT_FLOAT_EQ(sprite->frames_per_second(), 24.0f);
    // A frame count of 0 gives one frame.
    auto* single = static_cast<gameswf::sprite_definition*>(m->lookup_character(8));
    EXPECT_EQ(single->total_frames(), 1);
    ASSERT_NE(single->tags_of_frame(0), nullptr);
    EXPECT_EQ(single->tags_of_frame(1), nullptr);
}

TEST(MovieTagLoaders, ExportAndSymbolClassTables)
{
    smart_ptr<movie_def_impl> m = load(joined({
        defineSprite(3, 1, showFrame()),
        defineSprite(4, 1, showFrame()),
        // The first definition under an id stays.
        defineSprite(4, 2, showFrame()),
        namedIds(56, {{3, "Hero"}, {99, "Missing"}}),
        namedIds(56, {{4, "HERO"}, {4, "Other"}}),
        namedIds(76, {{0, "Main"}, {3, "game.Hero"}, {3, "Ignored"}}),
        showFrame(),
        endTag(),
    }));
    ASSERT_NE(m->lookup_character(4), nullptr);
    EXPECT_EQ(m->lookup_character(4)->is_instance_of(10) ? static_cast<gameswf::sprite_definition*>(
                                                                m->lookup_character(4))
                                                                ->total_frames()
                                                          : -1,
              1);
    // The last export of a name wins, case ignored.
    EXPECT_EQ(m->lookup_export("hero"), m->lookup_character(4));
    EXPECT_EQ(m->lookup_export("OTHER"), m->lookup_character(4));
    EXPECT_EQ(m->lookup_export("Missing"), nullptr);
    EXPECT_EQ(m->symbol_class(0), "Main");
    EXPECT_EQ(m->symbol_class(3), "game.Hero");
    EXPECT_EQ(m->symbol_class(5), "");
}

TEST(MovieTagLoaders, ExportCountsBeyondTheTagStopAtItsEnd)
{
    // A count of 65535 with one real entry: the reader stays in the tag and
    // the next tags load.
    Bytes p;
    putU16(p, 0xFFFF);
    putU16(p, 3);
    putString(p, "Only");
    smart_ptr<movie_def_impl> m =
        load(joined({defineSprite(3, 1, showFrame()), tag(56, p), frameLabel("after"), showFrame(), endTag()}));
    EXPECT_NE(m->lookup_export("only"), nullptr);
    EXPECT_TRUE(m->lookup_frame_label("after", nullptr));
}

TEST(MovieTagLoaders, ScenesFileAttributesAndIgnoredTags)
{
    Bytes scenes;
    putEncodedU32(scenes, 2);
    putEncodedU32(scenes, 0);
    putString(scenes, "Scene 1");
    putEncodedU32(scenes, 200);
    putString(scenes, "Scene 2");
    putEncodedU32(scenes, 1);
    putEncodedU32(scenes, 128);
    putString(scenes, "late");
    Bytes metadata;
    putString(metadata, "<rdf/>");
    struct Case {
        uint8_t flags;
        bool as3;
    };
    for (const Case& c : {Case{0x08, true}, Case{0x10, false}, Case{0x18, true}}) {
        smart_ptr<movie_def_impl> m = load(joined({tag(69, {c.flags, 0, 0, 0}), tag(86, scenes), tag(77, metadata),
                                                   tag(24), tag(19, Bytes(30, 7)), showFrame(), endTag()}),
                                           1, 9);
        EXPECT_EQ(m->uses_as3, c.as3);
        swf_string text;
        EXPECT_TRUE(m->scene_name(200, &text));
        EXPECT_EQ(text, "Scene 2");
        EXPECT_TRUE(m->frame_label_name(128, &text));
        EXPECT_EQ(text, "late");
        EXPECT_FALSE(m->frame_label_name(0, &text));
        EXPECT_EQ(m->loaded_frame_count(), 1);
    }
}

Bytes doAbc(const std::string& name, const Bytes& block)
{
    Bytes payload = {1, 0, 0, 0};
    putString(payload, name);
    payload.insert(payload.end(), block.begin(), block.end());
    return tag(82, payload, true);
}

const gameswf::abc_def* scriptCode(const movie_def_impl& m)
{
    return static_cast<const gameswf::abc_def*>(m.script_code());
}

TEST(MovieTagLoaders, TheLastDoAbcBlockIsTheMoviesScriptCode)
{
    smart_ptr<movie_def_impl> none = load(joined({showFrame(), endTag()}));
    EXPECT_EQ(none->script_code(), nullptr);

    // The second block replaces the first; the bytes are the tag's after the
    // name, and a block inside a sprite body does not become the movie's.
    smart_ptr<movie_def_impl> m =
        load(joined({doAbc("first", Bytes{0x10, 0x00, 0x2e, 0x00}), doAbc("second", Bytes{0x10, 0x00, 0x2e, 0x00, 9}),
                     defineSprite(4, 1, joined({doAbc("inner", Bytes{1, 2}), showFrame()})), showFrame(), endTag()}),
             1, 9);
    ASSERT_NE(scriptCode(*m), nullptr);
    EXPECT_EQ(m->script_name(), "second");
    EXPECT_EQ(scriptCode(*m)->bytes(), (Bytes{0x10, 0x00, 0x2e, 0x00, 9}));

    // A block whose tag ends inside the name, and an empty one, are kept empty.
    Bytes cut = {1, 0, 0, 0, 'a', 'b'};
    smart_ptr<movie_def_impl> truncated = load(joined({tag(82, cut), showFrame(), endTag()}), 1, 9);
    ASSERT_NE(scriptCode(*truncated), nullptr);
    EXPECT_TRUE(scriptCode(*truncated)->bytes().empty());
}

TEST(MovieTagLoaders, SpritesNestEightDeep)
{
    // Each level holds the next one; the ninth level is skipped with its
    // tag and the outer sprite still loads whole.
    Bytes inner = joined({frameLabel("deepest"), showFrame()});
    for (int level = 12; level >= 2; --level) {
        inner = joined({defineSprite(level, 1, inner), showFrame()});
    }
    smart_ptr<movie_def_impl> m = load(joined({defineSprite(1, 1, inner), showFrame(), endTag()}));
    auto* outer = static_cast<gameswf::sprite_definition*>(m->lookup_character(1));
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->loaded_frame_count(), 1);
    EXPECT_EQ(outer->sprite_nesting(), 1);
    EXPECT_EQ(m->loaded_frame_count(), 1);
    // Definitions inside a body register nothing.
    EXPECT_EQ(m->lookup_character(2), nullptr);
}

} // namespace movie_tag_loaders_test

namespace movie_tag_loaders_import_test {

using namespace swf_movie_bytes;
using gameswf::movie_def_impl;
using gameswf::smart_ptr;
using gameswf::swf_file;

TEST(ImportAssets, OnlyRelativeNamesWithoutParentSteps)
{
    struct Case {
        const char* url;
        bool importable;
    };
    const Case cases[] = {
        {"lib.swf", true},
        {"modules/lib.swf?ux=1700000000", true},
        {"", false},
        {"/abs/lib.swf", false},
        {"\\abs\\lib.swf", false},
        {"../up.swf", false},
        {"modules/../../up.swf", false},
        {"modules\\..\\up.swf", false},
        {"http://example.invalid/lib.swf", false},
        {"file:lib.swf", false},
        {"C:lib.swf", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(movie_def_impl::is_importable_url(c.url), c.importable) << c.url;
    }
}

std::vector<std::string> g_opened;
Bytes g_library_movie;
// Opens "modules/lib.swf" from memory; every other name fails.
swf_file* recordingOpener(const char* path)
{
    g_opened.push_back(path);
    if (std::string(path) != "modules/lib.swf") {
        return nullptr;
    }
    return swf_file::open_memory_copy(g_library_movie.data(), int(g_library_movie.size()));
}

TEST(ImportAssets, RelativeNamesImportExportsOfTheLoadedSource)
{
    gameswf::register_standard_tag_loaders();
    gameswf::register_file_opener_callback(&recordingOpener);
    g_opened.clear();
    g_library_movie = movie(joined({defineSprite(1, 3, joined({showFrame(), showFrame(), showFrame()})),
                                    namedIds(56, {{1, "Hero"}}), showFrame(), endTag()}));
    smart_ptr<gameswf::player> owner(new gameswf::player);
    {
        smart_ptr<movie_def_impl> m =
            readMovie(movie(joined({importAssets("modules/lib.swf", {{5, "hero"}, {6, "Missing"}}),
                                    importAssets("/modules/lib.swf", {{7, "Hero"}}), showFrame(), endTag()})),
                      owner.get());
        EXPECT_TRUE(m->is_load_complete());
        gameswf::character_def* imported = m->lookup_character(5);
        ASSERT_NE(imported, nullptr);
        ASSERT_TRUE(imported->is_instance_of(10));
        EXPECT_EQ(static_cast<gameswf::sprite_definition*>(imported)->total_frames(), 3);
        EXPECT_EQ(m->lookup_character(6), nullptr);
        EXPECT_EQ(m->lookup_character(7), nullptr);
        // The source is kept in the player's library under its name.
        auto* source = owner->find_definition("modules/lib.swf");
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(static_cast<movie_def_impl*>(source)->lookup_export("Hero"), imported);
        // The importer keeps its source: the library may let go of it.
        owner->add_definition("modules/lib.swf", nullptr);
        auto* sprite = static_cast<gameswf::sprite_definition*>(imported);
        EXPECT_EQ(sprite->lookup_export("hero"), imported);
    }
    EXPECT_EQ(g_opened, std::vector<std::string>{"modules/lib.swf"});
    gameswf::register_file_opener_callback(nullptr);
}

TEST(ImportAssets, RefusedNamesAreNeverOpenedAndTheTagIsDropped)
{
    gameswf::register_standard_tag_loaders();
    gameswf::register_file_opener_callback(&recordingOpener);
    g_opened.clear();
    smart_ptr<gameswf::player> owner(new gameswf::player);
    Bytes body;
    for (const char* url : {"/etc/lib.swf", "../lib.swf", "modules/../../lib.swf", "http://host.invalid/lib.swf"}) {
        append(body, importAssets(url, {{5, "Hero"}}));
    }
    append(body, frameLabel("after"));
    append(body, showFrame());
    append(body, endTag());
    {
        smart_ptr<movie_def_impl> m = readMovie(movie(body), owner.get());
        EXPECT_TRUE(m->is_load_complete());
        EXPECT_EQ(m->lookup_character(5), nullptr);
        EXPECT_TRUE(m->lookup_frame_label("after", nullptr));
    }
    EXPECT_TRUE(g_opened.empty());
    gameswf::register_file_opener_callback(nullptr);
}

} // namespace movie_tag_loaders_import_test
