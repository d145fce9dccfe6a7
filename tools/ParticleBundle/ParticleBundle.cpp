// Writes the client's particle effects: the effects file tvn_fx.ptc (the
// eight bytes "TVNPTC" 0 1, then one AMF3 object with the emitters in
// folders, the materials and every particle picture as PNG) and the prepared
// atlas tvn_fx.png holding the same pictures at the places the file names.
// Everything is drawn from formulas, so every run writes the same bytes.
//
//   ParticleBundle <output folder>


#include "../common/PngEncode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "ParticleBundle: %s\n", message.c_str());
    std::exit(1);
}

// ---- AMF3 values and their encoding ----

struct Value {
    enum Kind { Int, Double, Bool, String, Bytes, List, Object } kind = Int;
    int32_t i = 0;
    double d = 0.0;
    bool b = false;
    std::string s;
    std::vector<uint8_t> bytes;
    std::vector<Value> list;
    std::map<std::string, Value> members;

    Value() = default;
    Value(int32_t v) : kind(Int), i(v) {}
    Value(double v) : kind(Double), d(v) {}
    Value(bool v) : kind(Bool), b(v) {}
    Value(const char* v) : kind(String), s(v) {}
    Value(std::string v) : kind(String), s(std::move(v)) {}
    static Value makeBytes(std::vector<uint8_t> v)
    {
        Value x;
        x.kind = Bytes;
        x.bytes = std::move(v);
        return x;
    }
    static Value makeList() { Value x; x.kind = List; return x; }
    static Value makeObject() { Value x; x.kind = Object; return x; }
    Value& operator[](const std::string& key) { kind = Object; return members[key]; }
};

void writeU29(std::vector<uint8_t>& out, uint32_t v)
{
    if (v < 0x80) {
        out.push_back(uint8_t(v));
    } else if (v < 0x4000) {
        out.push_back(uint8_t(v >> 7 | 0x80));
        out.push_back(uint8_t(v & 0x7F));
    } else if (v < 0x200000) {
        out.push_back(uint8_t(v >> 14 | 0x80));
        out.push_back(uint8_t((v >> 7 & 0x7F) | 0x80));
        out.push_back(uint8_t(v & 0x7F));
    } else if (v < 0x40000000) {
        out.push_back(uint8_t(v >> 22 | 0x80));
        out.push_back(uint8_t((v >> 15 & 0x7F) | 0x80));
        out.push_back(uint8_t((v >> 8 & 0x7F) | 0x80));
        out.push_back(uint8_t(v & 0xFF));
    } else {
        fail("a length too large for AMF3");
    }
}

// Texts are written inline every time: references are optional in AMF3.
void writeText(std::vector<uint8_t>& out, const std::string& s)
{
    writeU29(out, uint32_t(s.size()) << 1 | 1);
    out.insert(out.end(), s.begin(), s.end());
}

void encode(std::vector<uint8_t>& out, const Value& v)
{
    switch (v.kind) {
    case Value::Int:
        if (v.i >= -(1 << 28) && v.i < (1 << 28)) {
            out.push_back(0x04);
            writeU29(out, uint32_t(v.i) & 0x1FFFFFFF);
            return;
        }
        encode(out, Value(double(v.i)));
        return;
    case Value::Double: {
        out.push_back(0x05);
        uint64_t bits;
        std::memcpy(&bits, &v.d, 8);
        for (int i = 7; i >= 0; --i)
            out.push_back(uint8_t(bits >> (i * 8)));
        return;
    }
    case Value::Bool: out.push_back(v.b ? 0x03 : 0x02); return;
    case Value::String:
        out.push_back(0x06);
        writeText(out, v.s);
        return;
    case Value::Bytes:
        out.push_back(0x0C);
        writeU29(out, uint32_t(v.bytes.size()) << 1 | 1);
        out.insert(out.end(), v.bytes.begin(), v.bytes.end());
        return;
    case Value::List:
        out.push_back(0x09);
        writeU29(out, uint32_t(v.list.size()) << 1 | 1);
        out.push_back(0x01);
        for (const auto& e : v.list)
            encode(out, e);
        return;
    case Value::Object:
        // An anonymous dynamic object: inline traits, no sealed members.
        out.push_back(0x0A);
        out.push_back(0x0B);
        out.push_back(0x01);
        for (const auto& m : v.members) {
            writeText(out, m.first);
            encode(out, m.second);
        }
        out.push_back(0x01);
        return;
    }
}

