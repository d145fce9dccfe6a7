#pragma once

// Frame videos ("_flv.tar"): one atlas ("atlas.pvr.ccz", or "atlas.PNG"
// when png is set) with its description "atlas.plist", whose frames are the
// pictures <base>0001.png, <base>0002.png, ... of the video. Every picture
// is a flat colour of its own with a dark edge (the figure atlases' rule),
// so a pixel read back tells which picture shows.

#include "FigurePackages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace figures {

struct FrameVideoSpec {
    // The package path; the frames' base name is its file name without the
    // trailing "_flv.tar".
    std::string path;
    // 1 to kMaxVideoPictures pictures of width x height pixels (1 to 256).
    int pictures = 6;
    int width = 32;
    int height = 32;
    bool png = false;
    // The description's "offset" text ("x;y"); empty writes none.
    std::string offset;
};

constexpr int kMaxVideoPictures = 96;

// The frames' base name of a package path ("a/b/magic_shield_flv.tar" ->
// "magic_shield").
std::string frameVideoBaseName(const std::string& path);
// The fill (0xRRGGBB) of picture n (1-based) of the video, from the seed and
// the path alone; the pictures of one video differ from each other.
uint32_t frameVideoColour(uint32_t seed, const FrameVideoSpec& spec, int picture);
// The package bytes; the same seed and video give the same bytes. Counts and
// sizes outside their ranges are clamped into them.
Bytes frameVideoPackage(uint32_t seed, const FrameVideoSpec& spec);

// The bundle's frame videos: the fighters' shield and reflect overlays and
// the location flag of each faction kind (1 and 2), the flags with an
// "offset".
std::vector<FrameVideoSpec> frameVideoBundleSpecs();
std::vector<FigureFile> frameVideoBundleFiles(uint32_t seed);

} // namespace figures
