#include "SwfTagWalker.h"

#include <zlib.h>

#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace testsupport {

namespace swf_walker_detail {

struct WalkError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads inside [pos, end) only; every overrun throws.
class Reader {
public:
    Reader(const uint8_t* data, size_t begin, size_t end) : data_(data), pos_(begin), end_(end) {}

    size_t pos() const { return pos_; }
    size_t end() const { return end_; }
    size_t left() const { return end_ - pos_; }
    void need(size_t n) const
    {
        if (n > end_ - pos_)
            throw WalkError("read past the end at " + std::to_string(pos_));
    }
    uint32_t u8()
    {
        align();
        need(1);
        return data_[pos_++];
    }
    uint32_t u16()
    {
        const uint32_t a = u8();
        return a | u8() << 8;
    }
    uint32_t u32()
    {
        const uint32_t a = u16();
        return a | u16() << 16;
    }
    std::string str()
    {
        align();
        std::string s;
        for (;;) {
            const uint32_t c = u8();
            if (c == 0)
                return s;
            s += char(c);
        }
    }
    std::vector<uint8_t> bytes(size_t n)
    {
        align();
        need(n);
        std::vector<uint8_t> b(data_ + pos_, data_ + pos_ + n);
        pos_ += n;
        return b;
    }
    void skipTo(size_t p)
    {
        bits_ = 0;
        pos_ = p;
    }
    uint32_t ub(int n)
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            if (bits_ == 0) {
                need(1);
                cur_ = data_[pos_++];
                bits_ = 8;
            }
            --bits_;
            v = (v << 1) | ((cur_ >> bits_) & 1u);
        }
        return v;
    }
    int32_t sb(int n)
    {
        if (n == 0)
            return 0;
        uint32_t v = ub(n);
        if (n < 32 && (v & (1u << (n - 1))))
            v |= ~0u << n;
        return int32_t(v);
    }
    void align() { bits_ = 0; }

    void rect(int32_t out[4])
    {
        align();
        const int n = int(ub(5));
        for (int i = 0; i < 4; ++i)
            out[i] = sb(n);
        align();
    }
    // MATRIX; returns the translation.
    std::pair<int32_t, int32_t> matrix()
    {
        align();
        if (ub(1)) {
            const int n = int(ub(5));
            sb(n);
            sb(n);
        }
        if (ub(1)) {
            const int n = int(ub(5));
            sb(n);
            sb(n);
        }
        const int n = int(ub(5));
        const int32_t x = sb(n), y = sb(n);
        align();
        return {x, y};
    }
    void cxform(bool alpha)
    {
        align();
        const bool add = ub(1), mul = ub(1);
        const int n = int(ub(4));
        const int k = (alpha ? 4 : 3) * ((add ? 1 : 0) + (mul ? 1 : 0));
        for (int i = 0; i < k; ++i)
            sb(n);
        align();
    }

private:
    const uint8_t* data_;
    size_t pos_, end_;
    uint8_t cur_ = 0;
    int bits_ = 0;
};

std::vector<uint8_t> inflateAll(const uint8_t* data, size_t size, size_t limit)
{
    std::vector<uint8_t> out;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        throw WalkError("inflateInit");
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = uInt(size);
    uint8_t buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = buf;
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), buf, buf + (sizeof buf - z.avail_out));
        if (out.size() > limit) {
            inflateEnd(&z);
            throw WalkError("inflated data beyond its limit");
        }
        if (rc == Z_BUF_ERROR && z.avail_in == 0)
            break;
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw WalkError("zlib stream ends early");
    return out;
}

uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
    return a << 24 | r << 16 | g << 8 | b;
}

// A fill style of the kinds the writer's stand-ins use: solid and bitmap.
void readWalkedFill(Reader& r, bool rgba, SwfShapeInfo& s)
{
    const uint32_t type = r.u8();
    if (type == 0x00) {
        const uint32_t cr = r.u8(), cg = r.u8(), cb = r.u8();
        s.solidFills.push_back(argb(rgba ? r.u8() : 255, cr, cg, cb));
    } else if (type >= 0x40 && type <= 0x43) {
        s.bitmapFills.push_back(uint16_t(r.u16()));
        r.matrix();
    } else {
        throw WalkError("fill style kind " + std::to_string(type) + " not read by this walker");
    }
}

