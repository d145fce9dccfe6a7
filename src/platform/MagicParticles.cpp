#include "platform/MagicParticles.h"

#include "core/Amf.h"
#include "engine/CCImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace magicparticles_detail {

platform::MagicConfiguration& config()
{
    static platform::MagicConfiguration c;
    return c;
}

struct EmitterDef {
    std::string name;
    double duration = 1000.0;
    double updateTime = 33.0;
    bool interval1 = false;
    bool interpolation = true;
    int32_t frame = -1;    // kit-wide frame index
    int32_t material = -1; // kit-wide material index
    double rate = 0.0;
    double life = 0.0;
    double speed = 0.0;
    double size = 0.0;
    int32_t colour = 0xFFFFFF;
    int32_t blend = 0;
    // The picture (kit-wide frame index) and wrap modes of each texture stage.
    struct Stage {
        int32_t frame = -1;
        int32_t wrapU = 2;
        int32_t wrapV = 2;
    };
    std::vector<Stage> stages;
};

struct Folder {
    std::string name;
    Folder* parent = nullptr;
    std::vector<std::unique_ptr<Folder>> folders;
    std::vector<EmitterDef> emitters;
};

struct StaticAtlas {
    std::string file;
    int32_t width = 0;
    int32_t height = 0;
};

struct Frame {
    std::vector<uint8_t> png;
    int32_t width = 0;
    int32_t height = 0;
    // Its place: in the file's prepared atlas, or where the kit put it in an
    // atlas it built; atlas -1 before either.
    int32_t x = 0;
    int32_t y = 0;
    int32_t atlas = -1;
    int32_t atlasWidth = 0;
    int32_t atlasHeight = 0;
};

struct File {
    std::string name;
    std::vector<StaticAtlas> atlases;
    bool hasTextures = false;
    std::unique_ptr<Folder> root;
    Folder* current = nullptr;
    std::string findName;
};

struct Emitter {
    std::shared_ptr<const EmitterDef> def;
    MAGIC_POSITION position;
    float direction = 0.0f;
    float scale = 1.0f;
    int32_t positionMode = 0;
    int32_t directionMode = 0;
    bool interpolation = true;
    bool interrupt = false;
    double interruptAt = 0.0;
    double time = 0.0;
    bool stopped = false;
    bool ended = false;
};

struct Material {
    std::vector<MAGIC_TEXTURE_STATES> stages;
    int32_t flags = 0;
    int32_t flagsVertex = 0;
    int32_t textureCoordinates = 0;
};

// An atlas the kit builds: frames are placed on shelves, left to right.
struct BuiltAtlas {
    int32_t index = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t shelfX = 0;
    int32_t shelfY = 0;
    int32_t shelfHeight = 0;
};

struct Change {
    MAGIC_CHANGE_ATLAS change;
    std::string file;
    std::vector<uint8_t> pixels;
};

struct Kit {
    std::map<HM_STREAM, std::pair<const uint8_t*, uint32_t>> streams;
    std::map<HM_FILE, File> files;
    std::map<HM_EMITTER, Emitter> emitters;
    std::vector<Frame> frames;
    std::vector<Material> materials;
    std::vector<BuiltAtlas> built;
    std::deque<Change> changes;
    Change current;
    int32_t nextStream = 1;
    int32_t nextFile = 1;
    HM_EMITTER nextEmitter = 1;
    // Indices of prepared and built atlases share one numbering.
    int32_t nextAtlas = 0;
};

// Never destroyed: the particle manager and emitter objects may call the kit
// from static destructors at exit.
Kit& kit()
{
    static Kit* k = new Kit;
    return *k;
}

Emitter* emitter(HM_EMITTER handle)
{
    auto& emitters = kit().emitters;
    auto it = emitters.find(handle);
    return it == emitters.end() ? nullptr : &it->second;
}

File* file(HM_FILE handle)
{
    auto& files = kit().files;
    auto it = files.find(handle);
    return it == files.end() ? nullptr : &it->second;
}

// ---- the effects file reader ----

const char kMagic[8] = {'T', 'V', 'N', 'P', 'T', 'C', 0, 1};

// Reading state: the counts that bound the whole file.
struct Reader {
    int32_t emitters = 0;
    int32_t folders = 0;
    int32_t frameBase = 0;
    int32_t frameCount = 0;
    int32_t materialBase = 0;
    int32_t materialCount = 0;
};

bool isObject(const core::Amf& v) { return v.isArray() && v.dense().empty(); }
bool isList(const core::Amf& v) { return v.isArray() && v.members().empty(); }

// A member: absent keeps def; a number that is integral and within the range
// is taken; anything else refuses.
bool readInt(const core::Amf& object, const char* key, int32_t low, int32_t high, int32_t& out)
{
    const core::Amf* v = object.find(key);
    if (!v)
        return true;
    if (v->isInt()) {
        out = v->intValue();
    } else if (v->isDouble()) {
        const double d = v->doubleValue();
        if (!std::isfinite(d) || d != std::floor(d) || d < double(low) || d > double(high))
            return false;
        out = int32_t(d);
    } else {
        return false;
    }
    return out >= low && out <= high;
}

bool readNumber(const core::Amf& object, const char* key, double low, double high, double& out)
{
    const core::Amf* v = object.find(key);
    if (!v)
        return true;
    if (!v->isNumber())
        return false;
    const double d = v->isInt() ? double(v->intValue()) : v->doubleValue();
    if (!std::isfinite(d) || d < low || d > high)
        return false;
    out = d;
    return true;
}

