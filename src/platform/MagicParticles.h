#pragma once

#include <cstdint>

// The particle kit of the client: effects files, their folders of emitters,
// the emitters' timelines, the texture atlases the emitters' frames are packed
// into and the materials that draw them. Every call belongs to the main
// thread. Handles are small positive numbers; 0 (or less for files) names
// nothing, and every call on an unknown handle does nothing and answers the
// neutral value.
//
// The effects file is the client's own format: the eight bytes "TVNPTC" 0 1,
// then one AMF3 object that fills the rest of the file:
//   "name"      text, the file's name
//   "atlases"   array of {"file" text, "width" int, "height" int}: the
//               prepared (static) atlases whose pictures ship beside the file
//   "frames"    array of {"png" byte array, "x", "y", "width", "height" int}:
//               the particle pictures, with their place in the first
//               prepared atlas
//   "materials" array of {"stages" array of 8-int arrays, "fragmentFlags",
//               "vertexFlags", "texCoords" int}
//   "root"      folder {"folders" array of {"name" text} + folder,
//               "emitters" array of emitter}
//   emitter     {"name" text, "duration" number (ms), "updateTime" number (ms),
//               "interval1" bool, "interpolation" bool, "frame" int,
//               "material" int, "rate" number (particles a second),
//               "life" number (ms), "speed" number, "size" number,
//               "colour" int (0xRRGGBB), "blend" int (0 normal, 1 adding,
//               2 no blending), "textures" array of at most
//               kMagicMaxStages {"frame" int, "wrapU" int, "wrapV" int (0
//               repeat, 1 mirrored repeat, 2 and 3 clamp; 2 when absent)}:
//               the picture and wrap modes of each texture stage; without
//               it, stage 0 shows "frame" clamped}
// The reader is bounded: a file larger than kMagicMaxFileBytes, a member of
// the wrong type, a count, size or depth over its bound, a name with "/",
// a number that is not finite or an index out of range refuses the whole file.

namespace platform {
struct MagicConfiguration {
    bool renderStateFilter[17] = {};
    bool renderStateFilterEnabled = false;
    int32_t axis = 0;
    float startingScaleForAtlas = 1.0f;
};
const MagicConfiguration& magicConfiguration();

constexpr uint32_t kMagicMaxFileBytes = 32u << 20;
constexpr int32_t kMagicMaxEmitters = 4096;
constexpr int32_t kMagicMaxFrames = 1024;
constexpr int32_t kMagicMaxMaterials = 256;
constexpr int32_t kMagicMaxStages = 8;
constexpr int32_t kMagicMaxFolderDepth = 16;
constexpr int32_t kMagicMaxNameBytes = 256;
constexpr int32_t kMagicMaxAtlasSide = 4096;

// Kit state for tests: the number of open streams, files and loaded emitters.
struct MagicCounts {
    int32_t streams = 0;
    int32_t files = 0;
    int32_t emitters = 0;
};
MagicCounts magicCounts();
// Forgets every stream, file, emitter, pending atlas change and material
// (the kit as at program start; configuration stays).
void magicReset();
} // namespace platform

using HM_STREAM = int32_t;
using HM_FILE = int32_t;
using HM_EMITTER = uint32_t;

// Answers of the enumerating calls.
constexpr int32_t MAGIC_SUCCESS = -1;
constexpr int32_t MAGIC_ERROR = -2;

// Kinds of a find record.
constexpr int32_t MAGIC_FOLDER = 1;
constexpr int32_t MAGIC_EMITTER = 2;
// Find mode: folders and emitters.
constexpr int32_t MAGIC_FOLDER_EMITTER = 3;

// Atlas change kinds.
constexpr int32_t MAGIC_CHANGE_ATLAS_CREATE = 0;
constexpr int32_t MAGIC_CHANGE_ATLAS_DELETE = 1;
constexpr int32_t MAGIC_CHANGE_ATLAS_LOAD = 2;
constexpr int32_t MAGIC_CHANGE_ATLAS_CLEAN = 3;

struct MAGIC_FIND_DATA {
    int32_t type = 0;
    const char* name = nullptr;
    // The kit's place in the folder and the find mode; callers leave them
    // alone.
    int32_t next = 0;
    int32_t mode = 0;
};

struct MAGIC_POSITION {
    float x = 0.0f;
    float y = 0.0f;
};

// One change of the kit's atlases. For a load, data holds width x height
// RGBA pixels (straight alpha, first row first) valid until the next call of
// Magic_GetNextAtlasChange; file is empty for atlases the kit builds.
struct MAGIC_CHANGE_ATLAS {
    int32_t type = 0;
    int32_t index = 0;
    const char* file = nullptr;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    const uint8_t* data = nullptr;
    uint32_t length = 0;
};

