#include "swf/script/player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "swf/character_def.h"
#include "swf/swf_file.h"

namespace player_library_test {

using namespace gameswf;

// A movie of no frames: the header, a one-byte frame rectangle, rate and
// count, then the End tag.
const unsigned char kLibraryEmptyMovie[] = {'F', 'W', 'S', 6, 15, 0, 0, 0, 0x00, 0, 12, 0, 0, 0, 0};

int g_libraryOpens = 0;

swf_file* libraryOpener(const char* path)
{
    ++g_libraryOpens;
    if (std::string(path).find("missing") != std::string::npos)
        return new swf_file("/nonexistent/folder/movie.swf", "rb");
    return swf_file::open_memory_copy(kLibraryEmptyMovie, int(sizeof(kLibraryEmptyMovie)));
}

struct PlayerLibraryTest : ::testing::Test {
    void SetUp() override { g_libraryOpens = 0; }
    void TearDown() override { register_file_opener_callback(nullptr); }
};

TEST_F(PlayerLibraryTest, MoviesAreReadOnceThroughTheOpenerAndListedByPath)
{
    smart_ptr<player> p(new player());
    EXPECT_EQ(p->load_movie_definition("movies/a.swf"), nullptr);

    register_file_opener_callback(libraryOpener);
    character_def* movie = p->load_movie_definition("movies/a.swf");
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->is_instance_of(character_def::MOVIE_DEFINITION));
    EXPECT_EQ(g_libraryOpens, 1);
    EXPECT_EQ(p->load_movie_definition("movies/a.swf"), movie);
    EXPECT_EQ(p->find_definition("movies/a.swf"), movie);
    EXPECT_EQ(g_libraryOpens, 1);
    // Paths compare byte for byte.
    EXPECT_EQ(p->find_definition("MOVIES/A.SWF"), nullptr);

    EXPECT_EQ(p->load_movie_definition("movies/missing.swf"), nullptr);
    EXPECT_EQ(p->find_definition("movies/missing.swf"), nullptr);
    EXPECT_EQ(g_libraryOpens, 2);

    // A listed definition is answered without the opener.
    smart_ptr<character_def> listed(new character_def(weak_ptr<player>(p.get())));
    p->add_definition("defs/listed", listed.get());
    EXPECT_EQ(p->load_movie_definition("defs/listed"), listed.get());
    EXPECT_EQ(g_libraryOpens, 2);
}

TEST_F(PlayerLibraryTest, DefinitionsStillHeldAreReportedWhenThePlayerGoes)
{
    smart_ptr<player> p(new player());
    smart_ptr<character_def> held(new character_def(weak_ptr<player>(p.get())));
    smart_ptr<character_def> dropped(new character_def(weak_ptr<player>(p.get())));
    p->add_definition("held", held.get());
    p->add_definition("dropped", dropped.get());
    weak_ptr<character_def> droppedWeak(dropped.get());
    dropped = nullptr;

    testing::internal::CaptureStdout();
    p = nullptr;
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string first = "memory leaks is found out: on exit movie_definition_sub ref_count > 1\n";
    ASSERT_EQ(out.find(first), 0u) << out;
    EXPECT_EQ(out.find(first, 1), std::string::npos);
    EXPECT_NE(out.find(", ref_count = 2\n"), std::string::npos) << out;
    EXPECT_EQ(held->get_ref_count(), 1);
    EXPECT_TRUE(droppedWeak.expired());
    EXPECT_EQ(held->get_player(), nullptr);
}

} // namespace player_library_test