// FILLSTYLEARRAY and LINESTYLEARRAY (LINESTYLE2 in DefineShape4); returns
// the bit widths of the style selections that follow.
std::pair<int, int> readWalkedStyles(Reader& r, uint16_t code, SwfShapeInfo& s)
{
    const bool rgba = code == 32 || code == 83;
    uint32_t fills = r.u8();
    if (fills == 0xFF && code != 2)
        fills = r.u16();
    for (uint32_t i = 0; i < fills; ++i)
        readWalkedFill(r, rgba, s);
    uint32_t lines = r.u8();
    if (lines == 0xFF && code != 2)
        lines = r.u16();
    for (uint32_t i = 0; i < lines; ++i) {
        SwfLineInfo l;
        l.width = uint16_t(r.u16());
        if (code == 83) {
            l.flags = uint16_t(r.u8() << 8);
            l.flags = uint16_t(l.flags | r.u8());
            if (((l.flags >> 12) & 3) == 2)
                l.miterLimit = uint16_t(r.u16());
            if (l.flags & 0x0800) {
                const size_t before = s.solidFills.size();
                readWalkedFill(r, true, s);
                if (s.solidFills.size() > before) {
                    l.color = s.solidFills.back();
                    s.solidFills.pop_back();
                }
                l.filled = true;
            } else {
                const uint32_t cr = r.u8(), cg = r.u8(), cb = r.u8();
                l.color = argb(r.u8(), cr, cg, cb);
            }
        } else {
            const uint32_t cr = r.u8(), cg = r.u8(), cb = r.u8();
            l.color = argb(rgba ? r.u8() : 255, cr, cg, cb);
        }
        s.lines.push_back(l);
    }
    const int fillBits = int(r.ub(4)), lineBits = int(r.ub(4));
    return {fillBits, lineBits};
}

void readShape(Reader& r, uint16_t code, SwfWalk& w)
{
    const uint16_t id = uint16_t(r.u16());
    SwfShapeInfo s;
    s.code = code;
    r.rect(s.bounds);
    if (code == 83) {
        r.rect(s.edgeBounds);
        s.shape4Flags = uint8_t(r.u8());
    }
    auto [fillBits, lineBits] = readWalkedStyles(r, code, s);
    for (;;) {
        if (r.ub(1) == 0) {
            const uint32_t flags = r.ub(5);
            if (flags == 0)
                break;
            if ((flags & 0x10) && code == 2)
                throw WalkError("new styles inside a DefineShape");
            if (flags & 0x01) {
                const int n = int(r.ub(5));
                r.sb(n);
                r.sb(n);
            }
            if (flags & 0x02)
                r.ub(fillBits);
            if (flags & 0x04)
                r.ub(fillBits);
            if (flags & 0x08)
                r.ub(lineBits);
            if (flags & 0x10) {
                r.align();
                std::tie(fillBits, lineBits) = readWalkedStyles(r, code, s);
                ++s.newStyleArrays;
            }
        } else if (r.ub(1) == 1) {
            const int n = int(r.ub(4)) + 2;
            if (r.ub(1)) {
                r.sb(n);
                r.sb(n);
            } else {
                r.ub(1);
                r.sb(n);
            }
            ++s.edges;
        } else {
            const int n = int(r.ub(4)) + 2;
            for (int i = 0; i < 4; ++i)
                r.sb(n);
            ++s.edges;
        }
    }
    w.shapes[id] = s;
}

void needPixels(const std::vector<uint8_t>& data, size_t need)
{
    if (need > data.size())
        throw WalkError("bitmap data shorter than its size");
}

void readLossless(Reader& r, uint16_t code, SwfWalk& w)
{
    const uint16_t id = uint16_t(r.u16());
    SwfBitmapInfo b;
    b.code = code;
    b.format = int(r.u8());
    b.width = int(r.u16());
    b.height = int(r.u16());
    const bool alpha = code == 36;
    size_t tableSize = 0;
    if (b.format == 3)
        tableSize = r.u8() + 1;
    const std::vector<uint8_t> z = r.bytes(r.left());
    const size_t w_ = size_t(b.width), h_ = size_t(b.height);
    const std::vector<uint8_t> data = inflateAll(z.data(), z.size(), 4 * 1024 + (w_ + 4) * h_ * 4);
    if (b.format == 3) {
        const size_t entry = alpha ? 4 : 3;
        const size_t stride = (w_ + 3) & ~size_t(3);
        needPixels(data, tableSize * entry + stride * h_);
        for (size_t y = 0; y < h_; ++y)
            for (size_t x = 0; x < w_; ++x) {
                const size_t i = data[tableSize * entry + y * stride + x];
                if (i >= tableSize)
                    throw WalkError("colour index outside the table");
                const uint8_t* c = &data[i * entry];
                b.pixels.push_back(argb(alpha ? c[3] : 255, c[0], c[1], c[2]));
            }
    } else if (b.format == 4) {
        const size_t stride = (w_ * 2 + 3) & ~size_t(3);
        needPixels(data, stride * h_);
        for (size_t y = 0; y < h_; ++y)
            for (size_t x = 0; x < w_; ++x) {
                const uint32_t v = uint32_t(data[y * stride + 2 * x]) << 8 | data[y * stride + 2 * x + 1];
                b.pixels.push_back(argb(255, ((v >> 10) & 31) << 3, ((v >> 5) & 31) << 3, (v & 31) << 3));
            }
    } else if (b.format == 5) {
        needPixels(data, w_ * h_ * 4);
        for (size_t i = 0; i < w_ * h_; ++i)
            b.pixels.push_back(argb(alpha ? data[4 * i] : 255, data[4 * i + 1], data[4 * i + 2], data[4 * i + 3]));
    } else {
        throw WalkError("lossless format " + std::to_string(b.format));
    }
    w.bitmaps[id] = b;
}

