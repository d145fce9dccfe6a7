#include "engine/CCFileUtils.h"
#include "engine/CCShader.h"
#include "engine/GLState.h"
#include "support/GLContextFixture.h"

#include <GL/gl.h>

#include <cmath>

namespace {

using cocos2d::GLState;
using cocos2d::Mat4;
using testsupport::Rgba;

const Rgba kClearBlack{0, 0, 0, 255};
const Rgba kRed{255, 0, 0, 255};

class GLStateTest : public testsupport::GLContextFixture {
protected:
    // Scene pixels map to framebuffer pixels, as after the director's set-up.
    void pixelProjection()
    {
        cocos2d::matrixMode(cocos2d::kGLProjection);
        cocos2d::loadIdentity();
        cocos2d::multMatrix(Mat4::orthographic(0, kWidth, 0, kHeight, 0, 1));
        cocos2d::matrixMode(cocos2d::kGLModelView);
        cocos2d::loadIdentity();
    }
};

TEST_F(GLStateTest, MatrixStacksNeverEmptyAndRestoreOnPop)
{
    auto& st = GLState::instance();
    cocos2d::popMatrix();
    ASSERT_EQ(st.modelViewStack.size(), 1u);
    EXPECT_EQ(st.modelView(), Mat4::identity());

    cocos2d::multMatrix(Mat4::translation(3, 4, 0));
    const Mat4 before = st.modelView();
    cocos2d::pushMatrix();
    cocos2d::multMatrix(Mat4::scaling(2, 2, 1));
    cocos2d::loadIdentity();
    cocos2d::multMatrix(Mat4::translation(9, 9, 9));
    cocos2d::popMatrix();
    EXPECT_EQ(st.modelView(), before);

    // Any mode other than the projection selects the model-view stack.
    cocos2d::matrixMode(0x1234);
    EXPECT_EQ(st.matrixMode, cocos2d::kGLModelView);
    cocos2d::matrixMode(cocos2d::kGLProjection);
    cocos2d::pushMatrix();
    EXPECT_EQ(st.projectionStack.size(), 2u);
    EXPECT_EQ(st.modelViewStack.size(), 1u);
    cocos2d::popMatrix();

    // top := top × M, so M applies to a point first.
    const Mat4 m = Mat4::translation(10, 0, 0) * Mat4::scaling(2, 2, 1);
    EXPECT_FLOAT_EQ(m.m[0] * 1 + m.m[12], 12.0f); // x = 1 scaled, then moved
}

TEST_F(GLStateTest, EveryBundledProgramBuilds)
{
    for (const char* name : {"texture", "texturecolor", "fill", "fillcolor", "outline_mask", "areamorok",
                             "areaflashlight", "blackandwhite", "ghostoutline"}) {
        auto s = cocos2d::CCShader::create(name);
        ASSERT_TRUE(s) << name;
        EXPECT_NE(s->getProgram(), 0u);
        EXPECT_EQ(GLState::instance().shaders.at(name), s);
        EXPECT_NE(s->getAttribLocation("vPosition"), -1) << name;
    }
    auto tc = cocos2d::CCShader::use("texturecolor");
    EXPECT_NE(tc->getAttribLocation("vColor"), -1);
    EXPECT_NE(tc->getAttribLocation("vTexCoord"), -1);
    EXPECT_NE(cocos2d::CCShader::use("fill")->getUniformLocation("Color"), -1);
    EXPECT_NE(cocos2d::CCShader::use("ghostoutline")->getUniformLocation("outlineWidth"), -1);
    EXPECT_NE(cocos2d::CCShader::use("areaflashlight")->getUniformLocation("redColor"), -1);
    EXPECT_NE(cocos2d::CCShader::use("areamorok")->getUniformLocation("fPower"), -1);
    glUseProgram(0);
}

TEST_F(GLStateTest, MissingProgramReportsAndIsNotCached)
{
    testing::internal::CaptureStdout();
    auto s = cocos2d::CCShader::create("no_such_program");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(s);
    EXPECT_EQ(out, "Shader create program 'no_such_program' failed\n");
    EXPECT_EQ(GLState::instance().shaders.count("no_such_program"), 0u);
    // use() tries again each time and changes no GL state.
    glUseProgram(0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(cocos2d::CCShader::use("no_such_program"));
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
    GLint current = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, 0);
}

TEST_F(GLStateTest, LocationCachesKeepFoundUniformsAndEveryAttribute)
{
    auto s = cocos2d::CCShader::create("fill");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getUniformLocation("missingUniform"), -1);
    EXPECT_EQ(s->cachedUniforms().count("missingUniform"), 0u); // asked again next time
    EXPECT_NE(s->getUniformLocation("Color"), -1);
    EXPECT_EQ(s->cachedUniforms().count("Color"), 1u);
    EXPECT_EQ(s->getAttribLocation("missingAttribute"), -1);
    EXPECT_EQ(s->cachedAttributes().count("missingAttribute"), 1u); // asked once
}

