#include "support/TestSupport.h"

#include "core/Amf.h"
#include "platform/MagicParticles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace magic_particles_test {

using Bytes = std::vector<uint8_t>;

const uint8_t kHeader[8] = {'T', 'V', 'N', 'P', 'T', 'C', 0, 1};

Bytes generatedFile()
{
    const std::string s = testsupport::readFile(testsupport::binaryDir() + "/static/data/particles/tvn_fx.ptc");
    return Bytes(s.begin(), s.end());
}

core::Amf generatedDocument()
{
    const Bytes file = generatedFile();
    core::Amf doc;
    EXPECT_GT(file.size(), sizeof(kHeader));
    EXPECT_EQ(doc.decode(file.data() + 8, int32_t(file.size() - 8)), int32_t(file.size() - 8));
    return doc;
}

Bytes withHeader(const core::Amf& doc)
{
    Bytes out(kHeader, kHeader + 8);
    const Bytes body = doc.encodeToBytes();
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Opens bytes as an effects file; the stream stays open until the object goes.
struct Opened {
    explicit Opened(const Bytes& bytes) : bytes(bytes)
    {
        stream = Magic_StreamOpenMemory(this->bytes.data(), uint32_t(this->bytes.size()), 0);
        file = stream ? Magic_OpenStream(stream) : 0;
    }
    ~Opened()
    {
        Magic_CloseFile(file);
        Magic_StreamClose(stream);
    }
    Bytes bytes;
    HM_STREAM stream = 0;
    HM_FILE file = 0;
};

// Loads every emitter of the current folder and below, as the particle
// manager does; returns the handles.
void loadAll(HM_FILE file, const std::string& folder, std::vector<HM_EMITTER>& out, int depth = 0)
{
    ASSERT_LE(depth, platform::kMagicMaxFolderDepth + 1);
    if (Magic_SetCurrentFolder(file, folder.c_str()) != MAGIC_SUCCESS)
        return;
    std::vector<std::pair<int32_t, std::string>> entries;
    MAGIC_FIND_DATA find;
    for (const char* name = Magic_FindFirst(file, &find, MAGIC_FOLDER_EMITTER); name; name = Magic_FindNext(file, &find))
        entries.emplace_back(find.type, name);
    for (const auto& e : entries) {
        if (e.first == MAGIC_FOLDER)
            loadAll(file, e.second, out, depth + 1);
        else if (HM_EMITTER h = Magic_LoadEmitter(file, e.second.c_str()))
            out.push_back(h);
    }
    Magic_SetCurrentFolder(file, "..");
}

std::vector<MAGIC_CHANGE_ATLAS> drainChanges(std::vector<Bytes>* pixels = nullptr)
{
    std::vector<MAGIC_CHANGE_ATLAS> changes;
    MAGIC_CHANGE_ATLAS c;
    while (Magic_GetNextAtlasChange(&c) == MAGIC_SUCCESS) {
        if (pixels)
            pixels->push_back(c.data ? Bytes(c.data, c.data + c.length) : Bytes());
        c.file = nullptr;
        c.data = nullptr;
        changes.push_back(c);
    }
    return changes;
}

// The emitter's render arrays filled into memory of their own: the particle
// count, the vertices, the indices and the states.
struct Filled {
    int32_t particles = 0;
    std::vector<uint8_t> vertices;
    std::vector<uint16_t> indices;
    std::vector<MAGIC_RENDER_STATE> states;
    std::vector<MAGIC_VERTICES> ranges;
};

Filled fillArrays(HM_EMITTER e)
{
    Filled out;
    MAGIC_RENDERING_START start;
    void* arrays = Magic_PrepareRenderArrays(e, &start, 0, 1, false);
    if (!arrays || start.arrays == 0)
        return out;
    MAGIC_ARRAY_INFO v, i;
    EXPECT_EQ(Magic_GetRenderArrayData(arrays, 0, &v), MAGIC_SUCCESS);
    EXPECT_EQ(Magic_GetRenderArrayData(arrays, 1, &i), MAGIC_SUCCESS);
    EXPECT_LE(start.particles, platform::kMagicMaxParticles);
    out.particles = start.particles;
    out.vertices.resize(size_t(v.length) * size_t(v.bytesPerOneElement));
    out.indices.resize(size_t(i.length));
    EXPECT_EQ(Magic_SetRenderArrayData(arrays, 0, out.vertices.data(), 0, v.bytesPerOneElement), MAGIC_SUCCESS);
    EXPECT_EQ(Magic_SetRenderArrayData(arrays, 1, out.indices.data(), 0, 2), MAGIC_SUCCESS);
    EXPECT_EQ(Magic_FillRenderArrays(arrays), MAGIC_SUCCESS);
    MAGIC_VERTICES range;
    while (Magic_GetVertices(arrays, &range) == MAGIC_SUCCESS) {
        out.ranges.push_back(range);
        MAGIC_RENDER_STATE state;
        while (Magic_GetNextRenderState(arrays, &state) == MAGIC_SUCCESS)
            out.states.push_back(state);
    }
    for (uint16_t index : out.indices)
        EXPECT_LT(size_t(index), size_t(v.length));
    return out;
}

// The document's folder of that name (null when it has none).
core::Amf* folderOf(core::Amf& doc, const std::string& name)
{
    core::Amf* folders = doc["root"].find("folders");
    if (!folders)
        return nullptr;
    for (core::Amf& f : folders->dense())
        if (const core::Amf* n = f.find("name"); n && n->isString() && n->str() == name)
            return &f;
    return nullptr;
}

// The document with the device's folder of effects only, so that edits land
// in the emitter kinds that use stages, wrap modes and every material.
core::Amf deviceDocument()
{
    core::Amf doc = generatedDocument();
    core::Amf* device = folderOf(doc, "device");
    EXPECT_TRUE(device);
    core::Amf only = device ? *device : core::Amf::makeArray();
    core::Amf folders = core::Amf::makeArray();
    folders.push_back(only);
    doc["root"]["folders"] = folders;
    return doc;
}

HM_EMITTER loadNamed(HM_FILE file, const char* folder, const char* name)
{
    Magic_SetCurrentFolder(file, "/");
    if (Magic_SetCurrentFolder(file, folder) != MAGIC_SUCCESS)
        return 0;
    return Magic_LoadEmitter(file, name);
}

class MagicParticles : public ::testing::Test {
protected:
    void SetUp() override { platform::magicReset(); }
    void TearDown() override { platform::magicReset(); }
};

} // namespace magic_particles_test

