#pragma once

#include "media/MP_BUFFER.h"
#include "media/MP_PShaderList.h"
#include "media/MP_TechniqueList.h"
#include "media/MP_VShaderList.h"
#include "platform/MagicParticles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MP_Atlas_WRAP;
class MP_ELEMENT;
class MP_Emitter;
class MP_Emitter_Wrap;
class MP_Manager;

// The particle render device: the memory the kit writes an emitter's
// vertices and indices into, the materials with their shared shaders and
// programs, and the drawing of one emitter from the kit's arrays, ranges and
// render states. The operations that reach GL belong to the derived device;
// this base keeps the memory and materials and runs the drawing. One per
// process, made at launch; main thread only.
class MP_Device {
public:
    // A kit material: a copy of its record (with its own stage array) and the
    // program that draws it.
    struct Material {
        MAGIC_MATERIAL description;
        std::vector<MAGIC_TEXTURE_STATES> stages;
        int32_t techniqueIndex = -1;
    };
    // One array of the emitter being drawn.
    struct Array {
        MAGIC_ARRAY_INFO info;
        int32_t index = 0;
        uint8_t* memory = nullptr;
        int32_t offset = 0;
        int32_t elementSize = 0;
    };

    // Bounds of what the kit may ask of one emitter: 16-bit indices reach
    // 65,536 vertices; a vertex is at most a position, a colour and
    // kMagicMaxStages coordinate pairs; the number of ranges and of states
    // before one range keeps a kit that never ends its lists from hanging
    // the frame.
    static constexpr int32_t kMaxVertices = 65536;
    static constexpr int32_t kMaxIndices = 6 * 16384;
    static constexpr int32_t kMaxRanges = 1024;
    static constexpr int32_t kMaxStatesPerRange = 64;
    static constexpr int32_t kTextureStages = 16;

    // The size of the scene's top node in points. The new device becomes the
    // process-wide one.
    MP_Device(int32_t viewWidth, int32_t viewHeight);
    virtual ~MP_Device();
    MP_Device(const MP_Device&) = delete;
    MP_Device& operator=(const MP_Device&) = delete;

    // The process-wide device: the last one made, null when it is gone.
    static MP_Device* current();

    // Starts over: destroy, then new empty vertex and index buffers. True.
    virtual bool create();
    // Destroys every atlas of the current manager, both buffers, the
    // materials and every shader and program.
    virtual void destroy();
    virtual void beginEmitter() {}
    virtual void endEmitter() {}
    virtual std::shared_ptr<MP_Atlas_WRAP> newAtlas(int32_t width, int32_t height, const std::string& file) = 0;
    virtual std::shared_ptr<MP_Emitter_Wrap> newEmitter(HM_EMITTER handle, MP_Manager* manager) = 0;
    virtual std::unique_ptr<MP_BUFFER> newVertexBuffer();
    virtual std::unique_ptr<MP_BUFFER> newIndexBuffer();
    // Copies the kit's material and finds or builds its program.
    virtual void newMaterial(const MAGIC_MATERIAL& material);
    virtual void prepareTextures(const MAGIC_RENDERING_START&) {}
    virtual void setRenderState(const MAGIC_RENDER_STATE&) {}
    // Whether the material exists and its program is in use.
    virtual bool setMaterial(int32_t) { return true; }
    virtual void drawTriangles(int32_t, int32_t, int32_t) {}
    // The option the kit's render arrays are prepared with.
    virtual int32_t getArrayOption() const { return 1; }
    virtual std::unique_ptr<MP_ELEMENT> newVertexShader() = 0;
    virtual std::unique_ptr<MP_ELEMENT> newPixelShader() = 0;
    virtual std::unique_ptr<MP_ELEMENT> newTechnique() = 0;
    virtual void saveState(const MAGIC_RENDERING_START&) {}
    virtual void restoreState() {}

    // Draws the emitter's particles in the current model-view space and
    // leaves the GL state as it found it, blending as the engine expects.
    // Answers of the kit outside the bounds above, or ranges that reach
    // past the arrays, draw nothing; a stopped emitter touches no GL state.
    // The kit's particle count, 0 when nothing was drawn.
    int32_t renderEmitter(const MP_Emitter& emitter);

    size_t materialCount() const { return materials.size(); }
    const Material& material(size_t index) const { return *materials[index]; }
    int32_t viewWidth() const { return viewWidth_; }
    int32_t viewHeight() const { return viewHeight_; }

    Array arrays[2];
    int32_t arrayCount = 0;
    MP_VertexFormat vertexFormat;
    std::unique_ptr<MP_BUFFER> vertexBuffer;
    std::unique_ptr<MP_BUFFER> indexBuffer;
    std::vector<std::unique_ptr<Material>> materials;
    MP_VShaderList vertexShaders;
    MP_PShaderList pixelShaders;
    MP_TechniqueList techniques;

protected:
    // Whether GL may be reached at all (the derived device says).
    virtual bool canDraw() const { return true; }

private:
    // Checks the kit's answers for the emitter's arrays and sizes the
    // buffers; false refuses the emitter before any GL state is touched.
    bool prepareArrays(void* kitArrays, const MAGIC_RENDERING_START& start);
    // Whether the range lies in the index array and names only vertices the
    // kit filled.
    bool rangeFits(const MAGIC_VERTICES& range) const;

    int32_t viewWidth_ = 0;
    int32_t viewHeight_ = 0;
};