bool readBool(const core::Amf& object, const char* key, bool& out)
{
    const core::Amf* v = object.find(key);
    if (!v)
        return true;
    if (!v->isBool())
        return false;
    out = v->toBool();
    return true;
}

bool validName(const core::Amf* v)
{
    if (!v || !v->isString())
        return false;
    const std::string& s = v->str();
    return !s.empty() && s.size() <= size_t(platform::kMagicMaxNameBytes) && s != "." && s != ".." &&
           s.find('/') == std::string::npos && s.find('\0') == std::string::npos;
}

bool readEmitter(const core::Amf& v, const Reader& r, EmitterDef& e)
{
    if (!isObject(v) || !validName(v.find("name")))
        return false;
    e.name = v.find("name")->str();
    int32_t frame = -1;
    int32_t material = -1;
    if (!readNumber(v, "duration", 1.0, 3600000.0, e.duration) ||
        !readNumber(v, "updateTime", 1.0, 1000.0, e.updateTime) || !readBool(v, "interval1", e.interval1) ||
        !readBool(v, "interpolation", e.interpolation) || !readInt(v, "frame", -1, r.frameCount - 1, frame) ||
        !readInt(v, "material", -1, r.materialCount - 1, material) ||
        !readNumber(v, "rate", 0.0, 10000.0, e.rate) || !readNumber(v, "life", 0.0, 3600000.0, e.life) ||
        !readNumber(v, "speed", -1e6, 1e6, e.speed) || !readNumber(v, "size", 0.0, 1e6, e.size) ||
        !readInt(v, "colour", 0, 0xFFFFFF, e.colour) || !readInt(v, "blend", 0, 2, e.blend))
        return false;
    e.frame = frame < 0 ? -1 : r.frameBase + frame;
    e.material = material < 0 ? -1 : r.materialBase + material;
    if (const core::Amf* textures = v.find("textures")) {
        if (!isList(*textures) || textures->denseCount() > size_t(platform::kMagicMaxStages))
            return false;
        for (const core::Amf& t : textures->dense()) {
            EmitterDef::Stage stage;
            int32_t stageFrame = -1;
            if (!isObject(t) || !t.find("frame") || !readInt(t, "frame", 0, r.frameCount - 1, stageFrame) ||
                !readInt(t, "wrapU", 0, 3, stage.wrapU) || !readInt(t, "wrapV", 0, 3, stage.wrapV))
                return false;
            stage.frame = r.frameBase + stageFrame;
            e.stages.push_back(stage);
        }
    } else if (e.frame >= 0) {
        EmitterDef::Stage stage;
        stage.frame = e.frame;
        e.stages.push_back(stage);
    }
    return true;
}

bool readFolder(const core::Amf& v, Reader& r, Folder& folder, int depth)
{
    if (!isObject(v) || depth > platform::kMagicMaxFolderDepth)
        return false;
    if (const core::Amf* emitters = v.find("emitters")) {
        if (!isList(*emitters))
            return false;
        for (const core::Amf& e : emitters->dense()) {
            if (++r.emitters > platform::kMagicMaxEmitters)
                return false;
            EmitterDef def;
            if (!readEmitter(e, r, def))
                return false;
            folder.emitters.push_back(std::move(def));
        }
    }
    if (const core::Amf* folders = v.find("folders")) {
        if (!isList(*folders))
            return false;
        for (const core::Amf& f : folders->dense()) {
            if (++r.folders > platform::kMagicMaxEmitters || !isObject(f) || !validName(f.find("name")))
                return false;
            auto child = std::make_unique<Folder>();
            child->name = f.find("name")->str();
            child->parent = &folder;
            if (!readFolder(f, r, *child, depth + 1))
                return false;
            folder.folders.push_back(std::move(child));
        }
    }
    return true;
}

// The PNG signature and the size its header claims.
bool pngSize(const std::vector<uint8_t>& png, int32_t& width, int32_t& height)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 24 || std::memcmp(png.data(), signature, 8) != 0 || std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        return false;
    auto be32 = [&](size_t at) {
        return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
    };
    const uint32_t w = be32(16);
    const uint32_t h = be32(20);
    if (w == 0 || h == 0 || w > uint32_t(platform::kMagicMaxAtlasSide) || h > uint32_t(platform::kMagicMaxAtlasSide))
        return false;
    width = int32_t(w);
    height = int32_t(h);
    return true;
}

