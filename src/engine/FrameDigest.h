#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace cocos2d {

class CCNode;

// A digest of what a frame draws, so that a frame identical to the one on
// screen need not be drawn and presented again. While a pass is open, every
// draw of the engine adds its inputs (vertices, texture, shader, blending,
// matrix, scissor) to the digest; uploads into textures and drawing into
// render targets move a content revision that every pass includes. A draw
// the digest cannot describe (a node drawing with GL of its own) makes the
// pass count as changed.
//
// A pass either draws as usual (Record) or only digests (Probe: the engine's
// draw calls are left out, state changes still run; drawing into a render
// target inside a probe is real, as its texture must hold the picture).
namespace framedigest {

enum class Mode { Off, Record, Probe };

void beginPass(Mode mode);
// The digest of the pass; `describable` is false when a draw or a content
// change during the pass is outside what the digest covers.
uint64_t endPass(bool& describable);
Mode mode();
// True inside a probe (outside render targets): draw calls are left out.
bool drawsLeftOut();

void addBytes(const void* data, size_t size);
template <class T>
void add(const T& value)
{
    if (mode() != Mode::Off)
        addBytes(&value, sizeof value);
}
// The matrix, bound texture and blending a draw of the engine uses.
void addDrawState();

// A draw that the digest cannot describe.
void markUndescribed();
// Texture content uploaded or drawn: every frame after this differs.
void markContentChanged();
uint64_t contentRevision();

// Drawing into a render target (nested): inside, draws are real.
void enterRenderTarget();
void leaveRenderTarget();

// Nodes that draw with GL of their own (movies, particles) are named by the
// application; a visit of such a node makes the pass undescribed.
void setOwnDrawingTest(std::function<bool(CCNode&)> test);
void noteVisit(CCNode& node);

} // namespace framedigest

// Whether the director draws a frame whose digest equals the frame on screen
// (off: every frame is drawn, as before), and what the last frame did.
struct FrameSkipping {
    // Even an unchanged picture is drawn again after this long (seconds).
    static constexpr float kRefreshSeconds = 1.0f;

    bool enabled = false;
    // The next frame is drawn whatever its digest (input, window events).
    bool forceNext = true;
    bool lastSkipped = false;
    uint64_t shownDigest = 0;
    bool shownStable = false;
    float sinceDrawn = 0.0f;
    uint64_t drawnFrames = 0;
    uint64_t skippedFrames = 0;
};
FrameSkipping& frameSkipping();

} // namespace cocos2d