// One texture stage: two values of the kit, then the colour operation and its
// two arguments, then the alpha operation and its two arguments.
struct MAGIC_TEXTURE_STATES {
    int32_t values[8] = {};
};

struct MAGIC_MATERIAL {
    int32_t textures = 0;
    const MAGIC_TEXTURE_STATES* states = nullptr;
    int32_t flags = 0;
    int32_t flagsVertex = 0;
    int32_t textureCoordinates = 0;
};

// The render states the kit may set itself (17 flags) and whether the filter
// applies.
void Magic_SetRenderStateFilter(const bool* filter, bool enabled);
// The coordinate system of emitters.
void Magic_SetAxis(int32_t axis);
void Magic_SetStartingScaleForAtlas(float scale);

// A stream over length bytes at data, which must stay valid until the stream
// is closed. 0 for no bytes or a length of 0 (the kit never reads past what
// it was given). mode 0 is reading.
HM_STREAM Magic_StreamOpenMemory(const uint8_t* data, uint32_t length, int32_t mode);
int32_t Magic_StreamClose(HM_STREAM stream);
// Reads the effects file of the stream; 0 when it is refused.
HM_FILE Magic_OpenStream(HM_STREAM stream);
int32_t Magic_CloseFile(HM_FILE file);
const char* Magic_GetFileName(HM_FILE file);
bool Magic_HasTextures(HM_FILE file);
int32_t Magic_GetStaticAtlasCount(HM_FILE file);

// The current folder of a file: a relative path of names separated by "/",
// ".." going up; the empty path stays. MAGIC_ERROR for a folder that does not
// exist (the current folder stays).
int32_t Magic_SetCurrentFolder(HM_FILE file, const char* path);
// The entries of the current folder, folders first: the entry's name, or null
// when none is left.
const char* Magic_FindFirst(HM_FILE file, MAGIC_FIND_DATA* data, int32_t mode);
const char* Magic_FindNext(HM_FILE file, MAGIC_FIND_DATA* data);
// An emitter of the current folder by name: a new handle, 0 when none.
HM_EMITTER Magic_LoadEmitter(HM_FILE file, const char* name);
HM_EMITTER Magic_DuplicateEmitter(HM_EMITTER emitter);
int32_t Magic_UnloadEmitter(HM_EMITTER emitter);
// Null for an unknown emitter.
const char* Magic_GetEmitterName(HM_EMITTER emitter);

// Sub-emitters: every emitter of this kit is its own only sub-emitter.
int32_t Magic_GetEmitterCount(HM_EMITTER emitter);
HM_EMITTER Magic_GetEmitter(HM_EMITTER emitter, int32_t index);
void Magic_SetInterpolationMode(HM_EMITTER emitter, bool on);
bool Magic_IsInterpolationMode(HM_EMITTER emitter);
void Magic_SetEmitterPositionMode(HM_EMITTER emitter, int32_t mode);
int32_t Magic_GetEmitterPositionMode(HM_EMITTER emitter);
void Magic_SetEmitterDirectionMode(HM_EMITTER emitter, int32_t mode);
int32_t Magic_GetEmitterDirectionMode(HM_EMITTER emitter);
void Magic_GetEmitterPosition(HM_EMITTER emitter, MAGIC_POSITION* position);
void Magic_SetEmitterPosition(HM_EMITTER emitter, const MAGIC_POSITION* position);
float Magic_GetEmitterDirection(HM_EMITTER emitter);
void Magic_SetEmitterDirection(HM_EMITTER emitter, float degrees);
float Magic_GetScale(HM_EMITTER emitter);
void Magic_SetScale(HM_EMITTER emitter, float scale);

// The timeline: Magic_Update advances it by a step in milliseconds and is
// false once it has run its duration (the emitter then stays at its end until
// restarted); Magic_Stop returns it to the start and keeps it there.
bool Magic_IsInterval1(HM_EMITTER emitter);
void Magic_Restart(HM_EMITTER emitter);
void Magic_Stop(HM_EMITTER emitter);
void Magic_SetInterrupt(HM_EMITTER emitter, bool on);
bool Magic_IsInterrupt(HM_EMITTER emitter);
double Magic_GetUpdateTime(HM_EMITTER emitter);
bool Magic_Update(HM_EMITTER emitter, double milliseconds);
// Whether the emitter is inside its timeline and has particles to draw.
bool Magic_InInterval(HM_EMITTER emitter);
// The emitter's position on its timeline, in milliseconds.
double Magic_GetPosition(HM_EMITTER emitter);

