#pragma once

// The figure package tool: skeleton packages (tar: "actions.baf",
// "skin.pvr.ccz", "skin.pvr.plist") and decoration packages (tar:
// "atlas.pvr.ccz", "atlas.pvr.plist") written from a seed alone. Every part
// and picture is a flat colour of its own with a dark edge, so pixel checks
// tell them apart. The tests build their packages with this library.
//
// Each family of files has one writer returning the files with their paths
// below the bundle root; the tool's main calls every family.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace figures {

using Bytes = std::vector<uint8_t>;

// The seed the bundle is written with.
constexpr uint32_t kBundleSeed = 1;

// A written file: its path below the root it belongs to, and its bytes.
struct FigureFile {
    std::string path;
    Bytes data;
};

// ---- Building blocks --------------------------------------------------

struct TarMember {
    std::string name;
    Bytes data;
};
// A ustar archive of regular files, in the given order.
Bytes writeTar(const std::vector<TarMember>& members);

// An 8-bit RGBA picture (rows top to bottom) as a version 2 PVR in a CCZ
// container (zlib).
Bytes writePvrCcz(int width, int height, const Bytes& rgba);

// The colour of a picture's one-pixel edge: the fill darkened.
uint32_t edgeColour(uint32_t rgb);

// A picture of an atlas: a flat fill (0xRRGGBB) with a dark edge.
struct AtlasPicture {
    std::string name;
    int width = 8;
    int height = 8;
    uint32_t rgb = 0;
};

// Where a picture was placed in its atlas (pixels, top-left origin).
struct AtlasFrame {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    uint32_t rgb = 0;
};

struct Atlas {
    int width = 0;
    int height = 0;
    std::vector<AtlasFrame> frames;
    Bytes rgba;
    // The texture ("….pvr.ccz") and its description (property list, format 2).
    Bytes pvrCcz;
    Bytes plist;
};
// Packs the pictures in rows into a power-of-two texture, one pixel apart.
Atlas buildAtlas(const std::vector<AtlasPicture>& pictures, const std::string& textureFileName);

// ---- "actions.baf" ------------------------------------------------------

struct BafRecord {
    float x = 0;
    float y = 0;
    float skewX = 0;
    float skewY = 0;
    float scaleX = 1;
    float scaleY = 1;
    uint8_t flags = 0;
    uint8_t partFrame = 0;
    int16_t imageId = -1;
    uint8_t opacity = 255;
    int16_t frameNumber = 0;
};

struct BafGroup {
    int16_t partId = 0;
    std::vector<BafRecord> records;
    // Written instead of the number of records when set.
    std::optional<int16_t> recordCount;
};

struct BafBlock {
    int16_t actionId = 0;
    std::vector<BafGroup> groups;
    // Written instead of the number of groups when set.
    std::optional<int16_t> groupCount;
};

struct BafName {
    int16_t id = 0;
    std::string name;
    // Written instead of the name's length when set.
    std::optional<int16_t> length;
};

struct BafFile {
    std::vector<BafName> actions;
    std::vector<BafName> parts;
    std::vector<BafName> images;
    // Written instead of the number of blocks when set.
    std::optional<int16_t> actionCount;
    std::vector<BafBlock> blocks;
};
Bytes writeBaf(const BafFile& file);

// Flags of a record, as the battle sprite reads them.
constexpr uint8_t kContactFlag = 0x02;
constexpr uint8_t kCentreFlag = 0x08;
constexpr uint8_t kEffectFlag = 0x20;
constexpr uint8_t kPairFlag = 0x80;

// ---- Figures -------------------------------------------------------------

enum class FigureKind {
    Humanoid,
    Mount,
    Dragonform,
    BotBeast,
    BotGolem,
};

// An animation every figure carries, with the frames that hold its marks
// (-1: none). The marks sit on the figure's first part.
struct FigureActionSpec {
    std::string name;
    int16_t frames = 1;
    int16_t contactFrame = -1;
    int16_t centreFrame = -1;
    int16_t effectFrame = -1;
    int16_t pairFrame = -1;
};
// The labels the fight plays, in action id order (id = position).
const std::vector<FigureActionSpec>& figureActions();

