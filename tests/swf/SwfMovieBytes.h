#pragma once

// Small byte builders for test movies: tags, RECT records and FWS / CWS
// files, written here so the container tests depend on nothing but zlib.

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace swf_movie_bytes {

using Bytes = std::vector<uint8_t>;

inline void putU8(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
}

inline void putU16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

inline void putU32(Bytes& b, uint32_t v)
{
    putU16(b, v & 0xFFFF);
    putU16(b, v >> 16);
}

inline void putString(Bytes& b, const std::string& s)
{
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(0);
}

inline void putEncodedU32(Bytes& b, uint32_t v)
{
    do {
        uint8_t byte = v & 0x7F;
        v >>= 7;
        if (v) {
            byte |= 0x80;
        }
        b.push_back(byte);
    } while (v);
}

inline void append(Bytes& b, const Bytes& more)
{
    b.insert(b.end(), more.begin(), more.end());
}

// A RECORDHEADER and its payload; the long form is used when asked or when
// the payload needs it.
inline Bytes tag(int code, const Bytes& payload = {}, bool longForm = false)
{
    Bytes b;
    if (longForm || payload.size() >= 63) {
        putU16(b, uint32_t(code) << 6 | 63);
        putU32(b, uint32_t(payload.size()));
    } else {
        putU16(b, uint32_t(code) << 6 | uint32_t(payload.size()));
    }
    append(b, payload);
    return b;
}

inline Bytes showFrame()
{
    return tag(1);
}

inline Bytes endTag()
{
    return tag(0);
}

// A RECT record with 16-bit fields.
inline Bytes rect(int xMin, int xMax, int yMin, int yMax)
{
    const int nbits = 16;
    Bytes b;
    uint64_t acc = 0;
    int used = 0;
    auto put = [&](uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            acc = acc << 1 | ((value >> i) & 1);
            if (++used == 8) {
                b.push_back(uint8_t(acc));
                acc = 0;
                used = 0;
            }
        }
    };
    put(nbits, 5);
    for (int v : {xMin, xMax, yMin, yMax}) {
        put(uint32_t(v) & 0xFFFF, nbits);
    }
    if (used) {
        b.push_back(uint8_t(acc << (8 - used)));
    }
    return b;
}

struct MovieOptions {
    bool compressed = false;
    int version = 10;
    uint16_t rate = 0x1800; // 24 frames per second
    uint16_t frameCount = 1;
    int width = 16000;
    int height = 12000;
    // When set, the header's file length instead of the real one.
    int64_t fileLength = -1;
    // Bytes of the finished file kept (-1 keeps them all).
    int64_t cutAt = -1;
    // Replaces the signature ("FWS" or "CWS").
    std::string signature;
};

inline Bytes movie(const Bytes& body, const MovieOptions& o = {})
{
    Bytes rest = rect(0, o.width, 0, o.height);
    putU16(rest, o.rate);
    putU16(rest, o.frameCount);
    append(rest, body);
    Bytes file;
    std::string sig = o.signature.empty() ? (o.compressed ? "CWS" : "FWS") : o.signature;
    file.insert(file.end(), sig.begin(), sig.begin() + 3);
    putU8(file, uint32_t(o.version));
    putU32(file, o.fileLength >= 0 ? uint32_t(o.fileLength) : uint32_t(rest.size() + 8));
    if (o.compressed) {
        uLongf size = compressBound(uLong(rest.size()));
        Bytes packed(size);
        compress2(packed.data(), &size, rest.data(), uLong(rest.size()), 6);
        packed.resize(size);
        append(file, packed);
    } else {
        append(file, rest);
    }
    if (o.cutAt >= 0 && size_t(o.cutAt) < file.size()) {
        file.resize(size_t(o.cutAt));
    }
    return file;
}

// A DefineSprite payload: id, frame count and the body tags.
inline Bytes defineSprite(int id, int frameCount, const Bytes& body)
{
    Bytes p;
    putU16(p, uint32_t(id));
    putU16(p, uint32_t(frameCount));
    append(p, body);
    return tag(39, p);
}

inline Bytes frameLabel(const std::string& label)
{
    Bytes p;
    putString(p, label);
    return tag(43, p);
}

// ExportAssets or SymbolClass: (id, name) pairs.
inline Bytes namedIds(int code, const std::vector<std::pair<int, std::string>>& entries)
{
    Bytes p;
    putU16(p, uint32_t(entries.size()));
    for (const auto& e : entries) {
        putU16(p, uint32_t(e.first));
        putString(p, e.second);
    }
    return tag(code, p);
}

inline Bytes importAssets(const std::string& url, const std::vector<std::pair<int, std::string>>& entries)
{
    Bytes p;
    putString(p, url);
    putU16(p, uint32_t(entries.size()));
    for (const auto& e : entries) {
        putU16(p, uint32_t(e.first));
        putString(p, e.second);
    }
    return tag(57, p);
}

} // namespace swf_movie_bytes
