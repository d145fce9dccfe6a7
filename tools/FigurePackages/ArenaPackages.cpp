#include "ArenaPackages.h"

#include "FrameVideos.h"

#include <algorithm>

namespace figures {

uint32_t arenaLayerColour(uint32_t seed, const std::string& file)
{
    uint32_t h = 2166136261u ^ seed;
    for (const char c : file)
        h = (h ^ uint8_t(c)) * 16777619u;
    // Bright enough to tell from the dark edge and from black.
    return (h & 0x7f7f7fu) | 0x404040u;
}

std::string arenaLayout(const ArenaSpec& spec)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Arena width=\"" + std::to_string(spec.width) +
                       "\" height=\"" + std::to_string(spec.height) + "\">\n";
    for (const ArenaLayerSpec& layer : spec.layers) {
        text += "  <Layer file=\"" + layer.file + "\" x=\"" + std::to_string(layer.x) + "\" y=\"" +
                std::to_string(layer.y) + "\" anchorX=\"" + std::to_string(layer.anchorX) + "\" anchorY=\"" +
                std::to_string(layer.anchorY) + "\" type=\"" + layer.type + "\"/>\n";
    }
    return text + "</Arena>\n";
}

Bytes arenaPackage(uint32_t seed, const ArenaSpec& spec)
{
    std::vector<AtlasPicture> pictures;
    for (const ArenaLayerSpec& layer : spec.layers) {
        if (layer.missingFrame)
            continue;
        const bool known = std::any_of(pictures.begin(), pictures.end(),
                                       [&](const AtlasPicture& p) { return p.name == layer.file; });
        if (!known)
            pictures.push_back({layer.file, layer.width, layer.height, arenaLayerColour(seed, layer.file)});
    }
    const Atlas atlas = buildAtlas(pictures, "arena.c4bpp.pvr.ccz");
    const std::string layout = arenaLayout(spec);
    std::vector<TarMember> members = {{"arena.c4bpp.pvr.ccz", atlas.pvrCcz},
                                      {"arena.c4bpp.pvr.plist", atlas.plist},
                                      {"arena.xml", Bytes(layout.begin(), layout.end())}};
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [&](const TarMember& m) {
                                     return std::find(spec.leaveOut.begin(), spec.leaveOut.end(), m.name) !=
                                            spec.leaveOut.end();
                                 }),
                  members.end());
    return writeTar(members);
}

std::vector<ArenaSpec> arenaBundleSpecs()
{
    auto layers = [](const std::string& prefix) {
        // y is measured down from the top; with height 374 an object is near
        // below y 374 + 0 and distant above y 294 (layout units).
        return std::vector<ArenaLayerSpec>{
            {prefix + "_sky.png", "sky", 0, 0, 0, 0, 256, 64},
            {prefix + "_bg1_a.png", "bg1", 0, 40, 0, 0, 128, 48},
            {prefix + "_bg1_b.png", "bg1", 300, 40, 0, 0, 128, 48},
            {prefix + "_bg2.png", "bg2", 0, 90, 0, 0, 256, 40},
            {prefix + "_floor.png", "floor", 0, 130, 0, 0, 256, 244},
            {prefix + "_far.png", "objects", 100, 250, 0, -32, 24, 32},
            {prefix + "_mid.png", "objects", 500, 300, 0, -32, 24, 32},
            {prefix + "_near.png", "objects", 900, 380, 0, -32, 24, 32},
            {prefix + "_outside.png", "objects", 40, 1000, 0, -16, 16, 16},
            {prefix + "_lost.png", "objects", 200, 380, 0, 0, 8, 8, true},
            {prefix + "_note.png", "label", 10, 10, 0, 0, 8, 8},
        };
    };
    ArenaSpec first{"static/data/arena/backgrounds/arena_forest.tar", 1060, 374, layers("forest"), {}};
    ArenaSpec second{"static/data/arena/backgrounds/arena_castle.tar", 1060, 374, layers("castle"), {}};
    ArenaSpec broken{"static/data/arena/backgrounds/arena_ruins.tar", 1060, 374, layers("ruins"), {"arena.xml"}};
    return {first, second, broken};
}

std::vector<FigureFile> arenaBundleFiles(uint32_t seed)
{
    std::vector<FigureFile> files;
    for (const ArenaSpec& spec : arenaBundleSpecs())
        files.push_back({spec.path, arenaPackage(seed, spec)});
    for (const char* name : {"charge_fire", "charge_ice", "charge_life"}) {
        FrameVideoSpec video;
        video.path = std::string("static/data/arena/charges/") + name + "_flv.tar";
        video.pictures = 6;
        video.width = 48;
        video.height = 48;
        files.push_back({video.path, frameVideoPackage(seed, video)});
    }
    return files;
}

} // namespace figures