// Reads a whole file; on refusal nothing of it is kept.
bool readFile(const uint8_t* data, uint32_t length, File& out, std::vector<Frame>& frames,
              std::vector<Material>& materials)
{
    if (!data || length < sizeof(kMagic) || length > platform::kMagicMaxFileBytes ||
        std::memcmp(data, kMagic, sizeof(kMagic)) != 0)
        return false;
    core::Amf doc;
    const int32_t body = int32_t(length - sizeof(kMagic));
    if (doc.decode(data + sizeof(kMagic), body) != body || !isObject(doc))
        return false;

    const core::Amf* name = doc.find("name");
    if (name && !validName(name))
        return false;
    out.name = name ? name->str() : std::string();

    if (const core::Amf* atlases = doc.find("atlases")) {
        if (!isList(*atlases) || atlases->denseCount() > 64)
            return false;
        for (const core::Amf& a : atlases->dense()) {
            StaticAtlas atlas;
            if (!isObject(a) || !validName(a.find("file")) ||
                !readInt(a, "width", 1, platform::kMagicMaxAtlasSide, atlas.width) ||
                !readInt(a, "height", 1, platform::kMagicMaxAtlasSide, atlas.height) || !a.find("width") ||
                !a.find("height"))
                return false;
            atlas.file = a.find("file")->str();
            out.atlases.push_back(std::move(atlas));
        }
    }

    Reader r;
    r.frameBase = int32_t(frames.size());
    r.materialBase = int32_t(materials.size());
    std::vector<Frame> newFrames;
    if (const core::Amf* list = doc.find("frames")) {
        if (!isList(*list) || list->denseCount() > size_t(platform::kMagicMaxFrames))
            return false;
        for (const core::Amf& f : list->dense()) {
            const core::Amf* png = isObject(f) ? f.find("png") : nullptr;
            if (!png || !png->isByteArray())
                return false;
            Frame frame;
            frame.png = png->bytes();
            int32_t w = 0, h = 0, x = 0, y = 0;
            if (!pngSize(frame.png, frame.width, frame.height) ||
                !readInt(f, "width", 1, platform::kMagicMaxAtlasSide, w) ||
                !readInt(f, "height", 1, platform::kMagicMaxAtlasSide, h) || w != frame.width ||
                h != frame.height || !readInt(f, "x", 0, platform::kMagicMaxAtlasSide, x) ||
                !readInt(f, "y", 0, platform::kMagicMaxAtlasSide, y))
                return false;
            if (!out.atlases.empty() &&
                (x + w > out.atlases.front().width || y + h > out.atlases.front().height))
                return false;
            frame.x = x;
            frame.y = y;
            newFrames.push_back(std::move(frame));
        }
    }
    r.frameCount = int32_t(newFrames.size());
    out.hasTextures = !newFrames.empty();

    std::vector<Material> newMaterials;
    if (const core::Amf* list = doc.find("materials")) {
        if (!isList(*list) || list->denseCount() > size_t(platform::kMagicMaxMaterials) ||
            materials.size() + list->denseCount() > size_t(platform::kMagicMaxMaterials) * 16)
            return false;
        for (const core::Amf& m : list->dense()) {
            Material material;
            if (!isObject(m) || !readInt(m, "fragmentFlags", 0, 0xFFFF, material.flags) ||
                !readInt(m, "vertexFlags", 0, 0xFFFF, material.flagsVertex) ||
                !readInt(m, "texCoords", 0, platform::kMagicMaxStages, material.textureCoordinates))
                return false;
            if (const core::Amf* stages = m.find("stages")) {
                if (!isList(*stages) || stages->denseCount() > size_t(platform::kMagicMaxStages))
                    return false;
                for (const core::Amf& s : stages->dense()) {
                    if (!isList(s) || s.denseCount() != 8)
                        return false;
                    MAGIC_TEXTURE_STATES states;
                    for (size_t i = 0; i < 8; ++i) {
                        if (!s.at(i).isInt())
                            return false;
                        states.values[i] = s.at(i).intValue();
                    }
                    material.stages.push_back(states);
                }
            }
            newMaterials.push_back(std::move(material));
        }
    }
    r.materialCount = int32_t(newMaterials.size());

    out.root = std::make_unique<Folder>();
    const core::Amf* root = doc.find("root");
    if (root && !readFolder(*root, r, *out.root, 0))
        return false;
    out.current = out.root.get();

    for (auto& f : newFrames)
        frames.push_back(std::move(f));
    for (auto& m : newMaterials)
        materials.push_back(std::move(m));
    return true;
}

void queueChange(int32_t type, int32_t index, const std::string& fileName, int32_t x, int32_t y, int32_t w,
                 int32_t h, std::vector<uint8_t> pixels = {})
{
    Change c;
    c.change.type = type;
    c.change.index = index;
    c.change.x = x;
    c.change.y = y;
    c.change.width = w;
    c.change.height = h;
    c.file = fileName;
    c.pixels = std::move(pixels);
    kit().changes.push_back(std::move(c));
}

// Places a frame in the last built atlas of this size, or a new one; false
// when it cannot fit any.
bool placeFrame(Frame& frame, int32_t width, int32_t height, int32_t& x, int32_t& y)
{
    const int32_t pad = 1;
    if (frame.width + pad > width || frame.height + pad > height)
        return false;
    auto& built = kit().built;
    BuiltAtlas* atlas = nullptr;
    if (!built.empty() && built.back().width == width && built.back().height == height)
        atlas = &built.back();
    auto fits = [&](BuiltAtlas& a) {
        if (a.shelfX + frame.width + pad > a.width) {
            a.shelfY += a.shelfHeight;
            a.shelfX = 0;
            a.shelfHeight = 0;
        }
        return a.shelfY + frame.height + pad <= a.height;
    };
    if (!atlas || !fits(*atlas)) {
        BuiltAtlas a;
        a.index = kit().nextAtlas++;
        a.width = width;
        a.height = height;
        built.push_back(a);
        atlas = &built.back();
        queueChange(MAGIC_CHANGE_ATLAS_CREATE, atlas->index, std::string(), 0, 0, width, height);
    }
    x = atlas->shelfX;
    y = atlas->shelfY;
    atlas->shelfX += frame.width + pad;
    atlas->shelfHeight = std::max(atlas->shelfHeight, frame.height + pad);
    frame.atlas = atlas->index;
    frame.x = x;
    frame.y = y;
    frame.atlasWidth = width;
    frame.atlasHeight = height;
    return true;
}