using namespace magic_particles_test;

TEST_F(MagicParticles, GeneratedFileHoldsNamedEmittersInFoldersWithItsPreparedAtlas)
{
    Opened f(generatedFile());
    ASSERT_GT(f.file, 0);
    EXPECT_STREQ(Magic_GetFileName(f.file), "tvn_fx.ptc");
    EXPECT_TRUE(Magic_HasTextures(f.file));
    EXPECT_EQ(Magic_GetStaticAtlasCount(f.file), 1);
    EXPECT_EQ(Magic_GetMaterialCount(), 6);

    std::vector<HM_EMITTER> emitters;
    loadAll(f.file, "", emitters);
    EXPECT_GE(emitters.size(), 30u);
    std::set<std::string> names;
    for (HM_EMITTER e : emitters)
        names.insert(Magic_GetEmitterName(e));
    EXPECT_EQ(names.size(), emitters.size());
    for (const char* name : {"fight_2150ms", "userinfo_bg", "tap_uni"})
        EXPECT_EQ(names.count(name), 1u) << name;

    // The top folder holds folders only; "fight" holds the arena's effect.
    MAGIC_FIND_DATA find;
    ASSERT_EQ(Magic_SetCurrentFolder(f.file, ""), MAGIC_SUCCESS);
    EXPECT_EQ(Magic_FindFirst(f.file, &find, MAGIC_EMITTER), nullptr);
    ASSERT_EQ(Magic_SetCurrentFolder(f.file, "fight"), MAGIC_SUCCESS);
    EXPECT_EQ(Magic_SetCurrentFolder(f.file, "nothing"), MAGIC_ERROR);
    const HM_EMITTER arena = Magic_LoadEmitter(f.file, "fight_2150ms");
    EXPECT_NE(arena, 0u);
    EXPECT_EQ(Magic_LoadEmitter(f.file, "userinfo_bg"), 0u);
    EXPECT_EQ(Magic_SetCurrentFolder(f.file, "../interface"), MAGIC_SUCCESS);
    EXPECT_NE(Magic_LoadEmitter(f.file, "userinfo_bg"), 0u);

    // Opening queued the prepared atlas.
    std::vector<MAGIC_CHANGE_ATLAS> changes;
    MAGIC_CHANGE_ATLAS c;
    ASSERT_EQ(Magic_GetNextAtlasChange(&c), MAGIC_SUCCESS);
    EXPECT_EQ(c.type, MAGIC_CHANGE_ATLAS_CREATE);
    EXPECT_STREQ(c.file, "tvn_fx.png");
    EXPECT_EQ(c.width, 256);
    EXPECT_EQ(Magic_GetNextAtlasChange(&c), MAGIC_ERROR);

    MAGIC_MATERIAL m;
    ASSERT_EQ(Magic_GetMaterial(1, &m), MAGIC_SUCCESS);
    EXPECT_EQ(m.textures, 1);
    EXPECT_EQ(m.states[0].values[2], 3);
    EXPECT_EQ(Magic_GetMaterial(6, &m), MAGIC_ERROR);
}