// ---- pictures ----

struct Image {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> rgba;
};

std::vector<uint8_t> encodePng(const Image& img)
{
    std::vector<uint8_t> out = encodeRgbaPng(img.w, img.h, img.rgba.data(), 9);
    if (out.empty())
        fail("cannot encode a PNG");
    return out;
}

// A white picture whose alpha is the shape's coverage at each pixel centre
// (u, v in -1..1); the emitters tint it.
Image drawShape(int size, const std::function<double(double, double)>& alpha)
{
    Image img;
    img.w = img.h = size;
    img.rgba.resize(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size * 2.0 - 1.0;
            const double v = (y + 0.5) / size * 2.0 - 1.0;
            const double a = std::min(1.0, std::max(0.0, alpha(u, v)));
            uint8_t* p = &img.rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            p[0] = p[1] = p[2] = 0xFF;
            p[3] = uint8_t(std::lround(a * 255.0));
        }
    return img;
}

struct Frame {
    std::string name;
    Image image;
    int x = 0;
    int y = 0;
};

std::vector<Frame> drawFrames()
{
    const double pi = 3.14159265358979323846;
    auto radius = [](double u, double v) { return std::sqrt(u * u + v * v); };
    std::vector<Frame> frames;
    frames.push_back({"glow", drawShape(64, [&](double u, double v) {
                          const double r = radius(u, v);
                          return std::pow(std::max(0.0, 1.0 - r), 2.0);
                      })});
    frames.push_back({"dot", drawShape(32, [&](double u, double v) {
                          return (0.8 - radius(u, v)) * 8.0;
                      })});
    frames.push_back({"spark", drawShape(32, [&](double u, double v) {
                          const double a = std::max(0.0, 1.0 - std::fabs(u) * 12.0) * (1.0 - std::fabs(v));
                          const double b = std::max(0.0, 1.0 - std::fabs(v) * 12.0) * (1.0 - std::fabs(u));
                          return a + b;
                      })});
    frames.push_back({"star", drawShape(64, [&](double u, double v) {
                          const double r = radius(u, v);
                          const double t = std::atan2(v, u);
                          const double edge = 0.35 + 0.6 * std::pow(std::fabs(std::cos(2.5 * t)), 4.0);
                          return (edge - r) * 10.0;
                      })});
    frames.push_back({"ring", drawShape(64, [&](double u, double v) {
                          return 1.0 - std::fabs(radius(u, v) - 0.7) * 8.0;
                      })});
    frames.push_back({"smoke", drawShape(64, [&](double u, double v) {
                          const double r = radius(u, v);
                          const double wobble = 0.1 * std::sin(7.0 * u + 3.0) * std::cos(5.0 * v + 1.0);
                          return (1.0 - r + wobble) * 0.7;
                      })});
    frames.push_back({"flame", drawShape(32, [&](double u, double v) {
                          const double w = 0.6 * (1.0 - (v + 1.0) / 2.0) + 0.1;
                          return (w - std::fabs(u)) * 5.0 * (1.0 - std::fabs(v));
                      })});
    frames.push_back({"flake", drawShape(32, [&](double u, double v) {
                          const double r = radius(u, v);
                          const double t = std::atan2(v, u);
                          const double arm = std::fabs(std::sin(3.0 * t)) * r;
                          return std::max((0.08 - arm) * 12.0 * std::max(0.0, 0.9 - r), (0.2 - r) * 5.0);
                      })});
    frames.push_back({"square", drawShape(32, [&](double u, double v) {
                          return (0.7 - std::max(std::fabs(u), std::fabs(v))) * 10.0;
                      })});
    frames.push_back({"wave", drawShape(64, [&](double u, double v) {
                          return (0.15 - std::fabs(v - 0.3 * std::sin(u * pi))) * 8.0 * (1.0 - std::fabs(u));
                      })});
    return frames;
}

