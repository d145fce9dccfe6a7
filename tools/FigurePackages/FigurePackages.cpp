#include "FigurePackages.h"

#include "PvrWrite.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace figures {

namespace {

void putLE16(Bytes& out, int16_t v)
{
    out.push_back(uint8_t(uint16_t(v)));
    out.push_back(uint8_t(uint16_t(v) >> 8));
}

void putFloat(Bytes& out, float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(bits >> (8 * i)));
}

void putText(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

void putNames(Bytes& out, const std::vector<BafName>& names)
{
    putLE16(out, int16_t(names.size()));
    for (const BafName& n : names) {
        putLE16(out, n.id);
        putLE16(out, n.length ? *n.length : int16_t(n.name.size()));
        putText(out, n.name);
    }
}

// Tar header fields: octal numbers, NUL-terminated, zero-padded.
void tarOctal(uint8_t* field, size_t width, uint64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*llo", int(width - 1), static_cast<unsigned long long>(value));
    std::memcpy(field, text, width - 1);
    field[width - 1] = 0;
}

std::string plistRect(int x, int y, int w, int h)
{
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) +
           "}}";
}

int nextPowerOfTwo(int v)
{
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

} // namespace

Bytes writeTar(const std::vector<TarMember>& members)
{
    Bytes out;
    for (const TarMember& m : members) {
        uint8_t header[512] = {};
        std::memcpy(header, m.name.data(), std::min<size_t>(m.name.size(), 99));
        tarOctal(header + 100, 8, 0644);
        tarOctal(header + 108, 8, 0);
        tarOctal(header + 116, 8, 0);
        tarOctal(header + 124, 12, m.data.size());
        tarOctal(header + 136, 12, 0);
        header[156] = '0';
        std::memcpy(header + 257, "ustar", 6);
        header[263] = '0';
        header[264] = '0';
        std::memset(header + 148, ' ', 8);
        unsigned sum = 0;
        for (uint8_t b : header)
            sum += b;
        tarOctal(header + 148, 7, sum);
        header[155] = ' ';
        out.insert(out.end(), header, header + 512);
        out.insert(out.end(), m.data.begin(), m.data.end());
        out.resize((out.size() + 511) / 512 * 512, 0);
    }
    out.resize(out.size() + 1024, 0);
    return out;
}

Bytes writePvrCcz(int width, int height, const Bytes& rgba)
{
    // Pixel type 0x12: 8-bit RGBA.
    return wrapCcz(encodePvrV2(uint32_t(width), uint32_t(height), 0x12, 32, 0xFF, rgba), 0, 2);
}

uint32_t edgeColour(uint32_t rgb)
{
    const uint32_t r = (rgb >> 16 & 0xFF) / 4, g = (rgb >> 8 & 0xFF) / 4, b = (rgb & 0xFF) / 4;
    return r << 16 | g << 8 | b;
}

