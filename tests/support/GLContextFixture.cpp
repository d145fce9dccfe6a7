#include "support/GLContextFixture.h"

#include "engine/CCFileUtils.h"
#include "engine/GLState.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <GL/gl.h>

#include <ostream>

namespace testsupport {

namespace glfixture_detail {

struct Context {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
};

Context& context()
{
    static Context ctx = [] {
        Context c;
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return c;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        c.window = SDL_CreateWindow("gl-test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                    GLContextFixture::kWidth, GLContextFixture::kHeight,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (c.window)
            c.gl = SDL_GL_CreateContext(c.window);
        return c;
    }();
    return ctx;
}

} // namespace glfixture_detail

void GLContextFixture::SetUp()
{
    auto& ctx = glfixture_detail::context();
    ASSERT_NE(ctx.gl, nullptr) << "no GL context: " << SDL_GetError();
    SDL_GL_MakeCurrent(ctx.window, ctx.gl);
    cocos2d::setResourceRoot(binaryDir());

    auto& st = cocos2d::GLState::instance();
    cocos2d::resetGLState();
    st.modelViewStack.assign(1, cocos2d::Mat4::identity());
    st.projectionStack.assign(1, cocos2d::Mat4::identity());
    st.matrixMode = cocos2d::kGLModelView;
    st.blendSource = st.blendDestination = -1;
    cocos2d::setDrawColor(0, 0, 0, 0);
    glViewport(0, 0, kWidth, kHeight);
    glDisable(GL_BLEND);
    clear();
}

void GLContextFixture::TearDown()
{
    cocos2d::resetGLState();
}

void GLContextFixture::clear()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Rgba GLContextFixture::readPixel(int x, int y)
{
    uint8_t p[4] = {0, 0, 0, 0};
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return Rgba{p[0], p[1], p[2], p[3]};
}

std::ostream& operator<<(std::ostream& os, const Rgba& c)
{
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

} // namespace testsupport
