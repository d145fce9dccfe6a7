#include "engine/GLState.h"

#include "engine/CCShader.h"
#include "engine/FrameDigest.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>

namespace cocos2d {

GLState& GLState::instance()
{
    static GLState* state = new GLState;
    return *state;
}

namespace glstate_detail {
bool contextDestroyed = false;
} // namespace glstate_detail

bool hasGLContext() { return !glstate_detail::contextDestroyed; }

void setGLContextDestroyed()
{
    glstate_detail::contextDestroyed = true;
    GLState::instance().shaders.clear();
    GLState::instance().boundTexture = -1;
}

void matrixMode(int32_t mode)
{
    GLState::instance().matrixMode = mode == kGLProjection ? kGLProjection : kGLModelView;
}

void pushMatrix()
{
    auto& s = GLState::instance().currentStack();
    s.push_back(s.back());
}

void popMatrix()
{
    auto& s = GLState::instance().currentStack();
    if (s.size() > 1)
        s.pop_back();
}

void loadIdentity()
{
    GLState::instance().currentStack().back() = Mat4::identity();
}

void multMatrix(const Mat4& m)
{
    auto& top = GLState::instance().currentStack().back();
    top = top * m;
}

void bindTexture2D(int32_t texture)
{
    auto& st = GLState::instance();
    if (texture == 0 || texture != st.boundTexture) {
        st.boundTexture = texture;
        glBindTexture(GL_TEXTURE_2D, GLuint(texture));
    }
}

void setBlendFunction(int32_t source, int32_t destination)
{
    auto& st = GLState::instance();
    if (source == st.blendSource && destination == st.blendDestination)
        return;
    forceBlendFunction(source, destination);
}

void forceBlendFunction(int32_t source, int32_t destination)
{
    auto& st = GLState::instance();
    st.blendSource = source;
    st.blendDestination = destination;
    glBlendFunc(GLenum(source), GLenum(destination));
}

void setDrawColor(float r, float g, float b, float a)
{
    float* c = GLState::instance().drawColor;
    c[0] = r;
    c[1] = g;
    c[2] = b;
    c[3] = a;
}

void resetGLState()
{
    auto& st = GLState::instance();
    st.boundTexture = -1;
    glUseProgram(0);
    st.shaders.clear();
}

namespace glstate_detail {

void drawPositions(const float* vertices, GLsizei count, GLenum primitive)
{
    auto shader = useFillShader(false);
    if (!shader)
        return;
    const int32_t loc = shader->getAttribLocation("vPosition");
    if (loc >= 0) {
        glEnableVertexAttribArray(GLuint(loc));
        glVertexAttribPointer(GLuint(loc), 2, GL_FLOAT, GL_FALSE, 0, vertices);
        framedigest::addDrawState();
        framedigest::add(shader.get());
        framedigest::add(primitive);
        if (framedigest::mode() != framedigest::Mode::Off && count > 0)
            framedigest::addBytes(vertices, sizeof(float) * 2 * size_t(count));
        if (!framedigest::drawsLeftOut()) {
            glDrawArrays(primitive, 0, count);
            ++GLState::instance().drawCalls;
        }
        glDisableVertexAttribArray(GLuint(loc));
    }
    glUseProgram(0);
}

} // namespace glstate_detail

void drawSolidRect(float x, float y, float width, float height)
{
    // The far edges sit one pixel in, at x + width - 1 and y + height - 1.
    const float v[8] = {
        x, y,
        x, y + height - 1.0f,
        x + width - 1.0f, y,
        x + width - 1.0f, y + height - 1.0f,
    };
    glstate_detail::drawPositions(v, 4, GL_TRIANGLE_STRIP);
}

void drawSolidSector(float centerX, float centerY, float radius, float startAngle, float endAngle, int32_t segments)
{
    // Callers pass at least one segment; fewer would divide by zero, and a
    // huge count would only allocate without drawing anything finer.
    if (segments < 1)
        return;
    if (segments > 65536)
        segments = 65536;
    std::vector<float> v;
    v.reserve(size_t(segments + 2) * 2);
    v.push_back(0.0f);
    v.push_back(0.0f);
    const float step = (endAngle - startAngle) / float(segments);
    for (int32_t i = 0; i <= segments; ++i) {
        const float a = startAngle + float(i) * step;
        v.push_back(std::cos(a));
        v.push_back(std::sin(a));
    }
    pushMatrix();
    multMatrix(Mat4::translation(centerX, centerY, 0.0f));
    multMatrix(Mat4::scaling(radius, radius, 1.0f));
    glstate_detail::drawPositions(v.data(), GLsizei(segments + 2), GL_TRIANGLE_FAN);
    popMatrix();
}

} // namespace cocos2d