// A part of a figure: its place in the figure, its size and colour. Parts
// with a skin image show it through the image table; the others ("a_",
// weapon parts) are dressed by decorations only.
struct FigurePartSpec {
    std::string name;
    int16_t id = 0;
    int x = 0;
    int y = 0;
    int width = 8;
    int height = 8;
    uint32_t rgb = 0;
    bool skinImage = true;
};

struct FigureSpec {
    FigureKind kind = FigureKind::Humanoid;
    // Prefix of the skin frame names ("<name>_<part>.png"), unique per package.
    std::string name;
    std::vector<FigurePartSpec> parts;
};
FigureSpec figureSpec(FigureKind kind, const std::string& name, uint32_t seed);
// The skin frame name of a part.
std::string skinFrameName(const FigureSpec& figure, const FigurePartSpec& part);
// Every action of figureActions for every part, one record per frame in
// frame order; partFrame 0, and 1 in the second half of an action.
BafFile figureAnimation(const FigureSpec& figure);
// The skin atlas: one picture per part with a skin image.
Atlas figureSkin(const FigureSpec& figure);
// The tar of a skeleton package.
Bytes skeletonPackage(const FigureSpec& figure);

// ---- Decorations -----------------------------------------------------------

// Frame names as skeletons bind them; digits are the record's partFrame.
std::string slotItemFrameName(const std::string& prefix, uint8_t partFrame);
std::string partFrameName(const std::string& prefix, const std::string& part, uint8_t partFrame);
std::string femaleWeaponFrameName(const std::string& prefix, const std::string& part, uint8_t partFrame);

// A decoration package's pictures for the part frames 0 and 1.
struct DecorationSpec {
    std::string name;
    std::vector<AtlasPicture> pictures;
};
// An item worn on the given parts: "<prefix>_NN.png".
DecorationSpec slotItemDecoration(const std::string& prefix, uint32_t rgb);
// A weapon on the given parts: "<prefix>_<part>_NN.png", with the female
// "<prefix>_f<part>_NN.png" variants (own colour) when asked.
DecorationSpec weaponDecoration(const std::string& prefix, const std::vector<std::string>& parts, uint32_t rgb,
                                std::optional<uint32_t> femaleRgb);
// A look on the given parts: "<prefix>_<part>_NN.png".
DecorationSpec lookDecoration(const std::string& prefix, const std::vector<std::string>& parts, uint32_t rgb);
// The tar of a decoration package.
Bytes decorationPackage(const DecorationSpec& decoration);

// A distinct colour of the seed's palette (index below 96).
uint32_t paletteColour(uint32_t seed, int index);

// ---- Families of bundle files ------------------------------------------------

// The "fightPreloader" values of the generated bots; each has a ghost.
const std::vector<std::string>& fightPreloaders();

// "static/data/arena/": the default bodies and the ghost packages.
std::vector<FigureFile> skeletonBundleFiles(uint32_t seed);

// The packages the generated world names, below its served root
// ("data/figures/..."; the world's URLs are these paths with a leading "/").
// Character skeletons by gender (1 male, 2 female) and weapon type (0 to 3);
// bot bodies (0 beast, 1 golem, 2 dragon form); the mount; the looks
// ("look<i>", one "head" part each); items: "sword" (weapon1, with female
// variants), "axe" (weapon2), "mail" (body and hands), "helm" (head).
std::string characterSkeletonPath(int gender, int weaponType);
std::string botSkeletonPath(int variant);
std::string mountSkeletonPath();
constexpr int kWorldLooks = 8;
std::string lookPackagePath(int index);
std::string itemPackagePath(const std::string& name);
std::vector<FigureFile> worldFiles(uint32_t seed);
// The colour of a world decoration's pictures: "look<i>", "sword" (its
// female variants "swordFemale"), "axe", "mail", "helm"; 0 for other names.
uint32_t worldDecorationColour(uint32_t seed, const std::string& name);

} // namespace figures
