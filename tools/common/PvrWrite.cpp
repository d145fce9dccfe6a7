#include "PvrWrite.h"

#include <zlib.h>

namespace {

void pvrPutLE32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

} // namespace

std::vector<uint8_t> encodePvrV2(uint32_t width, uint32_t height, uint32_t type, uint32_t bpp, uint32_t alphaMask,
                                 const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out;
    pvrPutLE32(out, 52);
    pvrPutLE32(out, height);
    pvrPutLE32(out, width);
    pvrPutLE32(out, 0);
    pvrPutLE32(out, type);
    pvrPutLE32(out, uint32_t(data.size()));
    pvrPutLE32(out, bpp);
    for (int i = 0; i < 3; ++i)
        pvrPutLE32(out, 0);
    pvrPutLE32(out, alphaMask);
    out.insert(out.end(), {'P', 'V', 'R', '!'});
    pvrPutLE32(out, 1);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> wrapCcz(const std::vector<uint8_t>& data, uint16_t type, uint16_t version)
{
    std::vector<uint8_t> z(compressBound(uLong(data.size())));
    uLongf n = uLongf(z.size());
    compress2(z.data(), &n, data.data(), uLong(data.size()), 9);
    z.resize(n);
    const auto size = uint32_t(data.size());
    std::vector<uint8_t> out;
    out.reserve(16 + z.size());
    for (const char c : {'C', 'C', 'Z', '!'})
        out.push_back(uint8_t(c));
    for (const uint32_t v : {uint32_t(type) << 16 | version, 0u, size}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(uint8_t(v >> shift));
    }
    out.insert(out.end(), z.begin(), z.end());
    return out;
}
