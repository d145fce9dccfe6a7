#include "swf/character_def.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "swf/display/sprite_definition.h"
#include "swf/movie_def_impl.h"
#include "swf/movie_definition_sub.h"

namespace character_def_test {

using gameswf::character_def;
using gameswf::smart_ptr;

TEST(CharacterDef, ClassTestsOfEachDefinition)
{
    smart_ptr<character_def> plain(new character_def(nullptr));
    smart_ptr<character_def> base(new gameswf::movie_definition_sub(nullptr));
    smart_ptr<character_def> sprite(new gameswf::sprite_definition(nullptr, nullptr));
    smart_ptr<character_def> movie(new gameswf::movie_def_impl(nullptr));
    struct Case {
        character_def* definition;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {plain.get(), {9}},
        {base.get(), {8, 9}},
        {sprite.get(), {8, 9, 10}},
        {movie.get(), {7, 8, 9}},
    };
    for (const Case& c : cases) {
        for (int id = 0; id < 40; ++id) {
            const bool expected = std::find(c.ids.begin(), c.ids.end(), id) != c.ids.end();
            EXPECT_EQ(c.definition->is_instance_of(id), expected) << id;
            EXPECT_EQ(c.definition->is(id), expected) << id;
        }
    }
}

character_def* g_shown = nullptr;
gameswf::character* makeGeneric(character_def* definition, gameswf::character*, int)
{
    g_shown = definition;
    return nullptr;
}

TEST(CharacterDef, BaseOperationsAreNeutralAndInstancesComeFromTheInstalledMaker)
{
    smart_ptr<character_def> plain(new character_def(nullptr));
    EXPECT_FALSE(plain->hit_test_local(0, 0));
    EXPECT_EQ(plain->get_bitmap_info(), nullptr);
    EXPECT_EQ(plain->find_class_constructor(nullptr), nullptr);
    EXPECT_EQ(plain->get_player(), nullptr);
    character_def::set_generic_instance_maker(&makeGeneric);
    plain->create_instance(nullptr, 4);
    EXPECT_EQ(g_shown, plain.get());
    character_def::set_generic_instance_maker(nullptr);
}

} // namespace character_def_test
