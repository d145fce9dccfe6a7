#include "support/GLContextFixture.h"
#include "support/TestSupport.h"

#include "app/Dispatcher.h"
#include "app/LogRecord.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_PIXEL_SHADER_WRAP.h"
#include "media/MP_TECHNIQUE_WRAP.h"
#include "media/MP_VERTEX_SHADER_WRAP.h"
#include "platform/MagicParticles.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace particle_shaders_test {

// A material description with its own stages.
struct Description {
    std::vector<MAGIC_TEXTURE_STATES> stages;
    MAGIC_MATERIAL material;

    Description(std::vector<std::vector<int32_t>> values, int32_t fragmentFlags, int32_t vertexFlags,
                int32_t coordinates)
    {
        for (const auto& v : values) {
            MAGIC_TEXTURE_STATES s;
            std::copy(v.begin(), v.end(), s.values);
            stages.push_back(s);
        }
        material.textures = int32_t(stages.size());
        material.states = stages.empty() ? nullptr : stages.data();
        material.flags = fragmentFlags;
        material.flagsVertex = vertexFlags;
        material.textureCoordinates = coordinates;
    }
    Description(const Description& o) : Description({}, o.material.flags, o.material.flagsVertex, 0)
    {
        stages = o.stages;
        material = o.material;
        material.states = stages.empty() ? nullptr : stages.data();
    }
};

std::string shaderFile(const std::string& name)
{
    return testsupport::readFile(testsupport::sourceDir() + "/tests/media/particle_shaders/" + name);
}

// The in-game log records of category 10 posted since the last call.
struct FaultRecords : EventListener {
    FaultRecords() { Model::instance()->addListener(Evt::LogRecord, this); }
    std::vector<std::string> take()
    {
        Vesku::Thread::Dispatcher::instance().runPending();
        Model::instance()->dispatchQueuedEvents();
        return std::move(titles);
    }
    void onEvent(Evt, EventDispatcher*, const EventParams& params) override
    {
        const auto* record = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(params, "record");
        if (record && *record && (*record)->category == 10)
            titles.push_back(*(*record)->title);
    }
    std::vector<std::string> titles;
};

class ParticleShaders : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        device = std::make_unique<MP_Device_WRAP>(kWidth, kHeight);
        device->create();
    }
    void TearDown() override
    {
        device.reset();
        GLContextFixture::TearDown();
    }
    std::unique_ptr<MP_Device_WRAP> device;
};

} // namespace particle_shaders_test

using namespace particle_shaders_test;

