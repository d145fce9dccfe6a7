// Seeded mutations of shape tags, morph shape tags and cached mesh streams:
// every reader stays inside its tag, the tesselation of whatever was read
// ends, and nothing reads outside its buffers (the sanitized build checks
// the last).
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "swf/shape/mesh_set.h"
#include "swf/shape/morph2_character_def.h"
#include "swf/shape/shape_character_def.h"
#include "ShapeBytes.h"

using shape_test::BitWriter;
using shape_test::TagStream;

namespace {

std::vector<uint8_t> mutationShapeRecords()
{
    BitWriter r;
    r.bits(2, 4).bits(1, 4);
    r.styleChange(2 | 4 | 8, 1, 2, 1, 2, 1).moveTo(-500, 300);
    r.lineBy(1000, 20).curveBy(300, 300, -200, 400).hLineBy(-700).vLineBy(-300);
    r.styleChange(16, 0, 0, 0, 2, 1);
    r.append(BitWriter().u8(1).u8(0).rgb(1, 2, 3).u8(1).u16(20).rgb(4, 5, 6).bytes());
    r.bits(1, 4).bits(1, 4).styleChange(2 | 8, 1, 0, 1, 1, 1).moveTo(0, 0).curveBy(50, -80, 50, 80).lineBy(-100, 0);
    return r.endShape().bytes();
}

// One tag of each shape version: solid, gradient, focal and bitmap fills,
// plain and LINESTYLE2 lines, curves and a new-styles record.
std::vector<std::vector<uint8_t>> mutationShapeTags()
{
    std::vector<std::vector<uint8_t>> tags;
    for (int code : {2, 22, 32, 83}) {
        BitWriter w;
        w.u16(1).rect(-1000, 1000, -1000, 1000);
        if (code == 83) {
            w.rect(-900, 900, -900, 900).u8(3);
        }
        const bool alpha = code >= 23;
        w.u8(4);
        w.u8(0).rgb(200, 10, 10);
        if (alpha) w.u8(128);
        w.u8(0x10).scaleTranslate(1 << 15, 10, 10).u8(2).u8(0).rgb(1, 1, 1);
        if (alpha) w.u8(255);
        w.u8(255).rgb(9, 9, 9);
        if (alpha) w.u8(255);
        w.u8(0x13).identity().u8(1).u8(0).rgba(1, 2, 3, 4).u16(0x80);
        w.u8(0x41).u16(3).scaleTranslate(20 << 16, 0, 0);
        w.u8(2);
        for (int i = 0; i < 2; ++i) {
            w.u16(40);
            if (code == 83) {
                w.bits(0, 2).bits(uint32_t(2 * i), 2).bits(uint32_t(i), 1).bits(0, 11);
                if (i == 1) {
                    w.u16(0x300).u8(0).rgba(1, 2, 3, 4);
                } else {
                    w.rgba(5, 6, 7, 8);
                }
            } else {
                w.rgb(5, 6, 7);
                if (alpha) w.u8(8);
            }
        }
        w.append(mutationShapeRecords());
        tags.push_back(shape_test::tagBytes(code, w.bytes()));
    }
    return tags;
}

std::vector<uint8_t> mutationMorphTag(int code)
{
    BitWriter w;
    w.u16(2).rect(0, 100, 0, 100).rect(0, 200, 0, 200);
    if (code == 84) {
        w.rect(0, 1, 0, 1).rect(0, 1, 0, 1).u8(1);
    }
    w.u32(0).u8(3);
    w.u8(0).rgba(0, 0, 0, 255).rgba(255, 255, 255, 255);
    w.u8(0x12).identity().identity().u8(2);
    w.u8(0).rgba(1, 2, 3, 4).u8(0).rgba(5, 6, 7, 8).u8(255).rgba(1, 2, 3, 4).u8(255).rgba(5, 6, 7, 8);
    w.u8(0x40).u16(5).identity().identity();
    w.u8(1).u16(20).u16(40);
    if (code == 84) {
        w.bits(0, 2).bits(0, 2).bits(1, 1).bits(0, 11).u8(0).rgba(1, 1, 1, 1).rgba(2, 2, 2, 2);
    } else {
        w.rgba(0, 0, 0, 0).rgba(255, 0, 0, 255);
    }
    BitWriter start;
    start.bits(2, 4).bits(1, 4).styleChange(2 | 8, 1, 0, 1, 2, 1).moveTo(0, 0);
    start.hLineBy(100).curveBy(50, 50, -50, 50).hLineBy(-100).vLineBy(-100).endShape();
    BitWriter end;
    end.bits(0, 4).bits(0, 4).moveTo(10, 10).hLineBy(300).vLineBy(300).curveBy(-10, 10, -10, 10).lineBy(3, 3);
    end.endShape();
    w.append(start.bytes()).append(end.bytes());
    return shape_test::tagBytes(code, w.bytes());
}

void mutate(std::vector<uint8_t>& bytes, std::mt19937_64& random)
{
    const int changes = 1 + int(random() % 6);
    for (int i = 0; i < changes && !bytes.empty(); ++i) {
        const size_t at = size_t(random() % bytes.size());
        switch (random() % 4) {
            case 0:
                bytes[at] ^= uint8_t(1u << (random() % 8));
                break;
            case 1:
                bytes[at] = uint8_t(random());
                break;
            case 2:
                bytes.resize(at);
                break;
            default:
                bytes[at] = 0xFF;
                break;
        }
    }
}

// Reads one mutated tag with the reader its (possibly mutated) code names.
void readMutatedTag(const std::vector<uint8_t>& bytes)
{
    std::unique_ptr<gameswf::swf_file> file(gameswf::swf_file::open_memory_copy(bytes.data(), int(bytes.size())));
    gameswf::swf_stream in(file.get());
    const int code = in.open_tag();
    in.read_u16();
    gameswf::morph2_character_def morph;
    gameswf::shape_character_def shape;
    gameswf::shape_character_def* drawn = &shape;
    if (code == 46 || code == 84) {
        morph.read_morph_shape(&in, code, nullptr);
        morph.interpolate(0.5f);
        drawn = &morph;
    } else {
        shape.read_shape_tag(&in, code, true, nullptr);
    }
    size_t edges = 0;
    for (const auto& path : drawn->paths) {
        edges += path.edges.size();
    }
    EXPECT_LE(edges, gameswf::shape_character_def::MAX_EDGES);
    drawn->hit_test_local(10, 10);
    gameswf::mesh_set set(drawn, 5.0f, int(drawn->fill_styles.size()), int(drawn->line_styles.size()));
    EXPECT_EQ(set.layers.size(), 1u);
    in.close_tag();
}

}  // namespace