TEST_F(GLStateTest, ResetEmptiesTheProgramCache)
{
    auto held = cocos2d::CCShader::create("fill");
    cocos2d::CCShader::create("texture");
    cocos2d::bindTexture2D(5);
    cocos2d::resetGLState();
    EXPECT_TRUE(GLState::instance().shaders.empty());
    EXPECT_EQ(GLState::instance().boundTexture, -1);
    // A holder keeps its program alive.
    EXPECT_EQ(glIsProgram(held->getProgram()), GL_TRUE);
}

TEST_F(GLStateTest, BindTextureZeroAlwaysReachesGL)
{
    GLuint tex = 0;
    glGenTextures(1, &tex);
    cocos2d::bindTexture2D(0);
    // Bound behind the cache's back: only a call that reaches GL undoes it.
    glBindTexture(GL_TEXTURE_2D, tex);
    cocos2d::bindTexture2D(0);
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);

    cocos2d::bindTexture2D(int32_t(tex));
    glBindTexture(GL_TEXTURE_2D, 0);
    cocos2d::bindTexture2D(int32_t(tex)); // cached: GL is not told
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    glDeleteTextures(1, &tex);
}

TEST_F(GLStateTest, SolidRectFillsUpToOnePixelShortOfTheFarEdges)
{
    pixelProjection();
    cocos2d::setDrawColor(1, 0, 0, 1);
    cocos2d::drawSolidRect(10, 20, 30, 10);
    EXPECT_EQ(readPixel(12, 22), kRed);
    EXPECT_EQ(readPixel(37, 27), kRed);
    EXPECT_EQ(readPixel(39, 29), kClearBlack); // the far edges are at x+w-1, y+h-1
    EXPECT_EQ(readPixel(8, 22), kClearBlack);
    GLint program = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(program, 0);

    clear();
    cocos2d::drawSolidRect(50, 50, 1, 1); // all four corners at one point
    EXPECT_EQ(readPixel(50, 50), kClearBlack);
}

TEST_F(GLStateTest, SolidSectorIsAFanAboutItsCentre)
{
    pixelProjection();
    cocos2d::setDrawColor(1, 0, 0, 1);
    const float pi = 3.14159265f;
    // The upper half disc of radius 30 around (64, 40).
    cocos2d::drawSolidSector(64, 40, 30, 0, pi, 16);
    EXPECT_EQ(readPixel(64, 60), kRed);
    EXPECT_EQ(readPixel(40, 45), kRed);
    EXPECT_EQ(readPixel(64, 25), kClearBlack);
    EXPECT_EQ(readPixel(64, 75), kClearBlack);
    // The matrix stack is where it was.
    EXPECT_EQ(GLState::instance().modelViewStack.size(), 1u);

    // Two segments: the fan (0,0), (1,0), (0,1), (-1,0): a triangle pair.
    clear();
    cocos2d::drawSolidSector(64, 40, 30, 0, pi, 2);
    EXPECT_EQ(readPixel(64, 55), kRed);
    EXPECT_EQ(readPixel(40, 62), kClearBlack); // inside the circle, outside the triangles
    EXPECT_EQ(GLState::instance().drawCalls > 0, true);
}

TEST_F(GLStateTest, WithoutProgramNothingIsDrawn)
{
    pixelProjection();
    cocos2d::setDrawColor(1, 0, 0, 1);
    // Take the bundle away: the fill program cannot be built.
    cocos2d::setResourceRoot("/nonexistent-bundle");
    testing::internal::CaptureStdout();
    cocos2d::drawSolidRect(0, 0, kWidth, kHeight);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(readPixel(10, 10), kClearBlack);
}

} // namespace