TEST_F(MagicParticles, TimelineStopInterruptAndDuplicates)
{
    Opened f(generatedFile());
    ASSERT_EQ(Magic_SetCurrentFolder(f.file, "fight"), MAGIC_SUCCESS);
    const HM_EMITTER e = Magic_LoadEmitter(f.file, "fight_2150ms");
    ASSERT_NE(e, 0u);
    EXPECT_TRUE(Magic_InInterval(e));
    EXPECT_TRUE(Magic_Update(e, 2000.0));
    EXPECT_FALSE(Magic_Update(e, 150.0));
    EXPECT_FALSE(Magic_InInterval(e));
    EXPECT_FALSE(Magic_Update(e, 10.0)); // stays at its end

    Magic_Restart(e);
    EXPECT_TRUE(Magic_Update(e, 100.0));
    const HM_EMITTER copy = Magic_DuplicateEmitter(e);
    ASSERT_NE(copy, 0u);
    EXPECT_NE(copy, e);
    EXPECT_STREQ(Magic_GetEmitterName(copy), "fight_2150ms");
    EXPECT_EQ(Magic_GetPosition(copy), 0.0);

    // Stopping waits at the start; the next update runs again.
    Magic_Stop(e);
    EXPECT_FALSE(Magic_InInterval(e));
    EXPECT_TRUE(Magic_InInterval(copy));
    EXPECT_TRUE(Magic_Update(e, 10.0));
    EXPECT_TRUE(Magic_InInterval(e));

    // An interrupted emitter ends when its last particles have lived.
    Magic_SetInterrupt(copy, true);
    EXPECT_TRUE(Magic_IsInterrupt(copy));
    EXPECT_TRUE(Magic_Update(copy, 1000.0));
    EXPECT_FALSE(Magic_Update(copy, 600.0));

    MAGIC_POSITION p{3.0f, 4.0f};
    Magic_SetEmitterPosition(e, &p);
    MAGIC_POSITION q;
    Magic_GetEmitterPosition(e, &q);
    EXPECT_EQ(q.x, 3.0f);
    EXPECT_EQ(Magic_GetEmitterCount(e), 1);
    EXPECT_EQ(Magic_GetEmitter(e, 0), e);

    EXPECT_EQ(Magic_UnloadEmitter(copy), MAGIC_SUCCESS);
    EXPECT_EQ(Magic_GetEmitterName(copy), nullptr);
    EXPECT_FALSE(Magic_Update(copy, 1.0));
    EXPECT_EQ(Magic_UnloadEmitter(copy), MAGIC_ERROR);
    EXPECT_EQ(platform::magicCounts().emitters, 1);
}