// RGBA pixels of a frame; empty when its picture does not decode.
std::vector<uint8_t> framePixels(const Frame& frame)
{
    cocos2d::CCImage image;
    if (!image.initWithPngData(frame.png.data(), int32_t(frame.png.size())) || image.getWidth() != frame.width ||
        image.getHeight() != frame.height)
        return {};
    const size_t count = size_t(frame.width) * size_t(frame.height);
    std::vector<uint8_t> rgba(count * 4);
    const uint8_t* src = image.getData();
    if (image.hasAlpha()) {
        std::memcpy(rgba.data(), src, rgba.size());
    } else {
        for (size_t i = 0; i < count; ++i) {
            rgba[i * 4] = src[i * 3];
            rgba[i * 4 + 1] = src[i * 3 + 1];
            rgba[i * 4 + 2] = src[i * 3 + 2];
            rgba[i * 4 + 3] = 0xFF;
        }
    }
    return rgba;
}

} // namespace magicparticles_detail

namespace mpd = magicparticles_detail;

namespace platform {

const MagicConfiguration& magicConfiguration()
{
    return mpd::config();
}

MagicCounts magicCounts()
{
    MagicCounts c;
    c.streams = int32_t(mpd::kit().streams.size());
    c.files = int32_t(mpd::kit().files.size());
    c.emitters = int32_t(mpd::kit().emitters.size());
    return c;
}

void magicReset()
{
    mpd::kit() = mpd::Kit();
}

} // namespace platform

void Magic_SetRenderStateFilter(const bool* filter, bool enabled)
{
    auto& c = mpd::config();
    for (int i = 0; i < 17; ++i)
        c.renderStateFilter[i] = filter ? filter[i] : false;
    c.renderStateFilterEnabled = enabled;
}

void Magic_SetAxis(int32_t axis)
{
    mpd::config().axis = axis;
}

void Magic_SetStartingScaleForAtlas(float scale)
{
    mpd::config().startingScaleForAtlas = scale;
}

HM_STREAM Magic_StreamOpenMemory(const uint8_t* data, uint32_t length, int32_t mode)
{
    if (!data || length == 0 || mode != 0)
        return 0;
    auto& k = mpd::kit();
    const HM_STREAM handle = k.nextStream++;
    k.streams[handle] = {data, length};
    return handle;
}

int32_t Magic_StreamClose(HM_STREAM stream)
{
    return mpd::kit().streams.erase(stream) ? MAGIC_SUCCESS : MAGIC_ERROR;
}

HM_FILE Magic_OpenStream(HM_STREAM stream)
{
    auto& k = mpd::kit();
    auto it = k.streams.find(stream);
    if (it == k.streams.end())
        return 0;
    mpd::File f;
    const size_t frameBase = k.frames.size();
    if (!mpd::readFile(it->second.first, it->second.second, f, k.frames, k.materials))
        return 0;
    if (!f.atlases.empty()) {
        // The pictures lie in the first prepared atlas.
        for (size_t i = frameBase; i < k.frames.size(); ++i) {
            k.frames[i].atlas = k.nextAtlas;
            k.frames[i].atlasWidth = f.atlases.front().width;
            k.frames[i].atlasHeight = f.atlases.front().height;
        }
    }
    for (const auto& atlas : f.atlases)
        mpd::queueChange(MAGIC_CHANGE_ATLAS_CREATE, k.nextAtlas++, atlas.file, 0, 0, atlas.width, atlas.height);
    const HM_FILE handle = k.nextFile++;
    k.files[handle] = std::move(f);
    return handle;
}

int32_t Magic_CloseFile(HM_FILE file)
{
    return mpd::kit().files.erase(file) ? MAGIC_SUCCESS : MAGIC_ERROR;
}

const char* Magic_GetFileName(HM_FILE file)
{
    const auto* f = mpd::file(file);
    return f && !f->name.empty() ? f->name.c_str() : nullptr;
}

bool Magic_HasTextures(HM_FILE file)
{
    const auto* f = mpd::file(file);
    return f && f->hasTextures;
}

int32_t Magic_GetStaticAtlasCount(HM_FILE file)
{
    const auto* f = mpd::file(file);
    return f ? int32_t(f->atlases.size()) : 0;
}

int32_t Magic_SetCurrentFolder(HM_FILE file, const char* path)
{
    auto* f = mpd::file(file);
    if (!f || !path)
        return MAGIC_ERROR;
    std::string p(path);
    mpd::Folder* at = f->current;
    size_t start = 0;
    if (!p.empty() && p[0] == '/') {
        at = f->root.get();
        start = 1;
    }
    while (start <= p.size()) {
        const size_t end = std::min(p.find('/', start), p.size());
        const std::string part = p.substr(start, end - start);
        if (part == "..") {
            if (!at->parent)
                return MAGIC_ERROR;
            at = at->parent;
        } else if (!part.empty() && part != ".") {
            auto it = std::find_if(at->folders.begin(), at->folders.end(),
                                   [&](const std::unique_ptr<mpd::Folder>& c) { return c->name == part; });
            if (it == at->folders.end())
                return MAGIC_ERROR;
            at = it->get();
        }
        start = end + 1;
    }
    f->current = at;
    return MAGIC_SUCCESS;
}

