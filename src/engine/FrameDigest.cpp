#include "engine/FrameDigest.h"

#include "engine/GLState.h"

#include <cstring>

namespace cocos2d {
namespace framedigest_detail {

struct Pass {
    framedigest::Mode mode = framedigest::Mode::Off;
    uint64_t hash = 0;
    bool describable = true;
    int32_t renderTargets = 0;
    uint64_t revision = 0;
    std::function<bool(CCNode&)> ownDrawing;
};

Pass& pass()
{
    static Pass p;
    return p;
}

// 64-bit mixing of 8-byte words (the tail zero-padded); order-dependent.
uint64_t mixWord(uint64_t h, uint64_t w)
{
    h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
}

} // namespace framedigest_detail

namespace framedigest {

void beginPass(Mode mode)
{
    auto& p = framedigest_detail::pass();
    p.mode = mode;
    p.hash = 0x84222325CBF29CE4ull;
    p.describable = true;
    p.renderTargets = 0;
    p.hash = framedigest_detail::mixWord(p.hash, p.revision);
}

uint64_t endPass(bool& describable)
{
    auto& p = framedigest_detail::pass();
    describable = p.describable;
    p.mode = Mode::Off;
    return p.hash;
}

Mode mode() { return framedigest_detail::pass().mode; }

bool drawsLeftOut()
{
    const auto& p = framedigest_detail::pass();
    return p.mode == Mode::Probe && p.renderTargets == 0;
}

void addBytes(const void* data, size_t size)
{
    auto& p = framedigest_detail::pass();
    if (p.mode == Mode::Off || !data)
        return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t h = framedigest_detail::mixWord(p.hash, uint64_t(size));
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, bytes + i, 8);
        h = framedigest_detail::mixWord(h, w);
    }
    if (i < size) {
        uint64_t w = 0;
        std::memcpy(&w, bytes + i, size - i);
        h = framedigest_detail::mixWord(h, w);
    }
    p.hash = h;
}

void addDrawState()
{
    if (mode() == Mode::Off)
        return;
    const GLState& st = GLState::instance();
    const Mat4 m = st.projection() * st.modelView();
    addBytes(m.m, sizeof m.m);
    const int32_t state[3] = {st.boundTexture, st.blendSource, st.blendDestination};
    addBytes(state, sizeof state);
    addBytes(st.drawColor, sizeof st.drawColor);
}

void markUndescribed() { framedigest_detail::pass().describable = false; }

void markContentChanged()
{
    auto& p = framedigest_detail::pass();
    ++p.revision;
    if (p.mode != Mode::Off)
        p.describable = false;
}

uint64_t contentRevision() { return framedigest_detail::pass().revision; }

void enterRenderTarget() { ++framedigest_detail::pass().renderTargets; }

void leaveRenderTarget()
{
    auto& p = framedigest_detail::pass();
    if (p.renderTargets > 0)
        --p.renderTargets;
    markContentChanged();
}

void setOwnDrawingTest(std::function<bool(CCNode&)> test) { framedigest_detail::pass().ownDrawing = std::move(test); }

void noteVisit(CCNode& node)
{
    auto& p = framedigest_detail::pass();
    if (p.mode != Mode::Off && p.describable && p.ownDrawing && p.ownDrawing(node))
        p.describable = false;
}

} // namespace framedigest

FrameSkipping& frameSkipping()
{
    static FrameSkipping skipping;
    return skipping;
}

} // namespace cocos2d