TEST_F(MagicParticles, AtlasesAreBuiltFromTheFramesOfAFileWithoutPreparedAtlases)
{
    core::Amf doc = generatedDocument();
    doc.erase("atlases");
    Opened f(withHeader(doc));
    ASSERT_GT(f.file, 0);
    EXPECT_EQ(Magic_GetStaticAtlasCount(f.file), 0);
    std::vector<HM_EMITTER> emitters;
    loadAll(f.file, "", emitters);
    EXPECT_TRUE(drainChanges().empty());

    EXPECT_EQ(Magic_CreateAtlasesForEmitters(0, 64, 1, emitters.data(), 1, 0.1f), MAGIC_ERROR);
    EXPECT_EQ(Magic_CreateAtlasesForEmitters(64, 64, -1, emitters.data(), 1, 0.1f), MAGIC_ERROR);

    // A 66 x 66 atlas holds one 64 x 64 picture each; 32 x 32 ones share.
    ASSERT_EQ(Magic_CreateAtlasesForEmitters(66, 66, int32_t(emitters.size()), emitters.data(), 1, 0.1f),
              MAGIC_SUCCESS);
    std::vector<Bytes> pixels;
    const auto changes = drainChanges(&pixels);
    std::set<int32_t> created;
    int loads = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
        const auto& c = changes[i];
        if (c.type == MAGIC_CHANGE_ATLAS_CREATE) {
            EXPECT_EQ(c.width, 66);
            created.insert(c.index);
        } else {
            ASSERT_EQ(c.type, MAGIC_CHANGE_ATLAS_LOAD);
            ++loads;
            EXPECT_EQ(created.count(c.index), 1u) << "a frame loaded before its atlas was made";
            EXPECT_EQ(pixels[i].size(), size_t(c.width) * size_t(c.height) * 4);
            EXPECT_LE(c.x + c.width, 66);
            EXPECT_LE(c.y + c.height, 66);
        }
    }
    EXPECT_EQ(loads, 10); // every picture once, however many emitters share it
    EXPECT_GE(created.size(), 5u);

    // Placed pictures are not placed again.
    ASSERT_EQ(Magic_CreateAtlasesForEmitters(66, 66, int32_t(emitters.size()), emitters.data(), 1, 0.1f),
              MAGIC_SUCCESS);
    EXPECT_TRUE(drainChanges().empty());
}