namespace magicparticles_detail {

const char* findFrom(File& f, MAGIC_FIND_DATA* data, int32_t mode)
{
    const Folder& folder = *f.current;
    const int32_t folders = int32_t(folder.folders.size());
    const int32_t total = folders + int32_t(folder.emitters.size());
    while (data->next >= 0 && data->next < total) {
        const int32_t i = data->next++;
        if (i < folders && (mode & MAGIC_FOLDER)) {
            data->type = MAGIC_FOLDER;
            f.findName = folder.folders[size_t(i)]->name;
        } else if (i >= folders && (mode & MAGIC_EMITTER)) {
            data->type = MAGIC_EMITTER;
            f.findName = folder.emitters[size_t(i - folders)].name;
        } else {
            continue;
        }
        data->name = f.findName.c_str();
        return data->name;
    }
    data->name = nullptr;
    return nullptr;
}

} // namespace magicparticles_detail

const char* Magic_FindFirst(HM_FILE file, MAGIC_FIND_DATA* data, int32_t mode)
{
    auto* f = mpd::file(file);
    if (!f || !data)
        return nullptr;
    data->next = 0;
    data->mode = mode & MAGIC_FOLDER_EMITTER;
    return mpd::findFrom(*f, data, data->mode);
}

const char* Magic_FindNext(HM_FILE file, MAGIC_FIND_DATA* data)
{
    auto* f = mpd::file(file);
    if (!f || !data)
        return nullptr;
    return mpd::findFrom(*f, data, data->mode);
}

HM_EMITTER Magic_LoadEmitter(HM_FILE file, const char* name)
{
    auto* f = mpd::file(file);
    if (!f || !name)
        return 0;
    const auto& list = f->current->emitters;
    auto it = std::find_if(list.begin(), list.end(), [&](const mpd::EmitterDef& e) { return e.name == name; });
    if (it == list.end())
        return 0;
    auto& k = mpd::kit();
    mpd::Emitter e;
    e.def = std::make_shared<const mpd::EmitterDef>(*it);
    e.interpolation = it->interpolation;
    const HM_EMITTER handle = k.nextEmitter++;
    k.emitters[handle] = std::move(e);
    return handle;
}

HM_EMITTER Magic_DuplicateEmitter(HM_EMITTER emitter)
{
    const auto* source = mpd::emitter(emitter);
    if (!source)
        return 0;
    mpd::Emitter copy = *source;
    copy.time = 0.0;
    copy.ended = false;
    copy.interrupt = false;
    auto& k = mpd::kit();
    const HM_EMITTER handle = k.nextEmitter++;
    k.emitters[handle] = std::move(copy);
    return handle;
}

int32_t Magic_UnloadEmitter(HM_EMITTER emitter)
{
    return mpd::kit().emitters.erase(emitter) ? MAGIC_SUCCESS : MAGIC_ERROR;
}

const char* Magic_GetEmitterName(HM_EMITTER emitter)
{
    const auto* e = mpd::emitter(emitter);
    return e ? e->def->name.c_str() : nullptr;
}

int32_t Magic_GetEmitterCount(HM_EMITTER emitter)
{
    return mpd::emitter(emitter) ? 1 : 0;
}

HM_EMITTER Magic_GetEmitter(HM_EMITTER emitter, int32_t index)
{
    return mpd::emitter(emitter) && index == 0 ? emitter : 0;
}

void Magic_SetInterpolationMode(HM_EMITTER emitter, bool on)
{
    if (auto* e = mpd::emitter(emitter))
        e->interpolation = on;
}

bool Magic_IsInterpolationMode(HM_EMITTER emitter)
{
    const auto* e = mpd::emitter(emitter);
    return e && e->interpolation;
}

void Magic_SetEmitterPositionMode(HM_EMITTER emitter, int32_t mode)
{
    if (auto* e = mpd::emitter(emitter))
        e->positionMode = mode;
}

int32_t Magic_GetEmitterPositionMode(HM_EMITTER emitter)
{
    const auto* e = mpd::emitter(emitter);
    return e ? e->positionMode : 0;
}

void Magic_SetEmitterDirectionMode(HM_EMITTER emitter, int32_t mode)
{
    if (auto* e = mpd::emitter(emitter))
        e->directionMode = mode;
}

int32_t Magic_GetEmitterDirectionMode(HM_EMITTER emitter)
{
    const auto* e = mpd::emitter(emitter);
    return e ? e->directionMode : 0;
}

void Magic_GetEmitterPosition(HM_EMITTER emitter, MAGIC_POSITION* position)
{
    const auto* e = mpd::emitter(emitter);
    if (position)
        *position = e ? e->position : MAGIC_POSITION();
}

void Magic_SetEmitterPosition(HM_EMITTER emitter, const MAGIC_POSITION* position)
{
    auto* e = mpd::emitter(emitter);
    if (e && position && std::isfinite(position->x) && std::isfinite(position->y))
        e->position = *position;
}

float Magic_GetEmitterDirection(HM_EMITTER emitter)
{
    const auto* e = mpd::emitter(emitter);
    return e ? e->direction : 0.0f;
}

void Magic_SetEmitterDirection(HM_EMITTER emitter, float degrees)
{
    auto* e = mpd::emitter(emitter);
    if (e && std::isfinite(degrees))
        e->direction = std::fmod(degrees, 360.0f);
}