Atlas buildAtlas(const std::vector<AtlasPicture>& pictures, const std::string& textureFileName)
{
    Atlas atlas;
    // Rows of pictures, one pixel apart, in a texture 256 wide at most.
    int rowWidth = 0;
    for (const AtlasPicture& p : pictures)
        rowWidth = std::max(rowWidth, p.width + 1);
    const int width = nextPowerOfTwo(std::max(rowWidth, 64));
    const int limit = std::max(width, 256);
    int x = 0, y = 0, rowHeight = 0;
    for (const AtlasPicture& p : pictures) {
        if (x + p.width > limit) {
            x = 0;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        atlas.frames.push_back({p.name, x, y, p.width, p.height, p.rgb});
        x += p.width + 1;
        rowHeight = std::max(rowHeight, p.height);
    }
    int usedWidth = 1;
    for (const AtlasFrame& f : atlas.frames)
        usedWidth = std::max(usedWidth, f.x + f.width);
    atlas.width = nextPowerOfTwo(usedWidth);
    atlas.height = nextPowerOfTwo(std::max(1, y + rowHeight));
    atlas.rgba.assign(size_t(atlas.width) * size_t(atlas.height) * 4, 0);
    for (const AtlasFrame& f : atlas.frames) {
        const uint32_t edge = edgeColour(f.rgb);
        for (int py = 0; py < f.height; ++py) {
            for (int px = 0; px < f.width; ++px) {
                const bool border = px == 0 || py == 0 || px == f.width - 1 || py == f.height - 1;
                const uint32_t c = border ? edge : f.rgb;
                uint8_t* pixel = &atlas.rgba[(size_t(f.y + py) * size_t(atlas.width) + size_t(f.x + px)) * 4];
                pixel[0] = uint8_t(c >> 16);
                pixel[1] = uint8_t(c >> 8);
                pixel[2] = uint8_t(c);
                pixel[3] = 255;
            }
        }
    }
    atlas.pvrCcz = writePvrCcz(atlas.width, atlas.height, atlas.rgba);

    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const AtlasFrame& f : atlas.frames) {
        plist += "<key>" + f.name + "</key>\n<dict>\n";
        plist += "<key>frame</key><string>" + plistRect(f.x, f.y, f.width, f.height) + "</string>\n";
        plist += "<key>offset</key><string>{0,0}</string>\n<key>rotated</key><false/>\n";
        plist += "<key>sourceColorRect</key><string>" + plistRect(0, 0, f.width, f.height) + "</string>\n";
        plist += "<key>sourceSize</key><string>{" + std::to_string(f.width) + "," + std::to_string(f.height) +
                 "}</string>\n</dict>\n";
    }
    plist += "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n";
    plist += "<key>size</key><string>{" + std::to_string(atlas.width) + "," + std::to_string(atlas.height) +
             "}</string>\n";
    plist += "<key>textureFileName</key><string>" + textureFileName + "</string>\n</dict>\n</dict>\n</plist>\n";
    atlas.plist.assign(plist.begin(), plist.end());
    return atlas;
}

Bytes writeBaf(const BafFile& file)
{
    Bytes out;
    putNames(out, file.actions);
    putNames(out, file.parts);
    putNames(out, file.images);
    putLE16(out, file.actionCount ? *file.actionCount : int16_t(file.blocks.size()));
    for (const BafBlock& block : file.blocks) {
        putLE16(out, block.groupCount ? *block.groupCount : int16_t(block.groups.size()));
        putLE16(out, block.actionId);
        for (const BafGroup& group : block.groups) {
            putLE16(out, group.recordCount ? *group.recordCount : int16_t(group.records.size()));
            putLE16(out, group.partId);
            for (const BafRecord& r : group.records) {
                putFloat(out, r.x);
                putFloat(out, r.y);
                putFloat(out, r.skewX);
                putFloat(out, r.skewY);
                putFloat(out, r.scaleX);
                putFloat(out, r.scaleY);
                out.push_back(r.flags);
                out.push_back(r.partFrame);
                putLE16(out, r.imageId);
                out.push_back(r.opacity);
                putLE16(out, r.frameNumber);
            }
        }
    }
    return out;
}

const std::vector<FigureActionSpec>& figureActions()
{
    // name, frames, contact, centre, effect, pair
    static const std::vector<FigureActionSpec> actions = {
        {"enter", 8, -1, -1, -1, -1},       {"idle", 12, -1, -1, -1, -1},
        {"escape", 8, -1, -1, -1, -1},      {"attack_1", 12, 6, 3, 5, 8},
        {"wound_1", 6, -1, -1, 2, -1},      {"wound_2", 6, -1, -1, 2, -1},
        {"block", 6, -1, -1, 2, -1},        {"dodge", 6, -1, -1, -1, -1},
        {"die", 10, -1, -1, -1, -1},        {"body_rest", 4, -1, -1, -1, -1},
        {"reserve", 6, -1, -1, -1, -1},     {"reserve_loop", 6, -1, -1, -1, -1},
        {"stun", 6, -1, -1, -1, -1},        {"stun_loop", 8, -1, -1, -1, -1},
        {"charge", 10, 5, 2, 4, 7},         {"spell_7", 10, 5, 2, 4, 7},
        {"mount_die", 8, -1, -1, -1, -1},
    };
    return actions;
}

