#include "ParticlesFixture.h"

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

using ParticlesDraw = particles_fixture::ParticlesGL;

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
