#include "RecordingGL.h"

#include "engine/GLState.h"
#include "media/MP_Atlas_WRAP.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_Emitter_Wrap.h"
#include "media/MP_Manager.h"
#include "platform/MagicParticles.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

// The kit's render-array answers pass through these (the program is linked
// with --wrap for each): in pass-through mode they are the kit's own, in
// hostile mode a script answers instead.
namespace hostile_kit {

struct Script {
    bool on = false;
    bool prepared = true;
    MAGIC_RENDERING_START start;
    int32_t dataAnswer[2] = {MAGIC_SUCCESS, MAGIC_SUCCESS};
    MAGIC_ARRAY_INFO info[2];
    std::vector<MAGIC_VERTICES> ranges;
    bool endlessRanges = false;
    // The states delivered before each range (the last list repeats).
    std::vector<std::vector<MAGIC_RENDER_STATE>> states;
    bool endlessStates = false;
    // Index values written by the fill: below `indexLimit`, random.
    uint32_t indexLimit = 1;
    uint32_t seed = 1;

    uint8_t* memory[2] = {nullptr, nullptr};
    size_t nextRange = 0;
    size_t nextState = 0;
    size_t stateList = 0;
    int fills = 0;
};

Script& script()
{
    static Script s;
    return s;
}

int handleByte = 0;

} // namespace hostile_kit

#define REAL(name) __real_##name
#define WRAP(name) __wrap_##name

extern "C" {
void* REAL(_Z25Magic_PrepareRenderArraysjP21MAGIC_RENDERING_STARTiib)(HM_EMITTER, MAGIC_RENDERING_START*, int32_t,
                                                                       int32_t, bool);
int32_t REAL(_Z24Magic_GetRenderArrayDataPviP16MAGIC_ARRAY_INFO)(void*, int32_t, MAGIC_ARRAY_INFO*);
int32_t REAL(_Z24Magic_SetRenderArrayDataPviS_ii)(void*, int32_t, void*, int32_t, int32_t);
int32_t REAL(_Z22Magic_FillRenderArraysPv)(void*);
int32_t REAL(_Z17Magic_GetVerticesPvP14MAGIC_VERTICES)(void*, MAGIC_VERTICES*);
int32_t REAL(_Z24Magic_GetNextRenderStatePvP18MAGIC_RENDER_STATE)(void*, MAGIC_RENDER_STATE*);

void* WRAP(_Z25Magic_PrepareRenderArraysjP21MAGIC_RENDERING_STARTiib)(HM_EMITTER e, MAGIC_RENDERING_START* start,
                                                                       int32_t max, int32_t option, bool sorting)
{
    auto& s = hostile_kit::script();
    if (!s.on)
        return REAL(_Z25Magic_PrepareRenderArraysjP21MAGIC_RENDERING_STARTiib)(e, start, max, option, sorting);
    *start = s.start;
    s.memory[0] = s.memory[1] = nullptr;
    s.nextRange = s.nextState = s.stateList = 0;
    return s.prepared ? &hostile_kit::handleByte : nullptr;
}

int32_t WRAP(_Z24Magic_GetRenderArrayDataPviP16MAGIC_ARRAY_INFO)(void* arrays, int32_t index, MAGIC_ARRAY_INFO* info)
{
    auto& s = hostile_kit::script();
    if (!s.on)
        return REAL(_Z24Magic_GetRenderArrayDataPviP16MAGIC_ARRAY_INFO)(arrays, index, info);
    if (index < 0 || index > 1)
        return MAGIC_ERROR;
    *info = s.info[index];
    return s.dataAnswer[index];
}

int32_t WRAP(_Z24Magic_SetRenderArrayDataPviS_ii)(void* arrays, int32_t index, void* memory, int32_t offset,
                                                   int32_t stride)
{
    auto& s = hostile_kit::script();
    if (!s.on)
        return REAL(_Z24Magic_SetRenderArrayDataPviS_ii)(arrays, index, memory, offset, stride);
    if (index < 0 || index > 1)
        return MAGIC_ERROR;
    s.memory[index] = static_cast<uint8_t*>(memory) + offset;
    return MAGIC_SUCCESS;
}

// Writes exactly what the answers said: length x element size bytes of each
// array, indices of any value below indexLimit.
int32_t WRAP(_Z22Magic_FillRenderArraysPv)(void* arrays)
{
    auto& s = hostile_kit::script();
    if (!s.on)
        return REAL(_Z22Magic_FillRenderArraysPv)(arrays);
    ++s.fills;
    std::mt19937 rng(s.seed);
    if (s.memory[0])
        for (int64_t i = 0; i < int64_t(s.info[0].length) * s.info[0].bytesPerOneElement; ++i)
            s.memory[0][i] = uint8_t(rng());
    if (s.memory[1])
        for (int64_t i = 0; i < s.info[1].length; ++i) {
            const uint16_t index = uint16_t(rng() % std::max<uint32_t>(1, s.indexLimit));
            std::memcpy(s.memory[1] + i * 2, &index, 2);
        }
    return MAGIC_SUCCESS;
}

int32_t WRAP(_Z17Magic_GetVerticesPvP14MAGIC_VERTICES)(void* arrays, MAGIC_VERTICES* range)
{
    auto& s = hostile_kit::script();
    if (!s.on)
        return REAL(_Z17Magic_GetVerticesPvP14MAGIC_VERTICES)(arrays, range);
    if (s.ranges.empty() || (!s.endlessRanges && s.nextRange >= s.ranges.size()))
        return MAGIC_ERROR;
    *range = s.ranges[s.nextRange++ % s.ranges.size()];
    s.nextState = 0;
    return MAGIC_SUCCESS;
}

int32_t WRAP(_Z24Magic_GetNextRenderStatePvP18MAGIC_RENDER_STATE)(void* arrays, MAGIC_RENDER_STATE* state)
{
    auto& s = hostile_kit::script();
    if (!s.on)
        return REAL(_Z24Magic_GetNextRenderStatePvP18MAGIC_RENDER_STATE)(arrays, state);
    if (s.states.empty())
        return MAGIC_ERROR;
    const auto& list = s.states[std::min(s.nextRange > 0 ? s.nextRange - 1 : 0, s.states.size() - 1)];
    if (list.empty() || (!s.endlessStates && s.nextState >= list.size()))
        return MAGIC_ERROR;
    *state = list[s.nextState++ % list.size()];
    return MAGIC_SUCCESS;
}
} // extern "C"

