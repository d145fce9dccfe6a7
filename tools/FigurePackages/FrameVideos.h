#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Frame videos ("_flv.tar"): one atlas ("atlas.pvr.ccz", or "atlas.PNG"
// when png is set) with its description "atlas.plist", whose frames are the
// pictures <base>0001.png, <base>0002.png, ... of the video. Every picture
// is one flat colour with a dark one-pixel edge; the colours of one video
// differ from each other, so a pixel read back tells which picture shows.
namespace frame_videos {

struct Colour {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b; }
};

struct FrameVideoSpec {
    // The package path; the frames' base name is its file name without the
    // trailing "_flv.tar".
    std::string path;
    // 1 to MaxPictures pictures of width x height pixels (1 to 256 each).
    int pictures = 6;
    int width = 32;
    int height = 32;
    bool png = false;
    // The description's "offset" text ("x;y"); empty writes none.
    std::string offset;
};

constexpr int MaxPictures = 72;

// The frames' base name of a package path ("a/b/magic_shield_flv.tar" ->
// "magic_shield").
std::string frameVideoBaseName(const std::string& path);
// The flat colour of picture n (1-based) of the video, from the seed and the
// path alone.
Colour frameVideoColour(uint32_t seed, const FrameVideoSpec& spec, int picture);
// The edge colour of that picture.
Colour frameVideoEdgeColour(uint32_t seed, const FrameVideoSpec& spec, int picture);
// The package bytes; the same seed and spec give the same bytes. Counts
// and sizes outside their ranges are clamped into them.
std::vector<uint8_t> writeFrameVideo(uint32_t seed, const FrameVideoSpec& spec);

// The frame videos of the bundle: the fighters' shield and reflect overlays
// and the location flag of every faction kind.
std::vector<FrameVideoSpec> bundleFrameVideos(const std::vector<int>& factionKinds);
// Writes the bundle's frame videos below the root folder (folders made as
// needed); false with a message on stderr when a file cannot be written.
bool writeBundleFrameVideos(const std::string& root, uint32_t seed, const std::vector<int>& factionKinds);

} // namespace frame_videos