uint32_t paletteColour(uint32_t seed, int index)
{
    // Hues 7.5 degrees apart in a seed-dependent order, three brightness
    // steps: 96 colours, each clearly apart from the others.
    const int slot = int((uint32_t(index) * 29u + seed * 31u) % 96u);
    const int hue = slot % 48;
    const float value = slot < 48 ? 0.95f : 0.7f;
    const float h = float(hue) / 8.0f; // 0..6
    const int sector = int(h) % 6;
    const float f = h - float(int(h));
    const float p = value * 0.25f, q = value * (1 - 0.75f * f), t = value * (0.25f + 0.75f * f);
    float r = 0, g = 0, b = 0;
    switch (sector) {
    case 0: r = value, g = t, b = p; break;
    case 1: r = q, g = value, b = p; break;
    case 2: r = p, g = value, b = t; break;
    case 3: r = p, g = q, b = value; break;
    case 4: r = t, g = p, b = value; break;
    default: r = value, g = p, b = q; break;
    }
    return uint32_t(r * 255) << 16 | uint32_t(g * 255) << 8 | uint32_t(b * 255);
}

FigureSpec figureSpec(FigureKind kind, const std::string& name, uint32_t seed)
{
    struct Layout {
        const char* name;
        int x, y, w, h;
        bool skin;
    };
    static const std::vector<Layout> humanoid = {{"legl", -8, 0, 8, 24, true},      {"legr", 8, 0, 8, 24, true},
                  {"body", 0, 24, 20, 28, true},     {"handl", -16, 28, 6, 22, true},
                  {"weapon2", -22, 30, 6, 30, false}, {"head", 0, 56, 14, 14, true},
                  {"handr", 16, 28, 6, 22, true},    {"a_handr", 16, 28, 6, 10, false},
                  {"weapon1", 22, 30, 6, 30, false}, {"weapon1_0", 22, 62, 6, 10, false}};
    static const std::vector<Layout> mount = {{"legl", -14, 0, 6, 20, true}, {"legr", 14, 0, 6, 20, true}, {"body", 0, 20, 40, 18, true},
                  {"tail", -24, 28, 10, 6, true}, {"head", 22, 34, 12, 12, true}};
    static const std::vector<Layout> dragonform = {{"wingl", -22, 40, 20, 12, true}, {"body", 0, 20, 24, 30, true}, {"tail", -16, 14, 14, 6, true},
                  {"head", 6, 54, 14, 12, true},    {"wingr", 22, 40, 20, 12, true}, {"a_wingr", 22, 44, 10, 6, false}};
    static const std::vector<Layout> beast = {{"legl", -10, 0, 8, 16, true}, {"legr", 10, 0, 8, 16, true}, {"body", 0, 16, 30, 20, true},
                  {"clawl", -18, 22, 8, 10, true}, {"clawr", 18, 22, 8, 10, true}, {"head", 0, 38, 16, 12, true}};
    static const std::vector<Layout> golem = {{"body", 0, 0, 34, 40, true}, {"arml", -22, 14, 10, 26, true}, {"armr", 22, 14, 10, 26, true},
                  {"head", 0, 42, 18, 14, true}, {"eyel", -4, 48, 4, 4, true}, {"eyer", 4, 48, 4, 4, true}};
    const std::vector<Layout>* const all[] = {&humanoid, &mount, &dragonform, &beast, &golem};
    const std::vector<Layout>& layout = *all[int(kind)];
    FigureSpec spec;
    spec.kind = kind;
    spec.name = name;
    int colourIndex = int(kind) * 12;
    for (size_t i = 0; i < layout.size(); ++i) {
        const Layout& l = layout[i];
        spec.parts.push_back(
            {l.name, int16_t(i), l.x, l.y, l.w, l.h, paletteColour(seed, colourIndex++), l.skin});
    }
    return spec;
}

std::string skinFrameName(const FigureSpec& figure, const FigurePartSpec& part)
{
    return figure.name + "_" + part.name + ".png";
}