float Magic_GetScale(HM_EMITTER emitter)
{
    const auto* e = mpd::emitter(emitter);
    return e ? e->scale : 1.0f;
}

void Magic_SetScale(HM_EMITTER emitter, float scale)
{
    auto* e = mpd::emitter(emitter);
    if (e && std::isfinite(scale))
        e->scale = scale;
}

bool Magic_IsInterval1(HM_EMITTER emitter)
{
    const auto* e = mpd::emitter(emitter);
    return e && e->def->interval1;
}

void Magic_Restart(HM_EMITTER emitter)
{
    if (auto* e = mpd::emitter(emitter)) {
        e->time = 0.0;
        e->ended = false;
        e->stopped = false;
        e->interrupt = false;
    }
}

void Magic_Stop(HM_EMITTER emitter)
{
    if (auto* e = mpd::emitter(emitter)) {
        e->time = 0.0;
        e->ended = false;
        e->stopped = true;
        e->interrupt = false;
    }
}

void Magic_SetInterrupt(HM_EMITTER emitter, bool on)
{
    if (auto* e = mpd::emitter(emitter)) {
        if (on && !e->interrupt)
            e->interruptAt = e->time;
        e->interrupt = on;
    }
}

bool Magic_IsInterrupt(HM_EMITTER emitter)
{
    const auto* e = mpd::emitter(emitter);
    return e && e->interrupt;
}

double Magic_GetUpdateTime(HM_EMITTER emitter)
{
    const auto* e = mpd::emitter(emitter);
    return e ? e->def->updateTime : 0.0;
}

bool Magic_Update(HM_EMITTER emitter, double milliseconds)
{
    auto* e = mpd::emitter(emitter);
    if (!e)
        return false;
    // A stopped emitter waits at its start; an update starts it again.
    e->stopped = false;
    if (e->ended)
        return false;
    if (std::isfinite(milliseconds) && milliseconds > 0.0)
        e->time += milliseconds;
    // An interrupted emitter makes no new particles: it ends when the last
    // ones made have lived their life.
    const double end = e->interrupt ? std::min(e->def->duration, e->interruptAt + e->def->life) : e->def->duration;
    if (e->time >= end) {
        e->time = end;
        e->ended = true;
        return false;
    }
    return true;
}

bool Magic_InInterval(HM_EMITTER emitter)
{
    const auto* e = mpd::emitter(emitter);
    return e && !e->stopped && !e->ended;
}

double Magic_GetPosition(HM_EMITTER emitter)
{
    const auto* e = mpd::emitter(emitter);
    return e ? e->time : 0.0;
}

int32_t Magic_CreateAtlasesForEmitters(int32_t width, int32_t height, int32_t count, const HM_EMITTER* emitters,
                                       int32_t, float)
{
    if (width <= 1 || height <= 1 || width > platform::kMagicMaxAtlasSide || height > platform::kMagicMaxAtlasSide ||
        count < 0 || count > platform::kMagicMaxEmitters * 16 || (count > 0 && !emitters))
        return MAGIC_ERROR;
    auto& k = mpd::kit();
    for (int32_t i = 0; i < count; ++i) {
        const auto* e = mpd::emitter(emitters[i]);
        if (!e)
            continue;
        for (const auto& stage : e->def->stages) {
            if (stage.frame < 0 || size_t(stage.frame) >= k.frames.size())
                continue;
            mpd::Frame& frame = k.frames[size_t(stage.frame)];
            if (frame.atlas >= 0)
                continue;
            int32_t x = 0, y = 0;
            if (!mpd::placeFrame(frame, width, height, x, y))
                continue;
            std::vector<uint8_t> pixels = mpd::framePixels(frame);
            if (pixels.empty()) {
                // A picture that does not decode leaves its place empty.
                mpd::queueChange(MAGIC_CHANGE_ATLAS_CLEAN, frame.atlas, std::string(), x, y, frame.width,
                                 frame.height);
                continue;
            }
            mpd::queueChange(MAGIC_CHANGE_ATLAS_LOAD, frame.atlas, std::string(), x, y, frame.width, frame.height,
                             std::move(pixels));
        }
    }
    return MAGIC_SUCCESS;
}

int32_t Magic_GetNextAtlasChange(MAGIC_CHANGE_ATLAS* change)
{
    auto& k = mpd::kit();
    if (!change || k.changes.empty())
        return MAGIC_ERROR;
    k.current = std::move(k.changes.front());
    k.changes.pop_front();
    k.current.change.file = k.current.file.empty() ? nullptr : k.current.file.c_str();
    k.current.change.data = k.current.pixels.empty() ? nullptr : k.current.pixels.data();
    k.current.change.length = uint32_t(k.current.pixels.size());
    *change = k.current.change;
    return MAGIC_SUCCESS;
}

int32_t Magic_GetMaterialCount()
{
    return int32_t(mpd::kit().materials.size());
}

int32_t Magic_GetMaterial(int32_t index, MAGIC_MATERIAL* material)
{
    const auto& materials = mpd::kit().materials;
    if (!material || index < 0 || size_t(index) >= materials.size())
        return MAGIC_ERROR;
    const auto& m = materials[size_t(index)];
    material->textures = int32_t(m.stages.size());
    material->states = m.stages.empty() ? nullptr : m.stages.data();
    material->flags = m.flags;
    material->flagsVertex = m.flagsVertex;
    material->textureCoordinates = m.textureCoordinates;
    return MAGIC_SUCCESS;
}