TEST(ShapeMutation, MutatedTagsReadAndTesselateWithinBounds)
{
    std::vector<std::vector<uint8_t>> seeds = mutationShapeTags();
    seeds.push_back(mutationMorphTag(46));
    seeds.push_back(mutationMorphTag(84));
    for (const auto& seed : seeds) {
        readMutatedTag(seed);
    }
    std::mt19937_64 random(20261217);
    for (int round = 0; round < 400; ++round) {
        std::vector<uint8_t> bytes = seeds[size_t(round) % seeds.size()];
        mutate(bytes, random);
        readMutatedTag(bytes);
    }
}

TEST(ShapeMutation, MutatedMeshStreamsReadWholeOrNotAtAll)
{
    gameswf::shape_character_def shape;
    shape.fill_styles.resize(2);
    shape.line_styles.resize(1);
    gameswf::shape_path path;
    path.fill0 = 1;
    path.fill1 = 2;
    path.line = 1;
    path.edges = {{100, 0, 100, 0}, {150, 50, 100, 100}, {0, 100, 0, 100}, {0, 0, 0, 0}};
    shape.paths = {path};
    shape.mesh_cache.push_back(std::make_unique<gameswf::mesh_set>(&shape, 10.0f));
    shape.mesh_cache.push_back(std::make_unique<gameswf::mesh_set>(&shape, 2.0f));
    std::unique_ptr<gameswf::swf_file> out(gameswf::swf_file::open_memory_writable());
    shape.write_cache(out.get(), 0);
    std::vector<uint8_t> good(static_cast<size_t>(out->tell()));
    out->seek(0);
    out->read(good.data(), int(good.size()));

    std::mt19937_64 random(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> bytes = good;
        mutate(bytes, random);
        std::unique_ptr<gameswf::swf_file> in(gameswf::swf_file::open_memory_copy(bytes.data(), int(bytes.size())));
        gameswf::shape_character_def copy;
        copy.read_cache(in.get());
        for (const auto& set : copy.mesh_cache) {
            for (const auto& layer : set->layers) {
                EXPECT_LE(layer.meshes.size(), bytes.size());
            }
        }
    }
}