void readPlace(Reader& r, uint16_t code, SwfFrame& frame)
{
    const uint32_t flags = r.u8();
    const uint32_t flags2 = code == 70 ? r.u8() : 0;
    const uint16_t depth = uint16_t(r.u16());
    if (code == 70 && (flags2 & 0x08))
        r.str();
    SwfPlaced p;
    const auto existing = frame.displayList.find(depth);
    const bool move = flags & 0x01;
    if (move) {
        if (existing == frame.displayList.end())
            throw WalkError("move of an empty depth " + std::to_string(depth));
        p = existing->second;
    } else if (existing != frame.displayList.end()) {
        throw WalkError("placement on an occupied depth " + std::to_string(depth));
    }
    if (flags & 0x02)
        p.characterId = uint16_t(r.u16());
    else if (!move)
        throw WalkError("new placement without a character");
    if (flags & 0x04) {
        const auto t = r.matrix();
        p.x = t.first;
        p.y = t.second;
    }
    if (flags & 0x08)
        r.cxform(true);
    if (flags & 0x10)
        r.u16();
    if (flags & 0x20)
        p.name = r.str();
    if (flags & 0x40)
        r.u16();
    if (code == 70) {
        if (flags2 & 0x01)
            throw WalkError("filter lists are not read by this walker");
        if (flags2 & 0x02)
            p.blendMode = int(r.u8());
    }
    frame.displayList[depth] = p;
}

void walkTimeline(const uint8_t* data, size_t begin, size_t end, SwfWalk& w, SwfTimelineWalk& t, bool root, int nesting);

void readTag(Reader& r, uint16_t code, SwfWalk& w, SwfTimelineWalk& t, SwfFrame& frame, bool root, int nesting,
             const uint8_t* data)
{
    switch (code) {
    case 2:
    case 22:
    case 32:
    case 83:
        readShape(r, code, w);
        break;
    case 20:
    case 36:
        readLossless(r, code, w);
        break;
    case 6:
    case 21:
    case 35: {
        const uint16_t id = uint16_t(r.u16());
        SwfBitmapInfo b;
        b.code = code;
        if (code == 35) {
            const uint32_t jpegSize = r.u32();
            if (jpegSize > r.left())
                throw WalkError("JPEG3 alpha offset past the tag");
            b.jpeg = r.bytes(jpegSize);
            const std::vector<uint8_t> z = r.bytes(r.left());
            b.alpha = inflateAll(z.data(), z.size(), 64u << 20);
        } else {
            b.jpeg = r.bytes(r.left());
        }
        w.bitmaps[id] = b;
        break;
    }
    case 8:
        w.jpegTables = r.bytes(r.left());
        break;
    case 14: {
        const uint16_t id = uint16_t(r.u16());
        w.sounds[id] = r.bytes(r.left());
        break;
    }
    case 82:
        w.abcBlocks.push_back(r.bytes(r.left()));
        break;
    case 26:
    case 70:
        readPlace(r, code, frame);
        break;
    case 28:
        if (frame.displayList.erase(uint16_t(r.u16())) == 0)
            throw WalkError("removal of an empty depth");
        break;
    case 43:
        frame.label = r.str();
        break;
    case 56:
    case 76: {
        if (!root)
            throw WalkError("definition-level tag inside a sprite");
        const uint32_t n = r.u16();
        for (uint32_t i = 0; i < n; ++i) {
            const uint16_t id = uint16_t(r.u16());
            const std::string name = r.str();
            (code == 56 ? w.exports : w.symbolClasses)[name] = id;
        }
        if (r.left() != 0)
            throw WalkError("bytes after the named entries");
        break;
    }
    case 39: {
        if (nesting >= 8)
            throw WalkError("sprites nested too deep");
        const uint16_t id = uint16_t(r.u16());
        SwfTimelineWalk sprite;
        sprite.declaredFrames = uint16_t(r.u16());
        walkTimeline(data, r.pos(), r.end(), w, sprite, false, nesting + 1);
        w.sprites[id] = sprite;
        break;
    }
    default:
        break;
    }
    (void)t;
}