TEST_F(MagicParticles, MalformedFilesAreRefusedWhole)
{
    const core::Amf good = generatedDocument();
    struct Case {
        const char* what;
        std::function<void(core::Amf&)> change;
    };
    auto firstEmitter = [](core::Amf& d) -> core::Amf& {
        return d["root"]["folders"].at(0)["emitters"].at(0);
    };
    const Case cases[] = {
        {"name not a text", [](core::Amf& d) { d["name"] = 5; }},
        {"emitter name with a slash", [&](core::Amf& d) { firstEmitter(d)["name"] = "a/b"; }},
        {"emitter name \"..\"", [&](core::Amf& d) { firstEmitter(d)["name"] = ".."; }},
        {"emitter name too long", [&](core::Amf& d) { firstEmitter(d)["name"] = std::string(300, 'a'); }},
        {"frame out of range", [&](core::Amf& d) { firstEmitter(d)["frame"] = 10; }},
        {"material out of range", [&](core::Amf& d) { firstEmitter(d)["material"] = 6; }},
        {"duration zero", [&](core::Amf& d) { firstEmitter(d)["duration"] = 0.0; }},
        {"duration not finite", [&](core::Amf& d) { firstEmitter(d)["duration"] = std::nan(""); }},
        {"duration a text", [&](core::Amf& d) { firstEmitter(d)["duration"] = "long"; }},
        {"emitters not a list", [](core::Amf& d) { d["root"]["emitters"] = 3; }},
        {"frame picture not a PNG", [](core::Amf& d) { d["frames"].at(0)["png"] = core::Amf::makeBytes((const uint8_t*)"abc", 3); }},
        {"frame size unlike its picture", [](core::Amf& d) { d["frames"].at(0)["width"] = 63; }},
        {"frame outside the prepared atlas", [](core::Amf& d) { d["frames"].at(0)["x"] = 250; }},
        {"atlas side too large", [](core::Amf& d) { d["atlases"].at(0)["width"] = 5000; }},
        {"material stage of 7 values", [](core::Amf& d) { d["materials"].at(0)["stages"].at(0).dense().pop_back(); }},
        {"too many stages",
         [](core::Amf& d) {
             for (int i = 0; i < 8; ++i)
                 d["materials"].at(0)["stages"].push_back(d["materials"].at(0)["stages"].at(0));
         }},
        {"folders nested too deep",
         [](core::Amf& d) {
             core::Amf folder = d["root"]["folders"].at(0);
             for (int i = 0; i < platform::kMagicMaxFolderDepth + 1; ++i) {
                 core::Amf outer;
                 outer["name"] = "f";
                 outer["folders"] = core::Amf::makeArray();
                 outer["folders"].push_back(folder);
                 folder = outer;
             }
             d["root"]["folders"].push_back(folder);
         }},
        {"too many emitters",
         [&](core::Amf& d) {
             core::Amf& list = d["root"]["folders"].at(0)["emitters"];
             const core::Amf one = list.at(0);
             while (list.denseCount() <= size_t(platform::kMagicMaxEmitters))
                 list.push_back(one);
         }},
    };
    {
        Opened ok(withHeader(good));
        EXPECT_GT(ok.file, 0) << "the unchanged document opens";
    }
    for (const Case& c : cases) {
        core::Amf doc = good;
        c.change(doc);
        Opened f(withHeader(doc));
        EXPECT_EQ(f.file, 0) << c.what;
    }

    const Bytes file = generatedFile();
    Bytes trailing = file;
    trailing.push_back(0);
    Bytes badHeader = file;
    badHeader[7] = 2;
    const Bytes cases2[] = {Bytes(), Bytes(file.begin(), file.begin() + 8), Bytes(file.begin(), file.end() - 1),
                            trailing, badHeader};
    for (const Bytes& bytes : cases2) {
        Opened f(bytes);
        EXPECT_EQ(f.file, 0);
    }
    // A stream over nothing, or of unknown length, is refused.
    EXPECT_EQ(Magic_StreamOpenMemory(file.data(), 0, 0), 0);
    EXPECT_EQ(Magic_StreamOpenMemory(nullptr, 10, 0), 0);
    EXPECT_EQ(Magic_OpenStream(12345), 0);
    // Refused files leave nothing behind.
    EXPECT_EQ(Magic_GetMaterialCount(), 6);
    EXPECT_EQ(platform::magicCounts().files, 0);
    EXPECT_EQ(platform::magicCounts().streams, 0);
}