int32_t Magic_GetEmitterMaterial(HM_EMITTER emitter)
{
    const auto* e = mpd::emitter(emitter);
    return e ? e->def->material : -1;
}

namespace magicparticles_detail {

struct Particle {
    float x = 0.0f;
    float y = 0.0f;
    float half = 0.0f;
    uint32_t rgba = 0;
};

// The place of a texture coordinate pair's picture in its atlas.
struct PictureRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

// The arrays of the emitter prepared last; kept between calls so that their
// memory is reused.
struct RenderArrays {
    std::vector<Particle> particles;
    bool colour = true;
    int32_t stride = 0;
    std::vector<PictureRect> pairs;
    uint8_t* memory[2] = {nullptr, nullptr};
    std::vector<MAGIC_VERTICES> ranges;
    std::vector<MAGIC_RENDER_STATE> states;
    size_t nextRange = 0;
    size_t nextState = 0;

    void reset()
    {
        particles.clear();
        pairs.clear();
        ranges.clear();
        states.clear();
        memory[0] = memory[1] = nullptr;
        nextRange = nextState = 0;
        stride = 0;
    }
};

RenderArrays& renderArrays()
{
    static RenderArrays* arrays = new RenderArrays;
    return *arrays;
}

// A direction for particle k that does not depend on when it is drawn.
float particleAngle(int64_t k)
{
    uint64_t h = uint64_t(k) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return float(double(h >> 11) / double(1ull << 53) * 6.283185307179586);
}

bool stateAllowed(int32_t kind)
{
    const auto& c = config();
    return !c.renderStateFilterEnabled || (kind >= 0 && kind < 17 && c.renderStateFilter[kind]);
}

// The placed frame of a stage, null when it has none in an atlas.
const Frame* placedFrame(int32_t index)
{
    const auto& frames = kit().frames;
    if (index < 0 || size_t(index) >= frames.size())
        return nullptr;
    const Frame& f = frames[size_t(index)];
    return f.atlas >= 0 && f.atlasWidth > 0 && f.atlasHeight > 0 ? &f : nullptr;
}

PictureRect pictureRect(const Frame& f)
{
    PictureRect r;
    r.u0 = float(f.x) / float(f.atlasWidth);
    r.u1 = float(f.x + f.width) / float(f.atlasWidth);
    r.v0 = float(f.y) / float(f.atlasHeight);
    r.v1 = float(f.y + f.height) / float(f.atlasHeight);
    return r;
}

} // namespace magicparticles_detail

void* Magic_PrepareRenderArrays(HM_EMITTER emitter, MAGIC_RENDERING_START* start, int32_t, int32_t, bool)
{
    auto& arrays = mpd::renderArrays();
    arrays.reset();
    if (!start)
        return nullptr;
    *start = MAGIC_RENDERING_START();
    const auto* e = mpd::emitter(emitter);
    if (!e || e->stopped || e->ended)
        return nullptr;
    const mpd::EmitterDef& def = *e->def;
    const double perMs = def.rate / 1000.0;
    if (perMs <= 0.0 || def.life <= 0.0)
        return nullptr;

    // The vertex layout and texture stages are the material's.
    bool colour = true;
    int32_t pairs = 1;
    int32_t textures = 1;
    const auto& materials = mpd::kit().materials;
    if (def.material >= 0 && size_t(def.material) < materials.size()) {
        const mpd::Material& m = materials[size_t(def.material)];
        colour = m.flagsVertex & 1;
        pairs = std::max(0, std::min(m.textureCoordinates, platform::kMagicMaxStages));
        textures = int32_t(m.stages.size());
    }
    const auto stageOf = [&](int32_t i) -> const mpd::EmitterDef::Stage& {
        return def.stages[size_t(std::min<int32_t>(i, int32_t(def.stages.size()) - 1))];
    };
    if (textures > 0 && def.stages.empty())
        return nullptr;
    for (int32_t i = 0; i < textures; ++i)
        if (!mpd::placedFrame(stageOf(i).frame))
            return nullptr;
    for (int32_t i = 0; i < pairs; ++i) {
        const mpd::Frame* f = def.stages.empty() ? nullptr : mpd::placedFrame(stageOf(i).frame);
        arrays.pairs.push_back(f ? mpd::pictureRect(*f) : mpd::PictureRect());
    }

    const double t = e->time;
    const double madeUntil = std::min(t, e->interrupt ? e->interruptAt : def.duration);
    int64_t last = int64_t(std::floor(madeUntil * perMs));
    if (double(last) / perMs >= def.duration)
        --last;
    int64_t first = std::max<int64_t>(0, int64_t(std::floor((t - def.life) * perMs)) + 1);
    // 16-bit indices: kMagicMaxParticles quads are the 65,536 vertices they
    // reach.
    first = std::max(first, last - platform::kMagicMaxParticles + 1);
    if (last < first)
        return nullptr;
    const float r = float((def.colour >> 16) & 0xFF), g = float((def.colour >> 8) & 0xFF),
                b = float(def.colour & 0xFF);
    const float direction = e->direction * 0.017453292f;
    arrays.particles.reserve(size_t(last - first + 1));
    for (int64_t k = first; k <= last; ++k) {
        const double age = t - double(k) / perMs;
        const double fade = std::max(0.0, 1.0 - age / def.life);
        const float angle = mpd::particleAngle(k) + direction;
        const float distance = float(def.speed * age / 1000.0) * e->scale;
        mpd::Particle p;
        p.x = e->position.x + std::cos(angle) * distance;
        p.y = e->position.y + std::sin(angle) * distance;
        p.half = float(def.size) * e->scale * 0.5f;
        const uint32_t alpha = uint32_t(std::lround(255.0 * fade));
        p.rgba = uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | alpha << 24;
        arrays.particles.push_back(p);
    }
    arrays.colour = colour;
    arrays.stride = 8 + (colour ? 4 : 0) + 8 * pairs;
    const int32_t count = int32_t(arrays.particles.size());
    arrays.ranges.push_back(MAGIC_VERTICES{0, count * 6, std::max(0, def.material)});
    const auto addState = [&](int32_t kind, int32_t value, int32_t stage) {
        if (mpd::stateAllowed(kind))
            arrays.states.push_back(MAGIC_RENDER_STATE{kind, value, stage});
    };
    addState(MAGIC_RENDER_STATE_BLENDING, def.blend, 0);
    for (int32_t i = 0; i < textures; ++i) {
        const auto& stage = stageOf(i);
        addState(MAGIC_RENDER_STATE_ADDRESS_U, stage.wrapU, i);
        addState(MAGIC_RENDER_STATE_ADDRESS_V, stage.wrapV, i);
        addState(MAGIC_RENDER_STATE_TEXTURE, mpd::placedFrame(stage.frame)->atlas, i);
    }
    start->particles = count;
    start->arrays = 2;
    start->vertexFlags = colour ? 1 : 0;
    start->textureCoordinates = pairs;
    start->textures = textures;
    return &arrays;
}