TEST_F(ParticleShaders, GeneratedSourcesAreExactlyTheKeptFiles)
{
    struct Case {
        const char* file;
        Description d;
    };
    const Case cases[] = {
        // Picture times vertex colour, transparent fragments discarded.
        {"textured_discard", Description({{0, 0, 3, 2, 1, 3, 2, 1}}, 1, 1, 1)},
        // The second stage doubles the running colour times its picture.
        {"two_stages", Description({{0, 0, 3, 2, 1, 3, 2, 1}, {1, 0, 4, 0, 2, 3, 0, 2}}, 0, 1, 2)},
        // Alpha taken apart from the colour.
        {"alpha_apart", Description({{0, 0, 3, 2, 1, 0, 1, 1}}, 0, 1, 1)},
        {"untextured", Description({}, 0, 1, 0)},
        // Operation 7 is the product times 4; the alpha is a sum.
        {"times_four", Description({{0, 0, 7, 2, 1, 1, 2, 1}}, 1, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string vs = MP_VERTEX_SHADER_WRAP::buildSource(c.d.material);
        const std::string fs = MP_PIXEL_SHADER_WRAP::buildSource(c.d.material);
        EXPECT_EQ(vs, shaderFile(std::string(c.file) + ".vs"));
        EXPECT_EQ(fs, shaderFile(std::string(c.file) + ".fs"));
        // Every line ends in CR LF: no bare line feed.
        for (const std::string* s : {&vs, &fs})
            for (size_t at = s->find('\n'); at != std::string::npos; at = s->find('\n', at + 1))
                ASSERT_TRUE(at > 0 && (*s)[at - 1] == '\r');
        // And each compiles and links on this GL.
        device->newMaterial(c.d.material);
        const MP_TECHNIQUE_WRAP* t = device->techniques.at(device->material(device->materialCount() - 1).techniqueIndex);
        ASSERT_TRUE(t);
        GLint linked = 0;
        glGetProgramiv(t->program, GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE);
    }
}

TEST_F(ParticleShaders, MaterialsShareShadersByTheSamenessRules)
{
    const Description base({{0, 0, 3, 2, 1, 3, 2, 1}}, 1, 1, 1);
    struct Case {
        const char* what;
        Description d;
        bool sameVertex, samePixel;
    };
    const Case cases[] = {
        {"the same", base, true, true},
        {"first two stage values differ", Description({{5, 9, 3, 2, 1, 3, 2, 1}}, 1, 1, 1), true, true},
        {"other fragment flag bits", Description({{0, 0, 3, 2, 1, 3, 2, 1}}, 3, 1, 1), true, true},
        {"other vertex flag bits", Description({{0, 0, 3, 2, 1, 3, 2, 1}}, 1, 5, 1), false, true},
        {"no discard", Description({{0, 0, 3, 2, 1, 3, 2, 1}}, 0, 1, 1), true, false},
        {"an argument differs", Description({{0, 0, 3, 2, 1, 3, 2, 0}}, 1, 1, 1), true, false},
        {"an operation differs", Description({{0, 0, 4, 2, 1, 3, 2, 1}}, 1, 1, 1), true, false},
        {"two stages", Description({{0, 0, 3, 2, 1, 3, 2, 1}, {0, 0, 3, 2, 1, 3, 2, 1}}, 1, 1, 1), true, false},
        {"two coordinate pairs", Description({{0, 0, 3, 2, 1, 3, 2, 1}}, 1, 1, 2), false, true},
        {"no vertex colour", Description({{0, 0, 3, 2, 1, 3, 2, 1}}, 1, 0, 1), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MP_Device_WRAP fresh(kWidth, kHeight);
        fresh.create();
        fresh.newMaterial(base.material);
        fresh.newMaterial(c.d.material);
        EXPECT_EQ(fresh.vertexShaders.size(), c.sameVertex ? 1u : 2u);
        EXPECT_EQ(fresh.pixelShaders.size(), c.samePixel ? 1u : 2u);
        const bool sameProgram = c.sameVertex && c.samePixel;
        EXPECT_EQ(fresh.techniques.size(), sameProgram ? 1u : 2u);
        EXPECT_EQ(fresh.material(0).techniqueIndex == fresh.material(1).techniqueIndex, sameProgram);
    }
}

TEST_F(ParticleShaders, AttributesAreBoundAndSamplersLookedUpOnlyForTexturedMaterials)
{
    struct Case {
        const char* what;
        Description d;
        std::vector<std::pair<const char*, GLint>> attributes;
        int32_t samplers;
    };
    const Case cases[] = {
        {"colour and one pair", Description({{0, 0, 3, 2, 1, 3, 2, 1}}, 0, 1, 1),
         {{"position", 0}, {"color", 1}, {"inputTextureCoordinate0", 2}}, 1},
        {"two pairs", Description({{0, 0, 3, 2, 1, 3, 2, 1}, {0, 0, 3, 0, 2, 3, 0, 2}}, 0, 1, 2),
         {{"position", 0}, {"color", 1}, {"inputTextureCoordinate0", 2}, {"inputTextureCoordinate1", 3}}, 2},
        {"colour only", Description({}, 0, 1, 0), {{"position", 0}, {"color", 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device->newMaterial(c.d.material);
        const MP_TECHNIQUE_WRAP* t = device->techniques.at(device->material(device->materialCount() - 1).techniqueIndex);
        ASSERT_TRUE(t && t->program);
        for (const auto& a : c.attributes)
            EXPECT_EQ(glGetAttribLocation(t->program, a.first), a.second) << a.first;
        EXPECT_GE(t->mvpLocation, 0);
        EXPECT_EQ(t->samplerCount, c.samplers);
        EXPECT_EQ(t->samplerLocations != nullptr, c.samplers > 0);
        for (int32_t i = 0; i < c.samplers; ++i)
            EXPECT_GE(t->samplerLocations[size_t(i)], 0);
    }
}

TEST_F(ParticleShaders, ScalingOperationsDoubleOrQuadrupleThePartTheyScale)
{
    struct Case {
        std::vector<int32_t> stage;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {{0, 0, 4, 2, 1, 4, 2, 1}, {"color = arg1 * arg2;", "color = color + color;"}},
        {{0, 0, 5, 2, 1, 5, 2, 1}, {"color = arg1 * arg2;", "color = color * 4.0;"}},
        {{0, 0, 7, 2, 1, 7, 2, 1}, {"color = arg1 * arg2;", "color = color * 4.0;"}},
        {{0, 0, 4, 2, 1, 3, 2, 1},
         {"color.xyz = arg1.xyz * arg2.xyz;", "color.xyz = color.xyz + color.xyz;", "color.w = arg1.w * arg2.w;"}},
        {{0, 0, 3, 2, 1, 9, 2, 1},
         {"color.xyz = arg1.xyz * arg2.xyz;", "color.w = arg1.w * arg2.w;", "color.w = color.w * 4.0;"}},
    };
    for (const Case& c : cases) {
        const Description d({c.stage}, 0, 1, 1);
        const std::string fs = MP_PIXEL_SHADER_WRAP::buildSource(d.material);
        std::string expected;
        for (const char* line : c.lines)
            expected += std::string(line) + "\r\n";
        EXPECT_NE(fs.find(expected + "gl_FragColor = color;\r\n"), std::string::npos) << fs;
    }
}

TEST_F(ParticleShaders, AShaderThatDoesNotCompileIsLoggedOnceAndStays)
{
    FaultRecords records;
    records.take();
    // No texture and no vertex colour: the fragment shader reads a colour
    // nobody declared.
    const Description broken({}, 0, 0, 0);
    device->newMaterial(broken.material);
    device->newMaterial(broken.material);
    const std::vector<std::string> titles = records.take();
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], "Particle fragment shader does not compile");
    EXPECT_EQ(titles[1], "Particle program does not link");
    // The elements stay, shared by both materials; the program draws nothing.
    EXPECT_EQ(device->pixelShaders.size(), 1u);
    EXPECT_EQ(device->techniques.size(), 1u);
    EXPECT_NE(device->pixelShaders[0].shader, 0u);
    EXPECT_EQ(device->material(0).techniqueIndex, device->material(1).techniqueIndex);
    EXPECT_FALSE(device->techniques[0].linked);
    EXPECT_FALSE(device->setMaterial(0));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
