#include "support/GLContextFixture.h"
#include "support/TestSupport.h"

#include "core/Model.h"
#include "data/loaders/GuiParticlesPreloader.h"
#include "engine/CCData.h"
#include "engine/GLState.h"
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

namespace particles_draw_test {

std::shared_ptr<cocos2d::CCData> bundleData(const std::string& name)
{
    const std::string s = testsupport::readFile(testsupport::binaryDir() + "/" + name);
    return cocos2d::CCData::copyOf(s.data(), s.size());
}

// The bundle's effects loaded through the preload step on a real GL context,
// drawn in points with the origin bottom left.
class ParticlesDraw : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        Model::instance()->dispatchQueuedEvents();
        MP_Manager::instance().destroyAll();
        platform::magicReset();
        device = std::make_unique<MP_Device_WRAP>(kWidth, kHeight);
        device->create();
        MP_Manager::instance().initialize();
        bool filter[17] = {};
        filter[0] = filter[2] = filter[3] = filter[4] = true;
        Magic_SetRenderStateFilter(filter, true);
        GuiParticlesPreloader step;
        step.onFileLoaded("static/data/particles/tvn_fx.png",
                          LoadItemInterface::Content(bundleData("static/data/particles/tvn_fx.png")), boost::none);
        step.onFileLoaded("static/data/particles/tvn_fx.ptc",
                          LoadItemInterface::Content(bundleData("static/data/particles/tvn_fx.ptc")), boost::none);
        step.finishLoad();
        cocos2d::matrixMode(cocos2d::kGLProjection);
        cocos2d::loadIdentity();
        cocos2d::multMatrix(cocos2d::Mat4::orthographic(0, kWidth, 0, kHeight, -1, 1));
        cocos2d::matrixMode(cocos2d::kGLModelView);
        cocos2d::loadIdentity();
        clear();
    }
    void TearDown() override
    {
        Model::instance()->dispatchQueuedEvents();
        MP_Manager::instance().destroyAll();
        device.reset();
        platform::magicReset();
        GLContextFixture::TearDown();
    }

    std::unique_ptr<MP_Device_WRAP> device;
};

} // namespace particles_draw_test

using namespace particles_draw_test;

TEST_F(ParticlesDraw, APlayingEffectDrawsAroundItsNodeAndLeavesTheEngineBlending)
{
    auto node = MagicEmitter::create("userinfo_bg");
    ASSERT_TRUE(node->emitter());
    node->setPosition(cocos2d::CCPoint(32.0f, 48.0f));

    // Stopped: nothing drawn, no GL call.
    const uint64_t calls = cocos2d::GLState::instance().drawCalls;
    node->visit();
    EXPECT_EQ(cocos2d::GLState::instance().drawCalls, calls);
    EXPECT_EQ(readPixel(32, 48), (testsupport::Rgba{0, 0, 0, 255}));

    node->play(false);
    node->update(0.5f);
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    node->visit();
    EXPECT_GT(cocos2d::GLState::instance().drawCalls, calls);
    const testsupport::Rgba centre = readPixel(32, 48);
    EXPECT_GT(int(centre.r) + centre.g + centre.b, 60) << centre;
    // Where the glows are faint the effect's blue tint shows.
    const testsupport::Rgba edge = readPixel(62, 48);
    EXPECT_GT(edge.b, edge.r + 20) << edge;
    // Far from the node nothing was drawn.
    EXPECT_EQ(readPixel(120, 90), (testsupport::Rgba{0, 0, 0, 255}));
    EXPECT_EQ(cocos2d::GLState::instance().blendSource, cocos2d::kGLSrcAlpha);
    EXPECT_EQ(cocos2d::GLState::instance().blendDestination, cocos2d::kGLOneMinusSrcAlpha);
    GLint after = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &after);
    EXPECT_EQ(after, program);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // Ended: nothing more is drawn.
    node->update(5.0f);
    EXPECT_EQ(node->getEffectState(), 0);
    clear();
    node->visit();
    EXPECT_EQ(readPixel(32, 48), (testsupport::Rgba{0, 0, 0, 255}));
}
