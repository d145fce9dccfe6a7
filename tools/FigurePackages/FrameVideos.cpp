#include "FrameVideos.h"

#include "PngEncode.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace frame_videos {

namespace frame_videos_detail {

using Bytes = std::vector<uint8_t>;

int clampTo(int value, int low, int high) { return std::max(low, std::min(high, value)); }

// FNV-1a over the seed and the path: the video's place on the colour wheel.
uint32_t videoHash(uint32_t seed, const std::string& path)
{
    uint32_t h = 2166136261u;
    auto mix = [&h](uint8_t byte) {
        h ^= byte;
        h *= 16777619u;
    };
    for (int i = 0; i < 4; ++i)
        mix(uint8_t(seed >> (8 * i)));
    for (char c : path)
        mix(uint8_t(c));
    return h;
}

// 24 hues, 15 degrees apart, at full saturation; a step of 7 (prime to 24)
// walks all of them before one repeats, and each further round of 24 is a
// darker shade.
Colour hueColour(int hue, int shade)
{
    const int value = 255 - 60 * shade;
    const int sector = hue / 4; // 60 degrees each
    const int within = hue % 4; // 0, 15, 30, 45 degrees into the sector
    const int rising = value * within / 4;
    const int falling = value - rising;
    int r = 0, g = 0, b = 0;
    switch (sector) {
    case 0: r = value, g = rising; break;
    case 1: r = falling, g = value; break;
    case 2: g = value, b = rising; break;
    case 3: g = falling, b = value; break;
    case 4: r = rising, b = value; break;
    default: r = value, b = falling; break;
    }
    return Colour{uint8_t(r), uint8_t(g), uint8_t(b)};
}

void putLE32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

void putBE32(Bytes& b, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        b.push_back(uint8_t(v >> (8 * i)));
}

// PVR version 2, RGBA8888 (type 0x12), one level.
Bytes pvrRgba8888(uint32_t width, uint32_t height, const Bytes& rgba)
{
    Bytes out;
    putLE32(out, 52);
    putLE32(out, height);
    putLE32(out, width);
    putLE32(out, 0);
    putLE32(out, 0x12);
    putLE32(out, uint32_t(rgba.size()));
    putLE32(out, 32);
    putLE32(out, 0xFF000000u);
    putLE32(out, 0x00FF0000u);
    putLE32(out, 0x0000FF00u);
    putLE32(out, 0x000000FFu);
    out.insert(out.end(), {'P', 'V', 'R', '!'});
    putLE32(out, 1);
    out.insert(out.end(), rgba.begin(), rgba.end());
    return out;
}

// "CCZ!", zlib compression (type 0), version 2, the plain size, the stream.
Bytes cczZlib(const Bytes& data)
{
    Bytes z(compressBound(uLong(data.size())));
    uLongf n = uLongf(z.size());
    compress2(z.data(), &n, data.data(), uLong(data.size()), 9);
    z.resize(n);
    Bytes out = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    putBE32(out, uint32_t(data.size()));
    out.insert(out.end(), z.begin(), z.end());
    return out;
}

// A ustar archive with fixed owners and times, so the bytes depend on the
// members alone.
void tarMember(Bytes& out, const std::string& name, const Bytes& data)
{
    char h[512] = {};
    std::snprintf(h, 100, "%s", name.c_str());
    std::memcpy(h + 100, "0000644", 7);
    std::memcpy(h + 108, "0000000", 7);
    std::memcpy(h + 116, "0000000", 7);
    std::snprintf(h + 124, 12, "%011llo", static_cast<unsigned long long>(data.size()));
    std::memcpy(h + 136, "00000000000", 11);
    std::memset(h + 148, ' ', 8);
    h[156] = '0';
    std::memcpy(h + 257, "ustar", 6);
    std::memcpy(h + 263, "00", 2);
    unsigned sum = 0;
    for (unsigned char c : h)
        sum += c;
    std::snprintf(h + 148, 8, "%06o", sum);
    out.insert(out.end(), h, h + 512);
    out.insert(out.end(), data.begin(), data.end());
    out.resize(out.size() + (512 - data.size() % 512) % 512, 0);
}

Bytes textBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

std::string xmlEscaped(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

int nextPowerOfTwo(int v)
{
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

bool makeParentDirs(const std::string& path)
{
    for (size_t i = path.find('/', 1); i != std::string::npos; i = path.find('/', i + 1)) {
        const std::string dir = path.substr(0, i);
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

} // namespace frame_videos_detail

std::string frameVideoBaseName(const std::string& path)
{
    static const std::string suffix = "_flv.tar";
    std::string name = path;
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name;
}

Colour frameVideoColour(uint32_t seed, const FrameVideoSpec& spec, int picture)
{
    namespace d = frame_videos_detail;
    const int n = d::clampTo(picture, 1, MaxPictures) - 1;
    const int start = int(d::videoHash(seed, spec.path) % 24u);
    return d::hueColour((start + 7 * n) % 24, n / 24);
}

Colour frameVideoEdgeColour(uint32_t seed, const FrameVideoSpec& spec, int picture)
{
    const Colour c = frameVideoColour(seed, spec, picture);
    return Colour{uint8_t(c.r / 4), uint8_t(c.g / 4), uint8_t(c.b / 4)};
}

std::vector<uint8_t> writeFrameVideo(uint32_t seed, const FrameVideoSpec& spec)
{
    namespace d = frame_videos_detail;
    const int pictures = d::clampTo(spec.pictures, 1, MaxPictures);
    const int w = d::clampTo(spec.width, 1, 256);
    const int h = d::clampTo(spec.height, 1, 256);
    int columns = 1;
    while (columns * columns < pictures)
        ++columns;
    const int rows = (pictures + columns - 1) / columns;
    const int atlasW = d::nextPowerOfTwo(columns * w);
    const int atlasH = d::nextPowerOfTwo(rows * h);
    d::Bytes rgba(size_t(atlasW) * size_t(atlasH) * 4, 0);
    const std::string base = frameVideoBaseName(spec.path);

    std::string frames;
    for (int i = 0; i < pictures; ++i) {
        const int x0 = (i % columns) * w, y0 = (i / columns) * h;
        const Colour fill = frameVideoColour(seed, spec, i + 1);
        const Colour edge = frameVideoEdgeColour(seed, spec, i + 1);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool onEdge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                const Colour& c = onEdge ? edge : fill;
                uint8_t* p = &rgba[(size_t(y0 + y) * size_t(atlasW) + size_t(x0 + x)) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
            }
        }
        char name[32];
        std::snprintf(name, sizeof name, "%04d.png", i + 1);
        const std::string rect = "{{" + std::to_string(x0) + "," + std::to_string(y0) + "},{" + std::to_string(w) +
                                 "," + std::to_string(h) + "}}";
        const std::string size = "{" + std::to_string(w) + "," + std::to_string(h) + "}";
        frames += "<key>" + d::xmlEscaped(base) + name + "</key><dict><key>frame</key><string>" + rect +
                  "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  "<key>sourceColorRect</key><string>{{0,0}," +
                  size + "}</string><key>sourceSize</key><string>" + size + "</string></dict>\n";
    }

    const std::string imageName = spec.png ? "atlas.PNG" : "atlas.pvr.ccz";
    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                        "<plist version=\"1.0\"><dict><key>frames</key><dict>\n" +
                        frames + "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>";
    if (!spec.offset.empty())
        plist += "<key>offset</key><string>" + d::xmlEscaped(spec.offset) + "</string>";
    plist += "<key>size</key><string>{" + std::to_string(atlasW) + "," + std::to_string(atlasH) +
             "}</string><key>textureFileName</key><string>" + imageName + "</string></dict></dict></plist>\n";

    const d::Bytes image = spec.png ? encodeRgbaPng(atlasW, atlasH, rgba.data(), 9)
                                    : d::cczZlib(d::pvrRgba8888(uint32_t(atlasW), uint32_t(atlasH), rgba));
    d::Bytes tar;
    d::tarMember(tar, imageName, image);
    d::tarMember(tar, "atlas.plist", d::textBytes(plist));
    tar.resize(tar.size() + 1024, 0);
    return tar;
}

std::vector<FrameVideoSpec> bundleFrameVideos(const std::vector<int>& factionKinds)
{
    std::vector<FrameVideoSpec> videos;
    videos.push_back({"static/data/arena/magic_shield_flv.tar", 8, 64, 64, false, ""});
    videos.push_back({"static/data/arena/reflect_spell_green_flv.tar", 6, 64, 64, false, ""});
    for (int kind : factionKinds)
        videos.push_back(
            {"static/data/flags/flag" + std::to_string(kind) + "_flv.tar", 10, 32, 48, false, "12.5;-3"});
    return videos;
}

bool writeBundleFrameVideos(const std::string& root, uint32_t seed, const std::vector<int>& factionKinds)
{
    namespace d = frame_videos_detail;
    for (const FrameVideoSpec& spec : bundleFrameVideos(factionKinds)) {
        const std::string path = root + "/" + spec.path;
        const d::Bytes bytes = writeFrameVideo(seed, spec);
        FILE* f = d::makeParentDirs(path) ? std::fopen(path.c_str(), "wb") : nullptr;
        bool written = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        if (f)
            written &= std::fclose(f) == 0;
        if (!written) {
            std::fprintf(stderr, "FigurePackages: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

} // namespace frame_videos