int32_t Magic_GetRenderArrayData(void* handle, int32_t index, MAGIC_ARRAY_INFO* info)
{
    auto& arrays = mpd::renderArrays();
    if (handle != &arrays || !info || index < 0 || index > 1)
        return MAGIC_ERROR;
    const int32_t count = int32_t(arrays.particles.size());
    info->type = index;
    info->length = index == 0 ? count * 4 : count * 6;
    info->bytesPerOneElement = index == 0 ? arrays.stride : 2;
    return MAGIC_SUCCESS;
}

int32_t Magic_SetRenderArrayData(void* handle, int32_t index, void* memory, int32_t offset, int32_t stride)
{
    auto& arrays = mpd::renderArrays();
    if (handle != &arrays || index < 0 || index > 1 || !memory || offset < 0 ||
        stride != (index == 0 ? arrays.stride : 2))
        return MAGIC_ERROR;
    arrays.memory[index] = static_cast<uint8_t*>(memory) + offset;
    return MAGIC_SUCCESS;
}

int32_t Magic_FillRenderArrays(void* handle)
{
    auto& arrays = mpd::renderArrays();
    if (handle != &arrays || !arrays.memory[0] || !arrays.memory[1])
        return MAGIC_ERROR;
    uint8_t* v = arrays.memory[0];
    uint8_t* ix = arrays.memory[1];
    // Corner offsets and which end of the picture each takes.
    static const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    static const bool rightEdge[4] = {false, true, true, false};
    static const bool topEdge[4] = {false, false, true, true};
    const size_t pairBytes = 8 * arrays.pairs.size();
    float uv[4][2 * platform::kMagicMaxStages];
    for (int c = 0; c < 4; ++c)
        for (size_t i = 0; i < arrays.pairs.size(); ++i) {
            const mpd::PictureRect& r = arrays.pairs[i];
            uv[c][2 * i] = rightEdge[c] ? r.u1 : r.u0;
            uv[c][2 * i + 1] = topEdge[c] ? r.v0 : r.v1;
        }
    uint16_t base = 0;
    for (const auto& p : arrays.particles) {
        for (int c = 0; c < 4; ++c) {
            const float pos[2] = {p.x + corners[c][0] * p.half, p.y + corners[c][1] * p.half};
            std::memcpy(v, pos, 8);
            uint8_t* at = v + 8;
            if (arrays.colour) {
                std::memcpy(at, &p.rgba, 4);
                at += 4;
            }
            std::memcpy(at, uv[c], pairBytes);
            v += arrays.stride;
        }
        const uint16_t quad[6] = {base, uint16_t(base + 1), uint16_t(base + 2), base, uint16_t(base + 2),
                                  uint16_t(base + 3)};
        std::memcpy(ix, quad, sizeof(quad));
        ix += sizeof(quad);
        base = uint16_t(base + 4);
    }
    return MAGIC_SUCCESS;
}

int32_t Magic_GetVertices(void* handle, MAGIC_VERTICES* vertices)
{
    auto& arrays = mpd::renderArrays();
    if (handle != &arrays || !vertices || arrays.nextRange >= arrays.ranges.size())
        return MAGIC_ERROR;
    *vertices = arrays.ranges[arrays.nextRange++];
    return MAGIC_SUCCESS;
}

int32_t Magic_GetNextRenderState(void* handle, MAGIC_RENDER_STATE* state)
{
    auto& arrays = mpd::renderArrays();
    if (handle != &arrays || !state || arrays.nextState >= arrays.states.size())
        return MAGIC_ERROR;
    *state = arrays.states[arrays.nextState++];
    return MAGIC_SUCCESS;
}