// Shelves, largest pictures first, one pixel apart.
Image packAtlas(std::vector<Frame>& frames, int size)
{
    std::vector<size_t> order(frames.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return frames[a].image.h > frames[b].image.h; });
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        Frame& f = frames[i];
        if (x + f.image.w > size) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        if (y + f.image.h > size)
            fail("the pictures do not fit the atlas");
        f.x = x;
        f.y = y;
        x += f.image.w + 1;
        shelf = std::max(shelf, f.image.h);
    }
    Image atlas;
    atlas.w = atlas.h = size;
    atlas.rgba.assign(size_t(size) * size_t(size) * 4, 0);
    for (const Frame& f : frames)
        for (int row = 0; row < f.image.h; ++row)
            std::memcpy(&atlas.rgba[(size_t(f.y + row) * size_t(size) + size_t(f.x)) * 4],
                        &f.image.rgba[size_t(row) * size_t(f.image.w) * 4], size_t(f.image.w) * 4);
    return atlas;
}

// A texture stage of an emitter: its picture and wrap modes.
struct StageSpec {
    const char* frame;
    int wrapU;
    int wrapV;
};

struct EmitterSpec {
    const char* folder;
    const char* name;
    const char* frame;
    int material; // an index of kMaterials
    double duration;
    double rate;
    double life;
    double speed;
    double size;
    int32_t colour;
    bool interval1;
    int blend = -1; // -1: the material's own (1 for the additive one, else 0)
    std::vector<StageSpec> stages = {};
};

// The materials: each stage is the kit's eight values (two the shaders do not
// read, then the colour operation and its arguments, then the alpha
// operation and its arguments; arguments 0 running colour, 1 vertex colour,
// 2 texture; operations 0 first argument, 1 sum, 2 difference, 3 product,
// 4 product doubled, others product times 4).
struct MaterialSpec {
    std::vector<std::vector<int32_t>> stages;
    int32_t fragmentFlags; // bit 0: discard what is fully transparent
    int32_t vertexFlags;   // bit 0: vertex colour
    int32_t texCoords;
};

const MaterialSpec kMaterials[] = {
    // 0 normal and 1 additive: picture times vertex colour; they differ only
    // in a value the shaders do not read, so they share one program.
    {{{0, 0, 3, 2, 1, 3, 2, 1}}, 1, 1, 1},
    {{{0, 1, 3, 2, 1, 3, 2, 1}}, 1, 1, 1},
    // 2: two pictures; the second brightens the first where it shows
    // (doubled product of the running colour and the sample).
    {{{0, 0, 3, 2, 1, 3, 2, 1}, {1, 0, 4, 0, 2, 3, 0, 2}}, 0, 1, 2},
    // 3: colour from the picture tinted by the vertex colour, alpha from the
    // vertex colour alone.
    {{{0, 0, 3, 2, 1, 0, 1, 1}}, 0, 1, 1},
    // 4: no picture: the vertex colour.
    {{}, 0, 1, 0},
    // 5: the picture times the vertex colour times 4 in colour, the sum in
    // alpha; fully transparent fragments are discarded.
    {{{0, 0, 7, 2, 1, 1, 2, 1}}, 1, 1, 1},
};

