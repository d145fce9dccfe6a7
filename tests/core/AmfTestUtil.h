#pragma once

// Helpers shared by the AMF tests: byte literals, the size of a decoded tree
// and random values. Header-only so that the sanitizer build needs no more
// than the codec's own source.

#include "core/Amf.h"

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace amftest {

using Bytes = std::vector<uint8_t>;

// "09 01 03 61" -> bytes; blanks are ignored.
inline Bytes hex(const std::string& text)
{
    Bytes out;
    int half = -1;
    for (char c : text) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            continue;
        if (half < 0) {
            half = v;
        } else {
            out.push_back(uint8_t(half * 16 + v));
            half = -1;
        }
    }
    return out;
}

inline Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The 8 big-endian bytes of a double.
inline Bytes be(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    Bytes out(8);
    for (int i = 0; i < 8; ++i)
        out[size_t(i)] = uint8_t(bits >> (56 - 8 * i));
    return out;
}

// The shortest U29 of a value below 2^29.
inline Bytes u29(uint32_t v)
{
    if (v < 0x80)
        return {uint8_t(v)};
    if (v < 0x4000)
        return {uint8_t(0x80 | (v >> 7)), uint8_t(v & 0x7F)};
    if (v < 0x200000)
        return {uint8_t(0x80 | (v >> 14)), uint8_t(0x80 | ((v >> 7) & 0x7F)), uint8_t(v & 0x7F)};
    return {uint8_t(0x80 | (v >> 22)), uint8_t(0x80 | ((v >> 15) & 0x7F)), uint8_t(0x80 | ((v >> 8) & 0x7F)),
            uint8_t(v & 0xFF)};
}

inline Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

inline int32_t decodeBytes(core::Amf& v, const Bytes& b)
{
    return v.decode(b.empty() ? nullptr : b.data(), int32_t(b.size()));
}

// What a decoded tree holds, in the units of the decoder's work budget: one
// per value, one per byte of text, member name or byte array.
inline int64_t weight(const core::Amf& v)
{
    int64_t w = 1;
    if (v.isString())
        w += int64_t(v.str().size());
    else if (v.isByteArray())
        w += int64_t(v.bytes().size());
    else if (v.isArray()) {
        for (const auto& m : v.members())
            w += int64_t(m.first.size()) + weight(m.second);
        for (const auto& e : v.dense())
            w += weight(e);
    }
    return w;
}

inline int64_t budgetFor(size_t length)
{
    return int64_t(length) * core::Amf::DecodeBudgetPerByte + core::Amf::DecodeBudgetBase;
}

// Nesting depth: a scalar is 0, an array one more than its deepest part.
inline int depth(const core::Amf& v)
{
    int d = 0;
    if (v.isArray()) {
        for (const auto& m : v.members())
            d = std::max(d, depth(m.second) + 1);
        for (const auto& e : v.dense())
            d = std::max(d, depth(e) + 1);
    }
    return d;
}

// What a value reads back as after a trip through the wire: members with an
// empty name are not written, integers beyond 29 bits travel as doubles and
// codes without a wire form as undefined.
inline core::Amf wireForm(const core::Amf& v)
{
    if (v.isInt() && (v.intValue() < -268435456 || v.intValue() > 268435455))
        return core::Amf(double(v.intValue()));
    if (v.isUndefined())
        return core::Amf();
    if (!v.isArray())
        return v;
    core::Amf out = core::Amf::makeArray();
    for (const auto& m : v.members())
        if (!m.first.empty())
            out[m.first] = wireForm(m.second);
    for (const auto& e : v.dense())
        out.push_back(wireForm(e));
    return out;
}

// Random trees of every kind, with repeated names and texts so that the
// encoder's string references are exercised.
class ValueMaker {
public:
    explicit ValueMaker(uint32_t seed) : rng_(seed) {}

    core::Amf make(int levels)
    {
        switch (pick(levels > 0 ? 11 : 9)) {
        case 0: return core::Amf();
        case 1: {
            core::Amf v;
            v.setType(core::Amf::Null);
            return v;
        }
        case 2: return core::Amf(pick(2) == 1);
        case 3: {
            static const int32_t edges[] = {0, 1, -1, 127, 128, 16383, 16384, 2097151, 2097152,
                                            268435455, -268435456, 268435456, -268435457,
                                            2147483647, -2147483647 - 1};
            return pick(2) ? core::Amf(edges[pick(sizeof edges / sizeof edges[0])])
                           : core::Amf(int32_t(rng_()));
        }
        case 4: {
            static const double values[] = {0.0, -0.0, 1.5, -2.25, 1e300, 3.14159, 1e-310};
            return core::Amf(values[pick(sizeof values / sizeof values[0])]);
        }
        case 5:
        case 6: return core::Amf(word());
        case 7: return core::Amf::makeDate(double(int64_t(rng_() % 4000000000000ull)));
        case 8: {
            Bytes b(pick(40));
            for (auto& x : b)
                x = uint8_t(rng_());
            return core::Amf::makeBytes(b.data(), b.size());
        }
        default: {
            core::Amf a = core::Amf::makeArray();
            const int members = int(pick(5));
            for (int i = 0; i < members; ++i)
                a[word()] = make(levels - 1);
            const int dense = int(pick(5));
            for (int i = 0; i < dense; ++i)
                a.push_back(make(levels - 1));
            return a;
        }
        }
    }

    uint32_t pick(size_t n) { return uint32_t(rng_() % n); }
    std::mt19937& rng() { return rng_; }

private:
    std::string word()
    {
        static const char* const words[] = {"id", "name", "level", "x", "items", "\xD0\xB8\xD0\xBC\xD1\x8F",
                                            "a", "ab", "", "long text that repeats across records"};
        if (pick(4) == 0) {
            std::string s(pick(20), ' ');
            for (auto& c : s)
                c = char(rng_());
            return s;
        }
        return words[pick(sizeof words / sizeof words[0])];
    }

    std::mt19937 rng_;
};

} // namespace amftest