namespace particle_device_mutation_test {

std::vector<uint8_t> bundleFile()
{
    std::ifstream in(std::string(TARVENOR_TEST_BINARY_DIR) + "/static/data/particles/tvn_fx.ptc", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bundle's effects loaded as the particle preload step does, with the
// launch's render-state filter. Atlases get no texture: nothing is in the
// texture cache here.
class ParticleDeviceMutation : public ::testing::Test {
protected:
    void SetUp() override
    {
        hostile_kit::script() = hostile_kit::Script();
        MP_Manager::instance().destroyAll();
        platform::magicReset();
        device = std::make_unique<MP_Device_WRAP>(640, 480);
        device->create();
        MP_Manager& manager = MP_Manager::instance();
        manager.initialize();
        bool filter[17] = {};
        filter[0] = filter[2] = filter[3] = filter[4] = true;
        Magic_SetRenderStateFilter(filter, true);
        file = bundleFile();
        ASSERT_GT(file.size(), 8u);
        const HM_STREAM stream = Magic_StreamOpenMemory(file.data(), uint32_t(file.size()), 0);
        const HM_FILE f = Magic_OpenStream(stream);
        ASSERT_GT(f, 0);
        manager.openFiles.push_back(MP_Manager::OpenFile{f, stream, nullptr});
        manager.loadFolder(f, "");
        MAGIC_CHANGE_ATLAS change;
        while (Magic_GetNextAtlasChange(&change) == MAGIC_SUCCESS)
            if (change.type == MAGIC_CHANGE_ATLAS_CREATE)
                manager.atlases[change.index] = device->newAtlas(change.width, change.height, change.file ? change.file : "");
        for (int32_t i = 0; i < Magic_GetMaterialCount(); ++i) {
            MAGIC_MATERIAL m;
            ASSERT_EQ(Magic_GetMaterial(i, &m), MAGIC_SUCCESS);
            device->newMaterial(m);
        }
        manager.closeFiles();
        cocos2d::GLState::instance().blendSource = cocos2d::GLState::instance().blendDestination = -1;
        recording_gl::reset();
    }
    void TearDown() override
    {
        hostile_kit::script() = hostile_kit::Script();
        MP_Manager::instance().destroyAll();
        device.reset();
        platform::magicReset();
    }

    // A playing copy of the named effect advanced by ms.
    std::shared_ptr<MP_Emitter_Wrap> playing(const std::string& name, double ms)
    {
        MP_Manager& manager = MP_Manager::instance();
        for (const auto& entry : manager.emitters) {
            const char* n = Magic_GetEmitterName(entry.first);
            if (!n || name != n)
                continue;
            auto copy = device->newEmitter(Magic_DuplicateEmitter(entry.first), &manager);
            manager.emitterSlot(copy->handle) = copy;
            copy->state = 0;
            copy->setState(1);
            copy->update(ms);
            return copy;
        }
        ADD_FAILURE() << "no effect " << name;
        return nullptr;
    }

    // After any drawing, blending is on with the engine's factors.
    static void expectEngineBlending()
    {
        int64_t lastBlend = -1;
        for (const auto& c : recording_gl::calls())
            if ((c.name == "glEnable" || c.name == "glDisable") && c.args[0] == GL_BLEND)
                lastBlend = c.name == "glEnable" ? 1 : 0;
        EXPECT_EQ(lastBlend, 1);
        EXPECT_EQ(cocos2d::GLState::instance().blendSource, cocos2d::kGLSrcAlpha);
        EXPECT_EQ(cocos2d::GLState::instance().blendDestination, cocos2d::kGLOneMinusSrcAlpha);
    }

    // Every unit, wrap mode and draw the device asked of GL is one GL has.
    static void expectOnlyValidGL()
    {
        for (const auto& c : recording_gl::calls()) {
            if (c.name == "glActiveTexture") {
                EXPECT_GE(c.args[0], GL_TEXTURE0);
                EXPECT_LT(c.args[0], GL_TEXTURE0 + 16);
            } else if (c.name == "glTexParameteri" &&
                       (c.args[1] == GL_TEXTURE_WRAP_S || c.args[1] == GL_TEXTURE_WRAP_T)) {
                EXPECT_TRUE(c.args[2] == GL_REPEAT || c.args[2] == GL_MIRRORED_REPEAT ||
                            c.args[2] == GL_CLAMP_TO_EDGE)
                    << c.args[2];
            } else if (c.name == "glDrawElements") {
                EXPECT_GT(c.args[1], 0);
                EXPECT_EQ(c.args[2], GL_UNSIGNED_SHORT);
            } else if (c.name == "glEnableVertexAttribArray" || c.name == "glVertexAttribPointer") {
                EXPECT_LT(c.args[0], 32);
            }
        }
    }

    std::vector<uint8_t> file;
    std::unique_ptr<MP_Device_WRAP> device;
};

} // namespace particle_device_mutation_test

using namespace particle_device_mutation_test;

TEST_F(ParticleDeviceMutation, EveryBundleEffectDrawsWithinItsArrays)
{
    const char* const names[] = {"device_additive", "device_normal",   "device_two_stages", "device_alpha_op",
                                 "device_untextured", "device_discard", "device_repeat",     "device_mirror",
                                 "fight_2150ms",     "userinfo_bg",     "tap_uni"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        recording_gl::reset();
        auto e = playing(name, 300.0);
        ASSERT_TRUE(e);
        EXPECT_GT(e->render(), 0);
        EXPECT_EQ(recording_gl::named("glDrawElements").size(), 1u);
        EXPECT_GT(recording_gl::indicesRead(), 0u);
        expectEngineBlending();
        expectOnlyValidGL();
    }
}

TEST_F(ParticleDeviceMutation, AStoppedEmitterMakesNoGLCall)
{
    auto e = playing("device_additive", 300.0);
    e->setState(0);
    recording_gl::reset();
    EXPECT_EQ(e->render(), 0);
    EXPECT_TRUE(recording_gl::calls().empty());
    // Ended (outside its interval) is the same.
    auto ended = playing("device_normal", 1e6);
    recording_gl::reset();
    EXPECT_EQ(ended->render(), 0);
    EXPECT_TRUE(recording_gl::calls().empty());
}

TEST_F(ParticleDeviceMutation, AWrapModeIsSetOnlyWhenItDiffersFromTheAtlases)
{
    auto repeat = playing("device_repeat", 300.0);
    auto clamp = playing("device_normal", 300.0);
    auto countRepeat = []() {
        size_t n = 0;
        for (const auto& c : recording_gl::named("glTexParameteri"))
            n += c.args[1] == GL_TEXTURE_WRAP_S && c.args[2] == GL_REPEAT;
        return n;
    };
    repeat->render();
    EXPECT_EQ(countRepeat(), 1u);
    recording_gl::reset();
    repeat->render();
    EXPECT_EQ(countRepeat(), 0u) << "the atlas has the mode already";
    clamp->render();
    recording_gl::reset();
    repeat->render();
    EXPECT_EQ(countRepeat(), 1u);
}

TEST_F(ParticleDeviceMutation, HostileRenderArrayAnswersNeverReachPastTheDevicesMemory)
{
    auto e = playing("device_two_stages", 300.0);
    ASSERT_TRUE(e);
    const int32_t atlas = MP_Manager::instance().atlases.begin()->first;
    std::mt19937 rng(20261218);
    auto pick = [&](std::initializer_list<int64_t> values) {
        const int64_t v = *(values.begin() + rng() % values.size());
        return int32_t(std::max<int64_t>(INT_MIN, std::min<int64_t>(INT_MAX, v)));
    };
    auto anyInt = [&]() {
        return pick({0, 1, -1, 2, 3, 4, 7, 15, 16, 17, 255, 65535, 65536, 65537, 98304, 98305, INT_MAX, INT_MIN,
                     int64_t(int32_t(rng()))});
    };
    int drawn = 0;
    for (int round = 0; round < 3000; ++round) {
        hostile_kit::Script s;
        s.on = true;
        s.seed = rng();
        s.prepared = rng() % 16 != 0;
        // Mostly sound answers with one to three fields made hostile.
        const int32_t particles = 1 + int32_t(rng() % 3000);
        s.start.particles = particles;
        s.start.arrays = 2;
        s.start.vertexFlags = 1;
        s.start.textureCoordinates = 2;
        s.start.textures = 2;
        s.info[0] = MAGIC_ARRAY_INFO{0, particles * 4, 28};
        s.info[1] = MAGIC_ARRAY_INFO{1, particles * 6, 2};
        s.indexLimit = uint32_t(particles * 4);
        s.ranges.push_back(MAGIC_VERTICES{0, particles * 6, 2});
        s.states.push_back({{MAGIC_RENDER_STATE_BLENDING, 1, 0},
                            {MAGIC_RENDER_STATE_ADDRESS_U, 0, 0},
                            {MAGIC_RENDER_STATE_TEXTURE, atlas, 0},
                            {MAGIC_RENDER_STATE_ADDRESS_V, 3, 1},
                            {MAGIC_RENDER_STATE_TEXTURE, atlas, 1}});
        const int edits = 1 + int(rng() % 3);
        for (int k = 0; k < edits; ++k) {
            switch (rng() % 14) {
            case 0: s.start.arrays = anyInt(); break;
            case 1: s.start.vertexFlags = anyInt(); break;
            case 2: s.start.textureCoordinates = anyInt(); break;
            case 3: s.start.textures = anyInt(); break;
            case 4: s.info[rng() % 2].length = anyInt(); break;
            case 5: s.info[rng() % 2].bytesPerOneElement = anyInt(); break;
            case 6: s.dataAnswer[rng() % 2] = MAGIC_ERROR; break;
            case 7: s.indexLimit = uint32_t(anyInt()); break;
            case 8: {
                MAGIC_VERTICES& r = s.ranges[rng() % s.ranges.size()];
                (rng() % 2 ? r.startingIndex : r.indexesCount) = anyInt();
                break;
            }
            case 9: s.ranges.push_back(MAGIC_VERTICES{anyInt(), anyInt(), anyInt()}); break;
            case 10: s.ranges.back().material = anyInt(); break;
            case 11: {
                // A state of any kind, value and stage.
                MAGIC_RENDER_STATE st{pick({-1, 0, 1, 2, 3, 4, 5, 16, 17, INT_MAX}), anyInt(), anyInt()};
                s.states.back().push_back(st);
                break;
            }
            case 12:
                s.endlessRanges = rng() % 2;
                s.endlessStates = !s.endlessRanges;
                break;
            default:
                // Stages and wrap modes just outside their ranges.
                s.states.back().push_back(
                    MAGIC_RENDER_STATE{pick({2, 3, 4}), pick({-1, 4, 5, atlas}), pick({-1, 16, 17, 15, 0})});
                break;
            }
        }
        hostile_kit::script() = s;
        recording_gl::reset();
        // Memory sized to this round's answers, so that a read past them is
        // a read past the allocation.
        device->vertexBuffer->release();
        device->indexBuffer->release();
        e->render();
        if (!recording_gl::named("glDrawElements").empty()) {
            ++drawn;
            EXPECT_LT(recording_gl::highestIndex(), int64_t(s.info[0].length));
        }
        expectOnlyValidGL();
        if (!recording_gl::calls().empty())
            expectEngineBlending();
        // Memory grows only for answers within the bounds.
        EXPECT_LE(device->vertexBuffer->capacity, 65536 * 256);
        EXPECT_LE(device->indexBuffer->capacity, MP_Device::kMaxIndices * 2);
        if (HasFailure())
            break;
    }
    // Enough rounds stayed sound enough to draw.
    EXPECT_GT(drawn, 100);
}
