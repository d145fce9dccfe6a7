#include "ParticlesFixture.h"

#include "engine/GLState.h"
#include "media/MP_Atlas_WRAP.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_Emitter_Wrap.h"
#include "media/MP_Manager.h"
#include "media/MagicEmitter.h"
#include "platform/MagicParticles.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace particle_device_test {

class ParticleDevice : public particles_fixture::ParticlesGL {
protected:
    // A playing node of the effect at (x, y), advanced by seconds.
    MagicEmitterPtr playing(const char* name, float x, float y, float seconds = 0.6f, bool loop = true)
    {
        auto node = MagicEmitter::create(name);
        EXPECT_TRUE(node->emitter()) << name;
        node->setPosition(cocos2d::CCPoint(x, y));
        node->play(loop);
        node->update(seconds);
        return node;
    }

    // The only atlas of the bundle.
    MP_Atlas_WRAP& atlas()
    {
        auto& atlases = MP_Manager::instance().atlases;
        EXPECT_EQ(atlases.size(), 1u);
        return *atlases.begin()->second;
    }

    // The wrap parameters of the atlas's GL texture; unit 0 keeps texture 0.
    std::pair<GLint, GLint> glWrap()
    {
        GLint s = 0, t = 0;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas().glName());
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &s);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &t);
        glBindTexture(GL_TEXTURE_2D, 0);
        cocos2d::GLState::instance().boundTexture = 0;
        return {s, t};
    }

    struct BlendState {
        GLboolean enabled;
        GLint source, destination;
        bool operator==(const BlendState& o) const
        {
            return enabled == o.enabled && source == o.source && destination == o.destination;
        }
    };
    static BlendState glBlend()
    {
        BlendState b;
        b.enabled = glIsEnabled(GL_BLEND);
        glGetIntegerv(GL_BLEND_SRC_RGB, &b.source);
        glGetIntegerv(GL_BLEND_DST_RGB, &b.destination);
        return b;
    }
};

} // namespace particle_device_test

using namespace particle_device_test;