// Names the game asks for, by folder.
const EmitterSpec kEmitters[] = {
    {"interface", "tap_uni", "ring", 1, 450, 40, 350, 60, 24, 0xFFF2C0, false},
    {"interface", "userinfo_bg", "glow", 1, 4000, 12, 2500, 12, 90, 0x8FC8FF, true},
    {"interface", "tutorial_arrow", "spark", 1, 1200, 30, 600, 40, 20, 0xFFE070, false},
    {"interface", "tutorial_circle", "ring", 1, 1500, 8, 1200, 0, 80, 0xFFFFFF, false},
    {"interface", "button_glow", "glow", 1, 900, 10, 700, 5, 50, 0xFFD27F, false},
    {"interface", "levelup", "star", 1, 2500, 60, 1400, 120, 28, 0xFFD700, false},
    {"interface", "quest_done", "star", 1, 1800, 40, 1200, 90, 24, 0x9CFF7A, false},
    {"interface", "achievement", "spark", 1, 2200, 50, 1300, 110, 22, 0xFFC040, false},
    {"interface", "bonus_star", "star", 1, 1200, 20, 900, 70, 30, 0xFFF080, false},
    {"interface", "chest_open", "spark", 1, 1600, 80, 900, 150, 18, 0xFFE9A0, false},
    {"interface", "craft_done", "dot", 1, 1400, 50, 800, 80, 12, 0x80E0FF, false},
    {"interface", "upgrade_success", "star", 1, 2000, 70, 1100, 130, 26, 0x7AFFB0, false},
    {"interface", "upgrade_fail", "smoke", 0, 1600, 25, 1200, 30, 48, 0x505050, false},
    {"interface", "bag", "dot", 1, 700, 30, 500, 50, 10, 0xFFFFFF, false},
    {"fight", "fight_2150ms", "glow", 1, 2150, 30, 1500, 40, 64, 0xFFB060, false},
    {"fight", "hit_fire", "flame", 1, 700, 120, 450, 160, 20, 0xFF6A20, false},
    {"fight", "hit_ice", "flake", 1, 700, 90, 500, 120, 18, 0x9FE6FF, false},
    {"fight", "hit_poison", "smoke", 0, 900, 60, 700, 60, 30, 0x6CCB3A, false},
    {"fight", "hit_lightning", "spark", 1, 500, 150, 250, 220, 24, 0xC8D8FF, false},
    {"fight", "heal", "dot", 1, 1200, 60, 900, 50, 14, 0x6CFF8A, false},
    {"fight", "shield", "ring", 1, 1500, 15, 1000, 0, 90, 0x80B0FF, true},
    {"fight", "crit", "star", 1, 600, 100, 400, 200, 26, 0xFF3030, false},
    {"fight", "dodge", "wave", 0, 500, 30, 400, 100, 40, 0xE0E0E0, false},
    {"fight", "block", "square", 0, 500, 40, 350, 80, 16, 0xC0C0C0, false},
    {"fight", "reflect", "ring", 1, 600, 30, 450, 60, 50, 0xE080FF, false},
    {"fight", "death_smoke", "smoke", 0, 2000, 40, 1600, 35, 60, 0x303030, false},
    {"fight", "stun_stars", "star", 1, 1500, 12, 1000, 20, 16, 0xFFFF80, true},
    {"fight", "buff_glow", "glow", 1, 1500, 15, 1000, 10, 60, 0x80FFD0, true},
    {"fight", "debuff_dark", "smoke", 0, 1500, 20, 1200, 15, 50, 0x402060, true},
    {"world", "bg_snow", "flake", 0, 10000, 20, 6000, 30, 12, 0xFFFFFF, true},
    {"world", "bg_embers", "dot", 1, 10000, 15, 4000, 25, 8, 0xFF8030, true},
    {"world", "bg_fireflies", "glow", 1, 10000, 6, 5000, 10, 14, 0xC8FF60, true},
    {"world", "portal", "ring", 1, 3000, 25, 1500, 20, 70, 0x9A60FF, true},
    {"world", "sea_splash", "wave", 0, 900, 50, 700, 90, 30, 0xBFE8FF, false},
    {"world", "cannon_smoke", "smoke", 0, 1500, 35, 1200, 45, 56, 0x8A8A8A, false},
    {"world", "rain", "spark", 0, 10000, 80, 900, 300, 10, 0xA0C0E0, true},
    // Effects that exercise the render device: every blending, stage and
    // wrap mode the kit can ask for.
    {"device", "device_additive", "glow", 1, 3000, 40, 1500, 30, 40, 0xFF8040, false},
    {"device", "device_normal", "glow", 0, 3000, 40, 1500, 30, 40, 0x4080FF, false},
    {"device", "device_two_stages", "glow", 2, 3000, 30, 1500, 30, 48, 0xFFFFFF, false, 0,
     {{"glow", 0, 1}, {"ring", 2, 3}}},
    {"device", "device_alpha_op", "star", 3, 3000, 30, 1500, 30, 40, 0xFFE080, false},
    {"device", "device_untextured", "", 4, 3000, 30, 1500, 30, 12, 0x80FF80, false},
    {"device", "device_discard", "dot", 5, 3000, 30, 1500, 30, 24, 0x303030, false, 2},
    {"device", "device_repeat", "glow", 0, 3000, 30, 1500, 30, 40, 0xFFFFFF, false, -1, {{"glow", 0, 0}}},
    {"device", "device_mirror", "glow", 0, 3000, 30, 1500, 30, 40, 0xFFFFFF, false, -1, {{"glow", 1, 1}}},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        fail("usage: ParticleBundle <output folder>");
    const std::filesystem::path out(argv[1]);
    std::filesystem::create_directories(out);

    const int atlasSize = 256;
    std::vector<Frame> frames = drawFrames();
    const Image atlas = packAtlas(frames, atlasSize);

    Value doc = Value::makeObject();
    doc["name"] = "tvn_fx.ptc";
    Value atlases = Value::makeList();
    Value prepared = Value::makeObject();
    prepared["file"] = "tvn_fx.png";
    prepared["width"] = int32_t(atlasSize);
    prepared["height"] = int32_t(atlasSize);
    atlases.list.push_back(prepared);
    doc["atlases"] = atlases;

    std::map<std::string, int32_t> frameIndex;
    Value frameList = Value::makeList();
    for (const Frame& f : frames) {
        Value v = Value::makeObject();
        v["png"] = Value::makeBytes(encodePng(f.image));
        v["x"] = int32_t(f.x);
        v["y"] = int32_t(f.y);
        v["width"] = int32_t(f.image.w);
        v["height"] = int32_t(f.image.h);
        frameIndex[f.name] = int32_t(frameList.list.size());
        frameList.list.push_back(v);
    }
    doc["frames"] = frameList;

    Value materials = Value::makeList();
    for (const MaterialSpec& spec : kMaterials) {
        Value m = Value::makeObject();
        Value stages = Value::makeList();
        for (const auto& values : spec.stages) {
            Value stage = Value::makeList();
            for (int32_t v : values)
                stage.list.push_back(Value(v));
            stages.list.push_back(stage);
        }
        m["stages"] = stages;
        m["fragmentFlags"] = spec.fragmentFlags;
        m["vertexFlags"] = spec.vertexFlags;
        m["texCoords"] = spec.texCoords;
        materials.list.push_back(m);
    }
    doc["materials"] = materials;

    Value root = Value::makeObject();
    Value folders = Value::makeList();
    std::vector<std::string> folderNames;
    for (const auto& e : kEmitters)
        if (std::find(folderNames.begin(), folderNames.end(), e.folder) == folderNames.end())
            folderNames.push_back(e.folder);
    for (const auto& folderName : folderNames) {
        Value folder = Value::makeObject();
        folder["name"] = folderName;
        Value emitters = Value::makeList();
        for (const auto& e : kEmitters) {
            if (folderName != e.folder)
                continue;
            auto pictureOf = [&](const char* name) {
                auto frame = frameIndex.find(name);
                if (frame == frameIndex.end())
                    fail(std::string("no picture ") + name);
                return frame->second;
            };
            Value v = Value::makeObject();
            v["name"] = e.name;
            v["duration"] = e.duration;
            v["updateTime"] = 33.0;
            v["interval1"] = e.interval1;
            v["interpolation"] = true;
            if (*e.frame)
                v["frame"] = pictureOf(e.frame);
            v["material"] = int32_t(e.material);
            v["blend"] = int32_t(e.blend >= 0 ? e.blend : e.material == 1 ? 1 : 0);
            if (!e.stages.empty()) {
                Value textures = Value::makeList();
                for (const StageSpec& stage : e.stages) {
                    Value t = Value::makeObject();
                    t["frame"] = pictureOf(stage.frame);
                    t["wrapU"] = int32_t(stage.wrapU);
                    t["wrapV"] = int32_t(stage.wrapV);
                    textures.list.push_back(t);
                }
                v["textures"] = textures;
            }
            v["rate"] = e.rate;
            v["life"] = e.life;
            v["speed"] = e.speed;
            v["size"] = e.size;
            v["colour"] = e.colour;
            emitters.list.push_back(v);
        }
        folder["emitters"] = emitters;
        folders.list.push_back(folder);
    }
    root["folders"] = folders;
    doc["root"] = root;

    std::vector<uint8_t> file = {'T', 'V', 'N', 'P', 'T', 'C', 0, 1};
    encode(file, doc);

    auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::filesystem::path path = out / name;
        const std::filesystem::path temp = out / (name + ".tmp");
        {
            std::ofstream f(temp, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            if (!f)
                fail("cannot write " + temp.string());
        }
        std::filesystem::rename(temp, path);
    };
    write("tvn_fx.ptc", file);
    write("tvn_fx.png", encodePng(atlas));
    return 0;
}