BafFile figureAnimation(const FigureSpec& figure)
{
    BafFile file;
    const auto& actions = figureActions();
    for (size_t a = 0; a < actions.size(); ++a)
        file.actions.push_back({int16_t(a), actions[a].name, {}});
    for (const FigurePartSpec& part : figure.parts) {
        file.parts.push_back({part.id, part.name, {}});
        if (part.skinImage)
            file.images.push_back({part.id, skinFrameName(figure, part), {}});
    }
    for (size_t a = 0; a < actions.size(); ++a) {
        const FigureActionSpec& action = actions[a];
        BafBlock block;
        block.actionId = int16_t(a);
        for (size_t p = 0; p < figure.parts.size(); ++p) {
            const FigurePartSpec& part = figure.parts[p];
            BafGroup group;
            group.partId = part.id;
            for (int16_t f = 0; f < action.frames; ++f) {
                BafRecord r;
                // A small sway, so consecutive frames differ.
                r.x = float(part.x + (f % 4) - 1);
                r.y = float(part.y);
                r.partFrame = f * 2 >= action.frames ? 1 : 0;
                r.imageId = part.skinImage ? part.id : int16_t(-1);
                r.frameNumber = f;
                if (p == 0) {
                    if (f == action.contactFrame)
                        r.flags |= kContactFlag;
                    if (f == action.centreFrame)
                        r.flags |= kCentreFlag;
                    if (f == action.effectFrame)
                        r.flags |= kEffectFlag;
                    if (f == action.pairFrame)
                        r.flags |= kPairFlag;
                }
                group.records.push_back(r);
            }
            block.groups.push_back(std::move(group));
        }
        file.blocks.push_back(std::move(block));
    }
    return file;
}

Atlas figureSkin(const FigureSpec& figure)
{
    std::vector<AtlasPicture> pictures;
    for (const FigurePartSpec& part : figure.parts) {
        if (part.skinImage)
            pictures.push_back({skinFrameName(figure, part), part.width, part.height, part.rgb});
    }
    return buildAtlas(pictures, "skin.pvr.ccz");
}

Bytes skeletonPackage(const FigureSpec& figure)
{
    const Atlas skin = figureSkin(figure);
    return writeTar({{"actions.baf", writeBaf(figureAnimation(figure))},
                     {"skin.pvr.ccz", skin.pvrCcz},
                     {"skin.pvr.plist", skin.plist}});
}

std::string slotItemFrameName(const std::string& prefix, uint8_t partFrame)
{
    return prefix + "_" + char('0' + partFrame / 10) + char('0' + partFrame % 10) + ".png";
}

std::string partFrameName(const std::string& prefix, const std::string& part, uint8_t partFrame)
{
    return slotItemFrameName(prefix + "_" + part, partFrame);
}

std::string femaleWeaponFrameName(const std::string& prefix, const std::string& part, uint8_t partFrame)
{
    return slotItemFrameName(prefix + "_f" + part, partFrame);
}

DecorationSpec slotItemDecoration(const std::string& prefix, uint32_t rgb)
{
    DecorationSpec d{prefix, {}};
    for (uint8_t f = 0; f < 2; ++f)
        d.pictures.push_back({slotItemFrameName(prefix, f), 12, 16, rgb});
    return d;
}

DecorationSpec weaponDecoration(const std::string& prefix, const std::vector<std::string>& parts, uint32_t rgb,
                                std::optional<uint32_t> femaleRgb)
{
    DecorationSpec d{prefix, {}};
    for (const std::string& part : parts) {
        for (uint8_t f = 0; f < 2; ++f) {
            d.pictures.push_back({partFrameName(prefix, part, f), 6, 28, rgb});
            if (femaleRgb)
                d.pictures.push_back({femaleWeaponFrameName(prefix, part, f), 6, 24, *femaleRgb});
        }
    }
    return d;
}

DecorationSpec lookDecoration(const std::string& prefix, const std::vector<std::string>& parts, uint32_t rgb)
{
    DecorationSpec d{prefix, {}};
    for (const std::string& part : parts) {
        for (uint8_t f = 0; f < 2; ++f)
            d.pictures.push_back({partFrameName(prefix, part, f), 12, 8, rgb});
    }
    return d;
}

Bytes decorationPackage(const DecorationSpec& decoration)
{
    const Atlas atlas = buildAtlas(decoration.pictures, "atlas.pvr.ccz");
    return writeTar({{"atlas.pvr.ccz", atlas.pvrCcz}, {"atlas.pvr.plist", atlas.plist}});
}

const std::vector<std::string>& fightPreloaders()
{
    static const std::vector<std::string> names = {"beast"};
    return names;
}