void walkTimeline(const uint8_t* data, size_t begin, size_t end, SwfWalk& w, SwfTimelineWalk& t, bool root, int nesting)
{
    Reader r(data, begin, end);
    SwfFrame frame;
    for (;;) {
        if (r.left() == 0)
            throw WalkError(root ? "movie ends without End" : "sprite ends without End");
        uint32_t header = r.u16();
        const uint16_t code = uint16_t(header >> 6);
        uint32_t length = header & 0x3F;
        if (length == 0x3F)
            length = r.u32();
        if (length > r.left())
            throw WalkError("tag " + std::to_string(code) + " of " + std::to_string(length) +
                            " bytes runs past its container at " + std::to_string(r.pos()));
        const size_t tagEnd = r.pos() + length;
        t.tagCodes.push_back(code);
        if (code == 0) {
            if (tagEnd != end)
                throw WalkError("End before the end of its container");
            if (!frame.label.empty())
                throw WalkError("frame label without ShowFrame");
            return;
        }
        if (code == 1) {
            t.frames.push_back(frame);
            frame.label.clear();
        } else {
            Reader tag(data, r.pos(), tagEnd);
            readTag(tag, code, w, t, frame, root, nesting, data);
        }
        r.skipTo(tagEnd);
    }
}

} // namespace swf_walker_detail

SwfWalk walkSwf(const std::string& bytes)
{
    SwfWalk w;
    try {
        if (bytes.size() < 8)
            throw swf_walker_detail::WalkError("shorter than the file header");
        w.signature = bytes.substr(0, 3);
        w.version = uint8_t(bytes[3]);
        const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data());
        w.fileLength = uint32_t(p[4]) | uint32_t(p[5]) << 8 | uint32_t(p[6]) << 16 | uint32_t(p[7]) << 24;
        std::vector<uint8_t> movie(p, p + 8);
        if (w.signature == "CWS") {
            const std::vector<uint8_t> body = swf_walker_detail::inflateAll(p + 8, bytes.size() - 8, 256u << 20);
            movie.insert(movie.end(), body.begin(), body.end());
        } else if (w.signature == "FWS") {
            movie.insert(movie.end(), p + 8, p + bytes.size());
        } else {
            throw swf_walker_detail::WalkError("signature " + w.signature);
        }
        w.movieLength = movie.size();
        if (w.movieLength != w.fileLength)
            throw swf_walker_detail::WalkError("file length " + std::to_string(w.fileLength) + " but " + std::to_string(w.movieLength) +
                            " bytes");
        swf_walker_detail::Reader r(movie.data(), 8, movie.size());
        r.rect(w.frameRect);
        w.frameRate = r.u16() / 256.0;
        w.frameCount = uint16_t(r.u16());
        w.root.declaredFrames = w.frameCount;
        swf_walker_detail::walkTimeline(movie.data(), r.pos(), movie.size(), w, w.root, true, 0);
        w.rootTagCodes = w.root.tagCodes;
        w.endTag = true;
        if (w.root.frames.size() != w.frameCount)
            throw swf_walker_detail::WalkError("header frame count " + std::to_string(w.frameCount) + " but " +
                            std::to_string(w.root.frames.size()) + " ShowFrame tags");
        for (const auto& s : w.sprites)
            if (s.second.frames.size() != s.second.declaredFrames)
                throw swf_walker_detail::WalkError("sprite " + std::to_string(s.first) + " declares " +
                                std::to_string(s.second.declaredFrames) + " frames but has " +
                                std::to_string(s.second.frames.size()));
        w.ok = true;
    } catch (const std::exception& e) {
        w.error = e.what();
    }
    return w;
}

std::optional<uint16_t> swfChild(const SwfWalk& w, uint16_t spriteId, const std::string& name, const std::string& label)
{
    const auto s = w.sprites.find(spriteId);
    if (s == w.sprites.end())
        return std::nullopt;
    for (const SwfFrame& f : s->second.frames) {
        if (!label.empty() && f.label != label)
            continue;
        for (const auto& d : f.displayList)
            if (d.second.name == name)
                return d.second.characterId;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<uint16_t> swfPath(const SwfWalk& w, const std::string& path)
{
    std::stringstream in(path);
    std::string part;
    std::getline(in, part, '.');
    const auto cls = w.symbolClasses.find(part);
    if (cls == w.symbolClasses.end())
        return std::nullopt;
    std::optional<uint16_t> id = cls->second;
    while (id && std::getline(in, part, '.'))
        id = swfChild(w, *id, part);
    return id;
}

std::vector<std::string> swfLabels(const SwfWalk& w, uint16_t spriteId)
{
    std::vector<std::string> labels;
    const auto s = w.sprites.find(spriteId);
    if (s != w.sprites.end())
        for (const SwfFrame& f : s->second.frames)
            if (!f.label.empty())
                labels.push_back(f.label);
    return labels;
}

} // namespace testsupport
