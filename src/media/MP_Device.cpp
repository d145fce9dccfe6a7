#include "media/MP_Device.h"

#include "media/MP_Atlas_WRAP.h"
#include "media/MP_BUFFER_RAM.h"
#include "media/MP_ELEMENT.h"
#include "media/MP_Emitter.h"
#include "media/MP_Manager.h"

#include <algorithm>
#include <cstring>

namespace mp_device_detail {

MP_Device* currentDevice = nullptr;

// A vertex: position, then the colour when the format has one, then the
// texture coordinate pairs.
int64_t vertexBytes(const MAGIC_RENDERING_START& start)
{
    return 8 + ((start.vertexFlags & 1) ? 4 : 0) + 8 * int64_t(start.textureCoordinates);
}

} // namespace mp_device_detail

namespace mpdev = mp_device_detail;

MP_Device::MP_Device(int32_t viewWidth, int32_t viewHeight) : viewWidth_(viewWidth), viewHeight_(viewHeight)
{
    mpdev::currentDevice = this;
}

MP_Device::~MP_Device()
{
    if (mpdev::currentDevice == this)
        mpdev::currentDevice = nullptr;
    techniques.clear();
    pixelShaders.clear();
    vertexShaders.clear();
}

MP_Device* MP_Device::current()
{
    return mpdev::currentDevice;
}

bool MP_Device::create()
{
    destroy();
    vertexBuffer = newVertexBuffer();
    indexBuffer = newIndexBuffer();
    return true;
}

void MP_Device::destroy()
{
    if (MP_Manager* manager = MP_Manager::current())
        for (auto& atlas : manager->atlases)
            if (atlas.second)
                atlas.second->destroy();
    if (vertexBuffer)
        vertexBuffer->release();
    if (indexBuffer)
        indexBuffer->release();
    vertexBuffer.reset();
    indexBuffer.reset();
    arrayCount = 0;
    // Programs go before the shaders they were linked from.
    techniques.clear();
    pixelShaders.clear();
    vertexShaders.clear();
    materials.clear();
}

std::unique_ptr<MP_BUFFER> MP_Device::newVertexBuffer()
{
    return std::make_unique<MP_BUFFER_RAM>();
}

std::unique_ptr<MP_BUFFER> MP_Device::newIndexBuffer()
{
    return std::make_unique<MP_BUFFER_RAM>();
}

void MP_Device::newMaterial(const MAGIC_MATERIAL& description)
{
    auto m = std::make_unique<Material>();
    m->description = description;
    m->stages.assign(description.states, description.states + MP_ELEMENT::stageCount(description));
    m->description.textures = int32_t(m->stages.size());
    m->description.states = m->stages.empty() ? nullptr : m->stages.data();
    // The elements keep a pointer to the description: it lives in the
    // material, which stays put until destroy.
    m->techniqueIndex = techniques.findOrAdd(&m->description, this);
    materials.push_back(std::move(m));
}

bool MP_Device::prepareArrays(void* kitArrays, const MAGIC_RENDERING_START& start)
{
    if (start.textureCoordinates < 0 || start.textureCoordinates > platform::kMagicMaxStages || start.textures < 0 ||
        start.textures > kTextureStages || !vertexBuffer || !indexBuffer)
        return false;
    MAGIC_ARRAY_INFO info[2];
    for (int32_t i = 0; i < 2; ++i)
        if (Magic_GetRenderArrayData(kitArrays, i, &info[i]) != MAGIC_SUCCESS)
            return false;
    // Vertices: no more than 16-bit indices reach, each at least the format's
    // size and small enough that a vertex stays a vertex. Indices: 16 bits.
    if (info[0].length <= 0 || info[0].length > kMaxVertices || info[0].bytesPerOneElement < mpdev::vertexBytes(start) ||
        info[0].bytesPerOneElement > 256 || info[1].length <= 0 || info[1].length > kMaxIndices ||
        info[1].bytesPerOneElement != 2)
        return false;
    arrayCount = 0;
    MP_BUFFER* buffers[2] = {vertexBuffer.get(), indexBuffer.get()};
    for (int32_t i = 0; i < 2; ++i) {
        const int32_t needed = info[i].length * info[i].bytesPerOneElement;
        if (buffers[i]->capacity < needed)
            buffers[i]->create(needed);
        if (!buffers[i]->getData() || buffers[i]->capacity < needed)
            return false;
        buffers[i]->used = needed;
        Array& a = arrays[arrayCount++];
        a.info = info[i];
        a.index = i;
        a.memory = buffers[i]->getData();
        a.offset = 0;
        a.elementSize = info[i].bytesPerOneElement;
    }
    return true;
}

bool MP_Device::rangeFits(const MAGIC_VERTICES& range) const
{
    if (range.startingIndex < 0 || range.indexesCount <= 0 ||
        int64_t(range.startingIndex) + range.indexesCount > int64_t(arrays[1].info.length))
        return false;
    // GL reads every vertex an index names: one past what the kit filled
    // would read outside the vertex memory.
    const uint8_t* bytes = arrays[1].memory + size_t(range.startingIndex) * 2;
    uint16_t highest = 0;
    for (int32_t i = 0; i < range.indexesCount; ++i) {
        uint16_t index;
        std::memcpy(&index, bytes + size_t(i) * 2, 2);
        highest = std::max(highest, index);
    }
    return int32_t(highest) < arrays[0].info.length;
}

int32_t MP_Device::renderEmitter(const MP_Emitter& emitter)
{
    if (emitter.state == 0 || !canDraw() || !Magic_InInterval(emitter.handle))
        return 0;
    MAGIC_RENDERING_START start;
    void* kitArrays = Magic_PrepareRenderArrays(emitter.handle, &start, 0, getArrayOption(), false);
    if (!kitArrays || start.arrays == 0 || !prepareArrays(kitArrays, start))
        return 0;
    saveState(start);
    beginEmitter();
    vertexFormat.flags = start.vertexFlags;
    vertexFormat.textureCoordinates = start.textureCoordinates;
    prepareTextures(start);
    for (int32_t i = 0; i < arrayCount; ++i)
        Magic_SetRenderArrayData(kitArrays, arrays[i].index, arrays[i].memory, arrays[i].offset,
                                 arrays[i].elementSize);
    Magic_FillRenderArrays(kitArrays);
    vertexBuffer->unlock();
    indexBuffer->unlock();
    vertexBuffer->bind(vertexFormat, arrays[0].elementSize);
    indexBuffer->bind(vertexFormat, arrays[1].elementSize);
    // The ranges of one emitter share its index array: together they draw
    // it once at the most, which bounds the work of a kit that repeats them.
    int64_t indicesLeft = arrays[1].info.length;
    MAGIC_VERTICES range;
    for (int32_t r = 0; r < kMaxRanges && indicesLeft > 0 && Magic_GetVertices(kitArrays, &range) == MAGIC_SUCCESS;
         ++r) {
        MAGIC_RENDER_STATE state;
        for (int32_t s = 0; s < kMaxStatesPerRange && Magic_GetNextRenderState(kitArrays, &state) == MAGIC_SUCCESS;
             ++s)
            setRenderState(state);
        if (range.indexesCount <= 0 || range.indexesCount > indicesLeft)
            continue;
        indicesLeft -= range.indexesCount;
        if (!rangeFits(range))
            continue;
        if (setMaterial(range.material))
            drawTriangles(range.startingIndex, range.indexesCount, arrays[0].info.length);
    }
    endEmitter();
    restoreState();
    return std::max(0, start.particles);
}