TEST_F(ParticleDevice, AfterDrawingTheBlendStateIsTheEnginesWhateverTheEffectUsed)
{
    // Adding, normal, blending off, two stages, no texture.
    const char* const effects[] = {"device_additive", "device_normal", "device_discard", "device_two_stages",
                                   "device_untextured", "device_alpha_op"};
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        // A state the engine might be in before: blending off, other factors,
        // another unit active, no program.
        glDisable(GL_BLEND);
        cocos2d::setBlendFunction(cocos2d::kGLOne, cocos2d::kGLOne);
        glActiveTexture(GL_TEXTURE2);
        glUseProgram(0);
        const uint64_t calls = cocos2d::GLState::instance().drawCalls;
        auto node = playing(name, 64, 48);
        node->visit();
        EXPECT_GT(cocos2d::GLState::instance().drawCalls, calls);
        EXPECT_EQ(glBlend(), (BlendState{GL_TRUE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
        EXPECT_EQ(cocos2d::GLState::instance().blendSource, cocos2d::kGLSrcAlpha);
        EXPECT_EQ(cocos2d::GLState::instance().blendDestination, cocos2d::kGLOneMinusSrcAlpha);
        GLint unit = 0, program = -1;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        EXPECT_EQ(unit, GL_TEXTURE2);
        EXPECT_EQ(program, 0);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        glActiveTexture(GL_TEXTURE0);
    }
}

TEST_F(ParticleDevice, AnAddingEffectThenANormalOneInOneFrame)
{
    // On white, the normal effect's blue tint darkens the red channel; drawn
    // with the adding factors it would leave white as it was.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    auto adding = playing("device_additive", 30, 48);
    auto normal = playing("device_normal", 98, 48);
    adding->visit();
    normal->visit();
    const testsupport::Rgba left = readPixel(30, 48);
    const testsupport::Rgba right = readPixel(98, 48);
    EXPECT_EQ(left.r, 255) << left;
    EXPECT_LT(right.r, 200) << right;
    EXPECT_EQ(right.b, 255) << right;
}

TEST_F(ParticleDevice, AWrapModeBeforeItsTextureStateIsAppliedWithTheTexture)
{
    MP_Atlas_WRAP& a = atlas();
    const int32_t index = MP_Manager::instance().atlases.begin()->first;
    struct Step {
        MAGIC_RENDER_STATE state;
        int32_t entryU, entryV, atlasS, atlasT;
        GLint glS, glT;
    };
    // The atlas's texture comes from the engine's texture cache, which
    // outlives the kit: an earlier test may have left other wrap modes on it.
    // The steps start from clamped modes.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, a.glName());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    cocos2d::GLState::instance().boundTexture = 0;
    // The table starts empty for every emitter; wrap modes wait for a texture.
    device->beginEmitter();
    const Step steps[] = {
        {{MAGIC_RENDER_STATE_ADDRESS_U, 1, 0}, 1, -1, -1, -1, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
        {{MAGIC_RENDER_STATE_ADDRESS_V, 0, 0}, 1, 0, -1, -1, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
        {{MAGIC_RENDER_STATE_TEXTURE, index, 0}, 1, 0, 1, 0, GL_MIRRORED_REPEAT, GL_REPEAT},
        // With a texture, a new mode is set at once.
        {{MAGIC_RENDER_STATE_ADDRESS_V, 3, 0}, 1, 3, 1, 3, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE},
        // Modes outside 0..3, stages outside 0..15 and atlases that do not
        // exist change nothing.
        {{MAGIC_RENDER_STATE_ADDRESS_U, 4, 0}, 1, 3, 1, 3, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE},
        {{MAGIC_RENDER_STATE_ADDRESS_U, -1, 0}, 1, 3, 1, 3, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE},
        {{MAGIC_RENDER_STATE_ADDRESS_U, 0, 16}, 1, 3, 1, 3, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE},
        {{MAGIC_RENDER_STATE_TEXTURE, index + 7, 0}, 1, 3, 1, 3, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "kind " << s.state.state << " value " << s.state.value);
        device->setRenderState(s.state);
        EXPECT_EQ(device->stage(0).wrapU, s.entryU);
        EXPECT_EQ(device->stage(0).wrapV, s.entryV);
        EXPECT_EQ(device->stage(0).atlas, s.atlasS >= 0 ? index : -1);
        EXPECT_EQ(a.wrapS, s.atlasS);
        EXPECT_EQ(a.wrapT, s.atlasT);
        EXPECT_EQ(glWrap(), std::make_pair(s.glS, s.glT));
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ParticleDevice, TwoEmittersOnOneAtlasEachGetTheirOwnWrapMode)
{
    // Both pictures lie in the one prepared atlas; no unit holds it before.
    for (GLenum unit : {GL_TEXTURE1, GL_TEXTURE0}) {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    cocos2d::GLState::instance().boundTexture = 0;
    auto repeat = playing("device_repeat", 40, 48);
    auto mirror = playing("device_mirror", 88, 48);
    auto clamp = playing("device_normal", 64, 48);
    struct Step {
        MagicEmitter* node;
        int32_t mode;
        GLint gl;
    };
    const Step steps[] = {{repeat.get(), 0, GL_REPEAT},
                          {mirror.get(), 1, GL_MIRRORED_REPEAT},
                          {repeat.get(), 0, GL_REPEAT},
                          {repeat.get(), 0, GL_REPEAT},
                          {clamp.get(), 2, GL_CLAMP_TO_EDGE}};
    for (const Step& s : steps) {
        s.node->visit();
        EXPECT_EQ(atlas().wrapS, s.mode);
        EXPECT_EQ(atlas().wrapT, s.mode);
        EXPECT_EQ(glWrap(), std::make_pair(s.gl, s.gl));
    }
    // The two-stage effect: stage 1 (clamp) uses the same atlas after stage 0
    // (repeat, mirrored); the texture ends with the later stage's modes.
    playing("device_two_stages", 64, 48)->visit();
    EXPECT_EQ(atlas().wrapS, 2);
    EXPECT_EQ(atlas().wrapT, 3);

    // The atlas bound before drawing: its modes are put back afterwards, and
    // the atlas no longer claims the emitter's, so the next emitter sets its
    // own again.
    glWrap();
    cocos2d::bindTexture2D(int32_t(atlas().glName()));
    repeat->visit();
    EXPECT_EQ(atlas().wrapS, -1);
    EXPECT_EQ(glWrap(), std::make_pair(GLint(GL_CLAMP_TO_EDGE), GLint(GL_CLAMP_TO_EDGE)));
    repeat->visit();
    EXPECT_EQ(atlas().wrapS, 0);
    EXPECT_EQ(glWrap(), std::make_pair(GLint(GL_REPEAT), GLint(GL_REPEAT)));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ParticleDevice, BuffersGrowToTheLargestEmitterAndAreReused)
{
    ASSERT_TRUE(device->vertexBuffer && device->indexBuffer);
    EXPECT_EQ(device->vertexBuffer->capacity, 0);
    auto small = playing("device_additive", 64, 48, 0.1f);  // 40 a second
    auto large = playing("device_additive", 64, 48, 1.2f);
    small->visit();
    const int32_t smallVertices = device->vertexBuffer->used;
    const int32_t smallIndices = device->indexBuffer->used;
    EXPECT_GT(smallVertices, 0);
    EXPECT_EQ(device->vertexBuffer->capacity, smallVertices);
    EXPECT_EQ(smallIndices * 20, smallVertices * 3) << "6 indices of 2 bytes to 4 vertices of 20";

    large->visit();
    EXPECT_GT(device->vertexBuffer->used, smallVertices);
    EXPECT_EQ(device->vertexBuffer->capacity, device->vertexBuffer->used);
    EXPECT_EQ(device->indexBuffer->capacity, device->indexBuffer->used);
    const uint8_t* vertices = device->vertexBuffer->getData();
    const uint8_t* indices = device->indexBuffer->getData();
    const int32_t capacity = device->vertexBuffer->capacity;

    // A smaller one later: the same memory, which does not shrink.
    small->visit();
    EXPECT_EQ(device->vertexBuffer->used, smallVertices);
    EXPECT_EQ(device->vertexBuffer->capacity, capacity);
    EXPECT_EQ(device->vertexBuffer->getData(), vertices);
    EXPECT_EQ(device->indexBuffer->getData(), indices);
    // Another layout (no texture coordinates) fits the memory too.
    playing("device_untextured", 64, 48, 0.1f)->visit();
    EXPECT_EQ(device->vertexBuffer->getData(), vertices);
}

TEST_F(ParticleDevice, AStoppedEmitterTouchesNoGLState)
{
    auto node = MagicEmitter::create("device_additive");
    ASSERT_TRUE(node->emitter());
    node->setPosition(cocos2d::CCPoint(64, 48));
    // Ended too: played to its end.
    auto ended = playing("device_normal", 64, 48, 10.0f, false);
    ASSERT_EQ(ended->emitter()->getState(), 0);
    // A state drawing would change: blending off with other factors, unit 3
    // active, the bound texture forgotten.
    glDisable(GL_BLEND);
    cocos2d::setBlendFunction(cocos2d::kGLOne, cocos2d::kGLOne);
    glActiveTexture(GL_TEXTURE3);
    const BlendState before = glBlend();
    const int32_t bound = cocos2d::GLState::instance().boundTexture;
    const uint64_t calls = cocos2d::GLState::instance().drawCalls;
    node->visit();
    ended->visit();
    EXPECT_EQ(node->emitter()->render(), 0);
    EXPECT_EQ(cocos2d::GLState::instance().drawCalls, calls);
    EXPECT_EQ(glBlend(), before);
    EXPECT_EQ(cocos2d::GLState::instance().blendSource, cocos2d::kGLOne);
    EXPECT_EQ(cocos2d::GLState::instance().boundTexture, bound);
    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    EXPECT_EQ(unit, GL_TEXTURE3);
    EXPECT_EQ(device->vertexBuffer->capacity, 0);
    EXPECT_EQ(readPixel(64, 48), (testsupport::Rgba{0, 0, 0, 255}));
    glActiveTexture(GL_TEXTURE0);
}

TEST_F(ParticleDevice, CleanRectangleClearsItsPixelsAndRestoresTheUnpackAlignment)
{
    auto built = device->newAtlas(16, 8, "");
    ASSERT_TRUE(built->texture);
    // Fill the atlas white through a load, then clean a rectangle.
    std::vector<uint8_t> white(16 * 8 * 4, 0xFF);
    MAGIC_CHANGE_ATLAS load;
    load.type = MAGIC_CHANGE_ATLAS_LOAD;
    load.width = 16;
    load.height = 8;
    load.data = white.data();
    load.length = uint32_t(white.size());
    built->loadTexture(load);
    built->wrapS = 1;
    built->wrapT = 2;
    for (GLint alignment : {2, 4, 8}) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
        cocos2d::bindTexture2D(0);
        MAGIC_CHANGE_ATLAS clean;
        clean.type = MAGIC_CHANGE_ATLAS_CLEAN;
        clean.x = 3;
        clean.y = 2;
        clean.width = 5; // 20 bytes a row: aligned to nothing above 4
        clean.height = 3;
        built->cleanRectangle(clean);
        GLint after = 0;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &after);
        EXPECT_EQ(after, alignment);
        EXPECT_EQ(cocos2d::GLState::instance().boundTexture, 0);
        EXPECT_EQ(built->wrapS, -1);
        EXPECT_EQ(built->wrapT, -1);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    std::vector<uint8_t> pixels(16 * 8 * 4);
    glBindTexture(GL_TEXTURE_2D, built->glName());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool inside = x >= 3 && x < 8 && y >= 2 && y < 5;
            EXPECT_EQ(pixels[size_t(y * 16 + x) * 4 + 3], inside ? 0 : 255) << x << "," << y;
        }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
