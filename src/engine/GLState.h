#pragma once

#include "engine/Mat4.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {

class CCShader;

// GL enumerants that callers outside the GL-aware sources need, so that
// headers stay free of GL.
enum : int32_t {
    kGLModelView = 0x1700,
    kGLProjection = 0x1701,
    kGLZero = 0,
    kGLOne = 1,
    kGLSrcAlpha = 0x0302,
    kGLOneMinusSrcAlpha = 0x0303,
};

// The fixed-function notions the engine keeps for itself on top of GL 2.1:
// matrix stacks, the bound texture and blend caches, the draw colour and the
// compiled programs by name. One per process, main thread only; never
// destroyed, so that any destructor may still reach it at exit.
class GLState {
public:
    static GLState& instance();

    int32_t boundTexture = -1;
    std::vector<Mat4> modelViewStack{Mat4::identity()};
    std::vector<Mat4> projectionStack{Mat4::identity()};
    int32_t matrixMode = kGLModelView;
    int32_t blendSource = -1;
    int32_t blendDestination = -1;
    float drawColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    std::map<std::string, std::shared_ptr<CCShader>> shaders;

    // Statistics: GL draw calls issued by the engine since the last reset.
    uint64_t drawCalls = 0;

    std::vector<Mat4>& currentStack() { return matrixMode == kGLProjection ? projectionStack : modelViewStack; }
    const Mat4& modelView() const { return modelViewStack.back(); }
    const Mat4& projection() const { return projectionStack.back(); }

private:
    GLState() = default;
};

// Matrix stacks: each acts on the stack chosen by matrixMode.
void matrixMode(int32_t mode);
void pushMatrix();
void popMatrix();
void loadIdentity();
void multMatrix(const Mat4& m);

void bindTexture2D(int32_t texture);
void setBlendFunction(int32_t source, int32_t destination);
// Writes the blend cache and reaches GL whatever the cache held.
void forceBlendFunction(int32_t source, int32_t destination);
void setDrawColor(float r, float g, float b, float a);
// Forgets the bound texture, leaves the current program and empties the
// program cache (programs nobody else holds are deleted).
void resetGLState();

// Whether the GL context the engine draws into still exists. The shell
// clears it when it destroys the window's renderer at the end; from then on
// the destructors of textures, buffers and programs only forget their GL
// names (the context took them along), so nothing destroyed later, in static
// teardown included, reaches GL.
bool hasGLContext();
void setGLContextDestroyed();

// Filled primitives in the draw colour with the "fill" program.
void drawSolidRect(float x, float y, float width, float height);
void drawSolidSector(float centerX, float centerY, float radius, float startAngle, float endAngle, int32_t segments);

} // namespace cocos2d