// Packs the frames of the emitters into atlases of width x height (frames that
// do not fit one are left out) and queues the changes: a create for every new
// atlas, then a load for every frame placed. step and scaleStep are accepted
// for compatibility; frames are placed at their own size. MAGIC_SUCCESS, or
// MAGIC_ERROR for sizes or counts out of range.
int32_t Magic_CreateAtlasesForEmitters(int32_t width, int32_t height, int32_t count, const HM_EMITTER* emitters,
                                       int32_t step, float scaleStep);
// MAGIC_SUCCESS with the next change, MAGIC_ERROR when none is left. Opening
// a file with prepared atlases queues a create for each of them.
int32_t Magic_GetNextAtlasChange(MAGIC_CHANGE_ATLAS* change);

// Every material of every file opened so far, in opening order.
int32_t Magic_GetMaterialCount();
int32_t Magic_GetMaterial(int32_t index, MAGIC_MATERIAL* material);
// The material of an emitter (an index of Magic_GetMaterial), -1 for none.
int32_t Magic_GetEmitterMaterial(HM_EMITTER emitter);

// ---- render arrays ----
// The kit does not draw: for an emitter it fills a vertex array in the layout
// of the emitter's material (position x, y as floats; when the material's
// vertex flags have bit 0, a colour of 4 bytes RGBA; then the material's
// number of texture coordinate pairs of floats, pair i over the picture of
// stage i; an emitter without material has a colour and one pair), each
// particle a quad of 4 vertices, and a 16-bit index array (6 a particle), and
// names the ranges to draw with the render states and material each needs:
// blending, then for each texture stage of the material its wrap modes and
// its atlas. A range never spans more than 65,536 vertices. Particles live on the emitter's timeline: made
// "rate" a second while it runs, each lives "life" ms, flies "speed" points a
// second in its own direction and fades out; a picture "size" points wide,
// tinted by "colour", times the emitter's scale, around the emitter's
// position. At most kMagicMaxParticles at once, the newest.

namespace platform {
constexpr int32_t kMagicMaxParticles = 16384;
}

// Render state kinds.
constexpr int32_t MAGIC_RENDER_STATE_BLENDING = 0;
constexpr int32_t MAGIC_RENDER_STATE_TEXTURE_COUNT = 1;
constexpr int32_t MAGIC_RENDER_STATE_TEXTURE = 2;
constexpr int32_t MAGIC_RENDER_STATE_ADDRESS_U = 3;
constexpr int32_t MAGIC_RENDER_STATE_ADDRESS_V = 4;

struct MAGIC_RENDERING_START {
    // Particles to draw, and the number of arrays (0: nothing to draw).
    int32_t particles = 0;
    int32_t arrays = 0;
    // Bit 0: the vertices carry a colour.
    int32_t vertexFlags = 0;
    int32_t textureCoordinates = 0;
    int32_t textures = 0;
};

struct MAGIC_ARRAY_INFO {
    // 0 vertices, 1 indices.
    int32_t type = 0;
    int32_t length = 0;
    int32_t bytesPerOneElement = 0;
};

struct MAGIC_VERTICES {
    int32_t startingIndex = 0;
    int32_t indexesCount = 0;
    int32_t material = 0;
};

struct MAGIC_RENDER_STATE {
    int32_t state = 0;
    int32_t value = 0;
    int32_t index = 0;
};

// Prepares the emitter's arrays for its current frame; null when there is
// nothing to draw (start->arrays is then 0). The handle lives until the next
// call of Magic_PrepareRenderArrays.
void* Magic_PrepareRenderArrays(HM_EMITTER emitter, MAGIC_RENDERING_START* start, int32_t maxArraySize,
                                int32_t arrayOption, bool sorting);
int32_t Magic_GetRenderArrayData(void* arrays, int32_t index, MAGIC_ARRAY_INFO* info);
// Where Magic_FillRenderArrays writes array index: memory of at least length
// x bytesPerOneElement bytes after offset.
int32_t Magic_SetRenderArrayData(void* arrays, int32_t index, void* memory, int32_t offset, int32_t stride);
int32_t Magic_FillRenderArrays(void* arrays);
// MAGIC_SUCCESS with the next range, MAGIC_ERROR when none is left.
int32_t Magic_GetVertices(void* arrays, MAGIC_VERTICES* vertices);
// MAGIC_SUCCESS with the next state for the coming range, MAGIC_ERROR when
// none is left. The launch's render-state filter drops the kinds it leaves
// out.
int32_t Magic_GetNextRenderState(void* arrays, MAGIC_RENDER_STATE* state);
