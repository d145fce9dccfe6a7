#include "FrameVideos.h"

#include "PngEncode.h"

#include <algorithm>
#include <cstdio>

namespace figures {

namespace frame_videos_detail {

int clampTo(int value, int low, int high) { return std::max(low, std::min(high, value)); }

// FNV-1a of the path: each video draws its colours from its own palette.
uint32_t pathHash(const std::string& path)
{
    uint32_t h = 2166136261u;
    for (char c : path) {
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    return h;
}

} // namespace frame_videos_detail

std::string frameVideoBaseName(const std::string& path)
{
    static const std::string suffix = "_flv.tar";
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name;
}

uint32_t frameVideoColour(uint32_t seed, const FrameVideoSpec& spec, int picture)
{
    namespace d = frame_videos_detail;
    // Consecutive indices of one palette are distinct colours.
    return paletteColour(seed + d::pathHash(spec.path), d::clampTo(picture, 1, kMaxVideoPictures) - 1);
}

Bytes frameVideoPackage(uint32_t seed, const FrameVideoSpec& spec)
{
    namespace d = frame_videos_detail;
    const int pictures = d::clampTo(spec.pictures, 1, kMaxVideoPictures);
    const std::string base = frameVideoBaseName(spec.path);
    std::vector<AtlasPicture> atlasPictures;
    for (int n = 1; n <= pictures; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%04d.png", n);
        atlasPictures.push_back({base + number, d::clampTo(spec.width, 1, 256), d::clampTo(spec.height, 1, 256),
                                 frameVideoColour(seed, spec, n)});
    }
    const std::string imageName = spec.png ? "atlas.PNG" : "atlas.pvr.ccz";
    Atlas atlas = buildAtlas(atlasPictures, imageName);

    std::string plist(atlas.plist.begin(), atlas.plist.end());
    if (!spec.offset.empty()) {
        std::string escaped;
        for (char c : spec.offset)
            escaped += c == '<' ? std::string("&lt;") : c == '&' ? std::string("&amp;") : std::string(1, c);
        const std::string metadata = "<key>metadata</key>\n<dict>\n";
        const size_t at = plist.find(metadata);
        if (at != std::string::npos)
            plist.insert(at + metadata.size(), "<key>offset</key><string>" + escaped + "</string>\n");
    }
    const Bytes image = spec.png ? encodeRgbaPng(atlas.width, atlas.height, atlas.rgba.data(), 9) : atlas.pvrCcz;
    return writeTar({{imageName, image}, {"atlas.plist", Bytes(plist.begin(), plist.end())}});
}

std::vector<FrameVideoSpec> frameVideoBundleSpecs()
{
    std::vector<FrameVideoSpec> videos;
    videos.push_back({"static/data/arena/magic_shield_flv.tar", 8, 64, 64, false, ""});
    videos.push_back({"static/data/arena/reflect_spell_green_flv.tar", 6, 64, 64, false, ""});
    for (int kind : {1, 2})
        videos.push_back({"static/data/flags/flag" + std::to_string(kind) + "_flv.tar", 10, 32, 48, false, "12.5;-3"});
    return videos;
}

std::vector<FigureFile> frameVideoBundleFiles(uint32_t seed)
{
    std::vector<FigureFile> files;
    for (const FrameVideoSpec& spec : frameVideoBundleSpecs())
        files.push_back({spec.path, frameVideoPackage(seed, spec)});
    return files;
}

} // namespace figures