TEST_F(MagicParticles, SeededMutationsOfTheGeneratedFileNeverBreakTheKit)
{
    // The file as shipped, and without its prepared atlas so that the kit
    // decodes the (mutated) pictures when it builds atlases.
    core::Amf unprepared = generatedDocument();
    unprepared.erase("atlases");
    // The effects that use stages, wrap modes and every material, alone, so
    // that many edits land in them.
    const Bytes originals[] = {generatedFile(), withHeader(unprepared), withHeader(deviceDocument())};
    std::mt19937 rng(20261217);
    int opened = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes = originals[round % 3];
        const int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const size_t at = rng() % bytes.size();
            switch (rng() % 5) {
            case 0: bytes[at] = uint8_t(rng()); break;
            case 1: bytes[at] ^= uint8_t(1u << (rng() % 8)); break;
            case 2: bytes.resize(at); break;
            case 3: bytes.insert(bytes.begin() + long(at), uint8_t(rng())); break;
            default: {
                const size_t len = std::min<size_t>(1 + rng() % 64, bytes.size() - at);
                bytes.insert(bytes.begin() + long(rng() % bytes.size()), bytes.begin() + long(at),
                             bytes.begin() + long(at + len));
                break;
            }
            }
        }
        platform::magicReset();
        Opened f(bytes);
        if (f.file <= 0)
            continue;
        ++opened;
        std::vector<HM_EMITTER> emitters;
        loadAll(f.file, "", emitters);
        Magic_CreateAtlasesForEmitters(1024, 1024, int32_t(emitters.size()), emitters.data(), 1, 0.1f);
        drainChanges();
        for (int32_t i = 0; i < Magic_GetMaterialCount(); ++i) {
            MAGIC_MATERIAL m;
            ASSERT_EQ(Magic_GetMaterial(i, &m), MAGIC_SUCCESS);
            ASSERT_LE(m.textures, platform::kMagicMaxStages);
        }
        for (HM_EMITTER e : emitters) {
            Magic_Update(e, double(rng() % 5000));
            fillArrays(e);
            Magic_Update(e, 1e9);
        }
    }
    // Some mutations land in the pictures' bytes and still open.
    EXPECT_GT(opened, 0);
}

TEST_F(MagicParticles, RenderArraysHoldTheLivingParticlesAsQuads)
{
    Opened f(generatedFile());
    ASSERT_EQ(Magic_SetCurrentFolder(f.file, "interface"), MAGIC_SUCCESS);
    const HM_EMITTER e = Magic_LoadEmitter(f.file, "userinfo_bg"); // 12 a second, each 2.5 s
    ASSERT_NE(e, 0u);
    EXPECT_EQ(fillArrays(e).particles, 1) << "the first particle is made at once";
    ASSERT_TRUE(Magic_Update(e, 1000.0));
    Filled one = fillArrays(e);
    EXPECT_EQ(one.particles, 13);
    EXPECT_EQ(one.vertices.size(), 13u * 4 * 20);
    EXPECT_EQ(one.indices.size(), 13u * 6);
    ASSERT_EQ(one.ranges.size(), 1u);
    EXPECT_EQ(one.ranges[0].indexesCount, 13 * 6);
    // Without a filter every state comes; the first particle sits on the
    // emitter's position at the start and has faded by 40 %.
    ASSERT_EQ(one.states.size(), 4u);
    EXPECT_EQ(one.states[0].state, MAGIC_RENDER_STATE_BLENDING);
    EXPECT_EQ(one.states[0].value, 1);
    // Each stage's wrap modes come before its texture.
    EXPECT_EQ(one.states[1].state, MAGIC_RENDER_STATE_ADDRESS_U);
    EXPECT_EQ(one.states[2].state, MAGIC_RENDER_STATE_ADDRESS_V);
    EXPECT_EQ(one.states[3].state, MAGIC_RENDER_STATE_TEXTURE);
    EXPECT_EQ(one.vertices[8 + 3], 153);

    // Particles older than their life are gone; a stopped emitter has none.
    ASSERT_TRUE(Magic_Update(e, 2000.0));
    EXPECT_EQ(fillArrays(e).particles, 30);
    bool filter[17] = {};
    filter[2] = true;
    Magic_SetRenderStateFilter(filter, true);
    EXPECT_EQ(fillArrays(e).states.size(), 1u);
    Magic_SetRenderStateFilter(filter, false);
    Magic_Stop(e);
    EXPECT_EQ(fillArrays(e).particles, 0);

    // Memory of the wrong element size is refused.
    Magic_Restart(e);
    MAGIC_RENDERING_START start;
    void* arrays = Magic_PrepareRenderArrays(e, &start, 0, 1, false);
    ASSERT_TRUE(arrays);
    std::vector<uint8_t> memory(1024);
    EXPECT_EQ(Magic_SetRenderArrayData(arrays, 0, memory.data(), 0, 16), MAGIC_ERROR);
    EXPECT_EQ(Magic_FillRenderArrays(arrays), MAGIC_ERROR);
}

