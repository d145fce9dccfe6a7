#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "swf/shape/mesh_set.h"
#include "swf/shape/shape_character_def.h"
#include "swf/swf_file.h"

using gameswf::fill_mesh;
using gameswf::mesh_layer;
using gameswf::mesh_set;
using gameswf::outline_strip;
using gameswf::shape_character_def;
using gameswf::swf_file;

namespace {

std::vector<uint8_t> writtenBytes(shape_character_def& shape)
{
    std::unique_ptr<swf_file> out(swf_file::open_memory_writable());
    shape.write_cache(out.get(), 0);
    const int size = out->tell();
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    out->seek(0);
    out->read(bytes.data(), size);
    return bytes;
}

void readBack(shape_character_def& shape, const std::vector<uint8_t>& bytes)
{
    std::unique_ptr<swf_file> in(swf_file::open_memory_copy(bytes.data(), int(bytes.size())));
    shape.read_cache(in.get());
}

// Two sets: the second with two layers, an empty mesh entry, a triangle list
// and negative coordinates.
void fillCache(shape_character_def& shape)
{
    auto coarse = std::make_unique<mesh_set>(30.0f);
    coarse->layers.resize(1);
    coarse->layers[0].meshes.resize(3);
    coarse->layers[0].meshes[2] = std::make_unique<fill_mesh>();
    coarse->layers[0].meshes[2]->triangle_strip = {0, 0, 100, 0, 0, 100, 100, 100};
    auto fine = std::make_unique<mesh_set>(7.5f);
    fine->layers.resize(2);
    fine->layers[0].meshes.resize(1);
    fine->layers[0].meshes[0] = std::make_unique<fill_mesh>();
    fine->layers[0].meshes[0]->triangle_list = {-32768, 5, 32767, -1, 7, 7};
    auto strip = std::make_unique<outline_strip>();
    strip->style = 4;
    strip->coords = {1, 2, 3, -4};
    fine->layers[1].outline_strips.push_back(std::move(strip));
    shape.mesh_cache.push_back(std::move(coarse));
    shape.mesh_cache.push_back(std::move(fine));
}

}  // namespace

TEST(MeshStream, RoundTrip)
{
    shape_character_def none;
    EXPECT_EQ(writtenBytes(none), (std::vector<uint8_t>{0, 0, 0, 0}));

    shape_character_def shape;
    fillCache(shape);
    const std::vector<uint8_t> bytes = writtenBytes(shape);
    // Set count, tolerance, layer count, mesh count 3, then present bytes 0, 0, 1.
    ASSERT_GT(bytes.size(), 19u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[12], 3);
    EXPECT_EQ(bytes[16], 0);
    EXPECT_EQ(bytes[17], 0);
    EXPECT_EQ(bytes[18], 1);

    shape_character_def copy;
    copy.mesh_cache.push_back(std::make_unique<mesh_set>(99.0f));  // replaced, not kept
    readBack(copy, bytes);
    ASSERT_EQ(copy.mesh_cache.size(), 2u);
    EXPECT_EQ(copy.mesh_cache[0]->tolerance, 30.0f);
    EXPECT_EQ(copy.mesh_cache[1]->tolerance, 7.5f);
    const mesh_layer& a = copy.mesh_cache[0]->layers.at(0);
    ASSERT_EQ(a.meshes.size(), 3u);
    EXPECT_FALSE(a.meshes[0]);
    EXPECT_FALSE(a.meshes[1]);
    ASSERT_TRUE(a.meshes[2]);
    EXPECT_EQ(a.meshes[2]->triangle_strip, shape.mesh_cache[0]->layers[0].meshes[2]->triangle_strip);
    ASSERT_EQ(copy.mesh_cache[1]->layers.size(), 2u);
    EXPECT_EQ(copy.mesh_cache[1]->layers[0].meshes[0]->triangle_list,
              (std::vector<int16_t>{-32768, 5, 32767, -1, 7, 7}));
    ASSERT_EQ(copy.mesh_cache[1]->layers[1].outline_strips.size(), 1u);
    EXPECT_EQ(copy.mesh_cache[1]->layers[1].outline_strips[0]->style, 4);
    EXPECT_EQ(copy.mesh_cache[1]->layers[1].outline_strips[0]->coords, (std::vector<int16_t>{1, 2, 3, -4}));
    EXPECT_EQ(writtenBytes(copy), bytes);
}

TEST(MeshStream, DamagedStreamsLeaveAnEmptyCache)
{
    shape_character_def source;
    fillCache(source);
    const std::vector<uint8_t> good = writtenBytes(source);

    std::vector<std::vector<uint8_t>> bad;
    for (size_t cut : {size_t(0), size_t(3), size_t(9), good.size() / 2, good.size() - 1}) {
        bad.emplace_back(good.begin(), good.begin() + long(cut));  // cut short
    }
    bad.push_back({0xFF, 0xFF, 0xFF, 0x7F});  // two billion sets in four bytes
    bad.push_back({0xFF, 0xFF, 0xFF, 0xFF});  // a negative count
    std::vector<uint8_t> huge_strip = good;
    huge_strip[19] = 0xFF;  // the strip value count of the first present mesh
    huge_strip[20] = 0xFF;
    huge_strip[21] = 0xFF;
    huge_strip[22] = 0x3F;
    bad.push_back(huge_strip);

    for (const auto& bytes : bad) {
        shape_character_def shape;
        shape.mesh_cache.push_back(std::make_unique<mesh_set>(1.0f));
        readBack(shape, bytes);
        EXPECT_TRUE(shape.mesh_cache.empty()) << bytes.size() << " bytes";
    }
}