std::vector<FigureFile> skeletonBundleFiles(uint32_t seed)
{
    const std::string dir = "static/data/arena/";
    std::vector<FigureFile> files;
    const auto add = [&](const std::string& file, FigureKind kind, const std::string& name) {
        files.push_back({dir + file, skeletonPackage(figureSpec(kind, name, seed))});
    };
    // The default bodies are worn like a body item: decoration packages
    // whose frames are named "<package base>_body_NN".
    files.push_back({dir + "male_default_body.tar",
                     decorationPackage(slotItemDecoration("male_default_body_body", paletteColour(seed, 90)))});
    files.push_back({dir + "female_default_body.tar",
                     decorationPackage(slotItemDecoration("female_default_body_body", paletteColour(seed, 91)))});
    add("ghost_man.tar", FigureKind::Humanoid, "ghost_man");
    add("ghost_woman.tar", FigureKind::Humanoid, "ghost_woman");
    add("ghost_man_mount.tar", FigureKind::Mount, "ghost_man_mount");
    add("ghost_dragonform.tar", FigureKind::Dragonform, "ghost_dragonform");
    for (const std::string& preloader : fightPreloaders())
        add("ghost_" + preloader + ".tar", FigureKind::BotBeast, "ghost_" + preloader);
    return files;
}

std::string characterSkeletonPath(int gender, int weaponType)
{
    return std::string("data/figures/skeletons/") + (gender == 2 ? "female" : "male") + "_" +
           std::to_string(weaponType) + ".tar";
}

std::string botSkeletonPath(int variant)
{
    static const char* const names[] = {"beast", "golem", "dragonform"};
    return std::string("data/figures/bots/") + names[variant % 3] + ".tar";
}

std::string mountSkeletonPath() { return "data/figures/mounts/mount.tar"; }

std::string lookPackagePath(int index) { return "data/figures/looks/look" + std::to_string(index) + ".tar"; }

std::string itemPackagePath(const std::string& name) { return "data/figures/items/" + name + ".tar"; }

// Decorations take the palette's upper half; the figures use the lower.
uint32_t worldDecorationColour(uint32_t seed, const std::string& name)
{
    static const char* const items[] = {"sword", "swordFemale", "axe", "mail", "helm"};
    for (int i = 0; i < kWorldLooks; ++i)
        if (name == "look" + std::to_string(i))
            return paletteColour(seed, 60 + i);
    for (int i = 0; i < 5; ++i)
        if (name == items[i])
            return paletteColour(seed, 60 + kWorldLooks + i);
    return 0;
}

std::vector<FigureFile> worldFiles(uint32_t seed)
{
    std::vector<FigureFile> files;
    for (int gender = 1; gender <= 2; ++gender) {
        for (int type = 0; type < 4; ++type) {
            const std::string name = (gender == 2 ? "female_" : "male_") + std::to_string(type);
            files.push_back({characterSkeletonPath(gender, type),
                             skeletonPackage(figureSpec(FigureKind::Humanoid, name, seed))});
        }
    }
    const FigureKind bots[] = {FigureKind::BotBeast, FigureKind::BotGolem, FigureKind::Dragonform};
    for (int i = 0; i < 3; ++i) {
        files.push_back(
            {botSkeletonPath(i), skeletonPackage(figureSpec(bots[i], "bot" + std::to_string(i), seed))});
    }
    files.push_back({mountSkeletonPath(), skeletonPackage(figureSpec(FigureKind::Mount, "mount", seed))});
    for (int i = 0; i < kWorldLooks; ++i) {
        const std::string base = "look" + std::to_string(i);
        files.push_back({lookPackagePath(i),
                         decorationPackage(lookDecoration(base, {"head"}, worldDecorationColour(seed, base)))});
    }
    files.push_back({itemPackagePath("sword"),
                     decorationPackage(weaponDecoration("sword", {"weapon1"}, worldDecorationColour(seed, "sword"),
                                                        worldDecorationColour(seed, "swordFemale")))});
    files.push_back({itemPackagePath("axe"), decorationPackage(weaponDecoration(
                                                 "axe", {"weapon2"}, worldDecorationColour(seed, "axe"), {}))});
    files.push_back({itemPackagePath("mail"), decorationPackage(lookDecoration(
                                                  "mail", {"body", "hand"}, worldDecorationColour(seed, "mail")))});
    files.push_back({itemPackagePath("helm"),
                     decorationPackage(lookDecoration("helm", {"head"}, worldDecorationColour(seed, "helm")))});
    return files;
}

} // namespace figures