TEST_F(MagicParticles, ArraysFollowTheMaterialOfEachEmitterKind)
{
    Opened f(generatedFile());
    ASSERT_GT(f.file, 0);
    struct Case {
        const char* name;
        int32_t stride;     // bytes a vertex
        int32_t pairs;      // texture coordinate pairs
        int32_t textures;   // texture stages
        int32_t blend;
        // Each stage's wrap modes (U, V) in order.
        std::vector<std::pair<int32_t, int32_t>> wraps;
    };
    const Case cases[] = {
        {"device_additive", 20, 1, 1, 1, {{2, 2}}},
        {"device_two_stages", 28, 2, 2, 0, {{0, 1}, {2, 3}}},
        {"device_alpha_op", 20, 1, 1, 0, {{2, 2}}},
        {"device_untextured", 12, 0, 0, 0, {}},
        {"device_discard", 20, 1, 1, 2, {{2, 2}}},
        {"device_repeat", 20, 1, 1, 0, {{0, 0}}},
        {"device_mirror", 20, 1, 1, 0, {{1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HM_EMITTER e = loadNamed(f.file, "device", c.name);
        ASSERT_NE(e, 0u);
        ASSERT_TRUE(Magic_Update(e, 500.0));
        MAGIC_RENDERING_START start;
        void* arrays = Magic_PrepareRenderArrays(e, &start, 0, 1, false);
        ASSERT_TRUE(arrays);
        EXPECT_EQ(start.vertexFlags & 1, 1);
        EXPECT_EQ(start.textureCoordinates, c.pairs);
        EXPECT_EQ(start.textures, c.textures);
        MAGIC_ARRAY_INFO v;
        ASSERT_EQ(Magic_GetRenderArrayData(arrays, 0, &v), MAGIC_SUCCESS);
        EXPECT_EQ(v.bytesPerOneElement, c.stride);
        const Filled filled = fillArrays(e);
        ASSERT_EQ(filled.vertices.size(), size_t(filled.particles) * 4 * size_t(c.stride));
        // Blending first, then per stage its wrap modes before its texture.
        ASSERT_EQ(filled.states.size(), 1 + 3 * c.wraps.size());
        EXPECT_EQ(filled.states[0].state, MAGIC_RENDER_STATE_BLENDING);
        EXPECT_EQ(filled.states[0].value, c.blend);
        for (size_t i = 0; i < c.wraps.size(); ++i) {
            const MAGIC_RENDER_STATE* s = &filled.states[1 + 3 * i];
            EXPECT_EQ(s[0].state, MAGIC_RENDER_STATE_ADDRESS_U);
            EXPECT_EQ(s[0].value, c.wraps[i].first);
            EXPECT_EQ(s[1].state, MAGIC_RENDER_STATE_ADDRESS_V);
            EXPECT_EQ(s[1].value, c.wraps[i].second);
            EXPECT_EQ(s[2].state, MAGIC_RENDER_STATE_TEXTURE);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(s[k].index, int32_t(i));
        }
        // The second pair of the two-stage effect maps another picture.
        if (c.pairs == 2) {
            float first[2], second[2];
            std::memcpy(first, &filled.vertices[12], 8);
            std::memcpy(second, &filled.vertices[20], 8);
            EXPECT_NE(first[0], second[0]);
        }
        Magic_UnloadEmitter(e);
    }
}

TEST_F(MagicParticles, OneEmitterNeverOutgrowsSixteenBitIndices)
{
    // As many particles as the file allows, living an hour.
    core::Amf doc = deviceDocument();
    core::Amf& first = folderOf(doc, "device")->operator[]("emitters").at(0);
    first["rate"] = 10000.0;
    first["life"] = 3600000.0;
    first["duration"] = 3600000.0;
    Opened f(withHeader(doc));
    ASSERT_GT(f.file, 0);
    const HM_EMITTER e = loadNamed(f.file, "device", first["name"].str().c_str());
    ASSERT_NE(e, 0u);
    ASSERT_TRUE(Magic_Update(e, 60000.0));
    const Filled filled = fillArrays(e);
    EXPECT_EQ(filled.particles, platform::kMagicMaxParticles);
    ASSERT_EQ(filled.ranges.size(), 1u);
    EXPECT_EQ(filled.ranges[0].indexesCount, platform::kMagicMaxParticles * 6);
    EXPECT_LE(filled.vertices.size() / 20, 65536u);
    EXPECT_EQ(filled.indices.back(), 65535);
}

TEST_F(MagicParticles, HostileStagesOfTheNewEmitterKindsAreRefusedWhole)
{
    // Edits of an emitter's stages: refused (false) or read (true).
    struct Case {
        const char* what;
        std::function<void(core::Amf& emitter)> edit;
        bool opens;
    };
    auto stage = [](int32_t frame, int32_t u, int32_t v) {
        core::Amf t = core::Amf::makeArray();
        t["frame"] = frame;
        t["wrapU"] = u;
        t["wrapV"] = v;
        return t;
    };
    const Case cases[] = {
        {"wrap mode 4", [&](core::Amf& e) { e["textures"].at(0)["wrapU"] = 4; }, false},
        {"wrap mode -1", [&](core::Amf& e) { e["textures"].at(1)["wrapV"] = -1; }, false},
        {"wrap mode as text", [&](core::Amf& e) { e["textures"].at(0)["wrapU"] = "1"; }, false},
        {"frame out of range", [&](core::Amf& e) { e["textures"].at(1)["frame"] = 1000; }, false},
        {"frame missing", [&](core::Amf& e) { e["textures"].at(0).erase("frame"); }, false},
        {"stages not a list", [&](core::Amf& e) { e["textures"] = 3; }, false},
        {"a stage not an object", [&](core::Amf& e) { e["textures"].at(0) = 1; }, false},
        {"nine stages",
         [&](core::Amf& e) {
             core::Amf list = core::Amf::makeArray();
             for (int i = 0; i < 9; ++i)
                 list.push_back(stage(0, 0, 0));
             e["textures"] = list;
         },
         false},
        {"eight stages",
         [&](core::Amf& e) {
             core::Amf list = core::Amf::makeArray();
             for (int i = 0; i < 8; ++i)
                 list.push_back(stage(0, i % 4, 3 - i % 4));
             e["textures"] = list;
         },
         true},
        {"blend 3", [&](core::Amf& e) { e["blend"] = 3; }, false},
        {"no stages: a material with two draws nothing",
         [&](core::Amf& e) {
             e.erase("textures");
             e.erase("frame");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::magicReset();
        core::Amf doc = deviceDocument();
        core::Amf* emitters = folderOf(doc, "device")->find("emitters");
        ASSERT_TRUE(emitters);
        core::Amf* twoStages = nullptr;
        for (core::Amf& e : emitters->dense())
            if (e["name"].str() == "device_two_stages")
                twoStages = &e;
        ASSERT_TRUE(twoStages);
        c.edit(*twoStages);
        Opened f(withHeader(doc));
        EXPECT_EQ(f.file > 0, c.opens);
        if (f.file <= 0)
            continue;
        const HM_EMITTER e = loadNamed(f.file, "device", "device_two_stages");
        ASSERT_NE(e, 0u);
        Magic_Update(e, 700.0);
        const Filled filled = fillArrays(e);
        for (const MAGIC_RENDER_STATE& s : filled.states) {
            EXPECT_GE(s.index, 0);
            EXPECT_LT(s.index, platform::kMagicMaxStages);
            if (s.state == MAGIC_RENDER_STATE_ADDRESS_U || s.state == MAGIC_RENDER_STATE_ADDRESS_V) {
                EXPECT_GE(s.value, 0);
                EXPECT_LE(s.value, 3);
            }
        }
    }
}
