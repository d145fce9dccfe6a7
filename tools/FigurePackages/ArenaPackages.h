#pragma once

// Arena packages (tar: "arena.c4bpp.pvr.ccz", "arena.c4bpp.pvr.plist",
// "arena.xml"): a layered picture of flat-coloured layers - sky, two bg1
// layers, bg2, a floor and standing objects before, between and after the
// fighter pairs (and one inside the pairs' band, which the arena does not
// show) - plus a layer naming a frame the atlas lacks. Also the fighters'
// charge videos.

#include "FigurePackages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace figures {

struct ArenaLayerSpec {
    std::string file;
    std::string type;
    int x = 0;
    int y = 0;
    int anchorX = 0;
    int anchorY = 0;
    int width = 8;
    int height = 8;
    // Written in the layout but absent from the atlas.
    bool missingFrame = false;
};

struct ArenaSpec {
    std::string path;
    int width = 1060;
    int height = 374;
    std::vector<ArenaLayerSpec> layers;
    // Members left out of the package ("arena.xml", ...).
    std::vector<std::string> leaveOut;
};

// The fill (0xRRGGBB) of a layer's picture, from the seed and its name.
uint32_t arenaLayerColour(uint32_t seed, const std::string& file);
// The "arena.xml" text of an arena: its layers and objects.
std::string arenaLayout(const ArenaSpec& spec);
Bytes arenaPackage(uint32_t seed, const ArenaSpec& spec);
// The bundle's arenas: two whole ones and one without its layout.
std::vector<ArenaSpec> arenaBundleSpecs();
// The arenas and the charge videos under "static/data/arena/charges/".
std::vector<FigureFile> arenaBundleFiles(uint32_t seed);

} // namespace figures
