#include <gtest/gtest.h>

#include <vector>

#include "swf/movie_definition_sub.h"
#include "swf/shape/morph2_character_def.h"
#include "swf/shape/shape_tag_loaders.h"
#include "swf/tag_loader.h"
#include "ShapeBytes.h"

using shape_test::BitWriter;
using shape_test::TagStream;

namespace {

// Keeps what the loaders define.
class DefiningMovie : public gameswf::movie_definition_sub {
public:
    DefiningMovie() : movie_definition_sub(gameswf::weak_ptr<gameswf::player>()) {}
    void define_character(int id, gameswf::character_def* definition) override
    {
        ids.push_back(id);
        definitions.emplace_back(definition);
    }
    std::vector<int> ids;
    std::vector<gameswf::smart_ptr<gameswf::character_def>> definitions;
};

}  // namespace

TEST(ShapeTagLoaders, DefineShapesAndMorphsUnderTheirIds)
{
    BitWriter shape;
    shape.u16(12).rect(0, 100, 0, 100).u8(1).u8(0).rgb(1, 2, 3).u8(0);
    shape.bits(1, 4).bits(0, 4).styleChange(2, 1, 0, 0, 1, 0).moveTo(0, 0).hLineBy(100).vLineBy(100).endShape();
    BitWriter morph;
    morph.u16(13).rect(0, 1, 0, 1).rect(0, 1, 0, 1).u32(0).u8(0).u8(0);
    morph.bits(0, 4).bits(0, 4).endShape().bits(0, 4).bits(0, 4).endShape();

    DefiningMovie movie;
    TagStream s(2, shape.bytes());
    gameswf::define_shape_loader(s.in(), 2, &movie);
    TagStream m(46, morph.bytes());
    gameswf::define_morph_shape_loader(m.in(), 46, &movie);
    ASSERT_EQ(movie.ids, (std::vector<int>{12, 13}));
    auto* read = static_cast<gameswf::shape_character_def*>(movie.definitions[0].get());
    EXPECT_EQ(read->fill_styles.size(), 1u);
    ASSERT_EQ(read->paths.size(), 1u);
    EXPECT_EQ(read->paths[0].edges.size(), 2u);
    EXPECT_TRUE(movie.definitions[1]->is_instance_of(9));
    EXPECT_FALSE(movie.definitions[1]->is_instance_of(19));

    gameswf::clear_tag_loaders();
    gameswf::register_shape_tag_loaders();
    for (int code : {2, 22, 32, 83}) {
        EXPECT_EQ(gameswf::find_tag_loader(code), &gameswf::define_shape_loader) << code;
    }
    for (int code : {46, 84}) {
        EXPECT_EQ(gameswf::find_tag_loader(code), &gameswf::define_morph_shape_loader) << code;
    }
    gameswf::clear_tag_loaders();
}
