#pragma once

#include "platform/MagicParticles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MP_Atlas_WRAP;
class MP_Emitter;
class MP_Emitter_Wrap;
class MP_Manager;

// The particle render device: makes the atlases and emitter objects of the
// particle manager and turns every kit material into a GL program. Shaders
// and programs are shared by the materials with the same description. One
// per process, made at launch; main thread with the GL context current.
class MP_Device_WRAP {
public:
    // A vertex or fragment shader: the description it was made from and its
    // GL name (0 when GL was not there or compiling failed).
    struct Shader {
        MAGIC_MATERIAL description;
        std::vector<MAGIC_TEXTURE_STATES> stages;
        std::string source;
        uint32_t glName = 0;
    };
    struct Technique {
        int32_t vertexShaderIndex = -1;
        int32_t pixelShaderIndex = -1;
        uint32_t program = 0;
        int32_t mvpLocation = -1;
        std::vector<int32_t> samplerLocations;
    };
    struct Material {
        MAGIC_MATERIAL description;
        std::vector<MAGIC_TEXTURE_STATES> stages;
        int32_t techniqueIndex = -1;
    };

    // The size of the scene's top node in points. The new device becomes the
    // process-wide one.
    MP_Device_WRAP(int32_t viewWidth, int32_t viewHeight);
    virtual ~MP_Device_WRAP();
    MP_Device_WRAP(const MP_Device_WRAP&) = delete;
    MP_Device_WRAP& operator=(const MP_Device_WRAP&) = delete;

    // The process-wide device: the last one made, null when it is gone.
    static MP_Device_WRAP* current();

    // Starts over: destroy, then empty vertex and index memory. True.
    virtual bool create();
    // Destroys every atlas of the current manager, the memory, the materials
    // and every shader and program.
    virtual void destroy();

    virtual std::shared_ptr<MP_Atlas_WRAP> newAtlas(int32_t width, int32_t height, const std::string& file);
    virtual std::shared_ptr<MP_Emitter_Wrap> newEmitter(HM_EMITTER handle, MP_Manager* manager);
    // Copies the kit's material and finds or builds its program.
    virtual void newMaterial(const MAGIC_MATERIAL& material);

    // Draws the emitter's particles in the current model-view space with the
    // kit's arrays, states and materials, leaving the GL state as it found it
    // and blending as the engine expects (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
    // The number of particles, 0 when nothing was drawn.
    int32_t renderEmitter(const MP_Emitter& emitter);

    size_t materialCount() const { return materials_.size(); }
    const Material& material(size_t index) const { return materials_[index]; }
    const std::vector<Shader>& vertexShaders() const { return vertexShaders_; }
    const std::vector<Shader>& pixelShaders() const { return pixelShaders_; }
    const std::vector<Technique>& techniques() const { return techniques_; }
    int32_t viewWidth() const { return viewWidth_; }
    int32_t viewHeight() const { return viewHeight_; }

    // The GLSL sources of a material description; every line ends in CR LF.
    static std::string vertexShaderSource(const MAGIC_MATERIAL& material);
    static std::string fragmentShaderSource(const MAGIC_MATERIAL& material);
    static bool sameVertexShader(const MAGIC_MATERIAL& a, const MAGIC_MATERIAL& b);
    static bool samePixelShader(const MAGIC_MATERIAL& a, const MAGIC_MATERIAL& b);

private:
    int32_t findOrAddShader(std::vector<Shader>& list, const MAGIC_MATERIAL& material, bool vertex);
    int32_t findOrAddTechnique(const MAGIC_MATERIAL& material);
    void deleteGLObjects();
    void saveState(const MAGIC_RENDERING_START& start);
    void restoreState();
    void prepareTextures(const MAGIC_RENDERING_START& start);
    void bindVertices(int32_t stride);
    void setRenderState(const MAGIC_RENDER_STATE& state);
    bool setMaterial(int32_t index);
    void drawTriangles(int32_t first, int32_t count);

    struct SavedAttribute {
        int32_t enabled = 0, size = 4, type = 0, normalized = 0, stride = 0;
        void* pointer = nullptr;
    };
    struct SavedUnit {
        int32_t texture = 0, wrapS = 0, wrapT = 0, magFilter = 0, minFilter = 0;
    };
    struct StageEntry {
        int32_t atlas = -1, wrapU = -1, wrapV = -1;
    };
    int32_t savedActiveUnit_ = 0;
    int32_t savedProgram_ = 0;
    std::vector<SavedAttribute> savedAttributes_;
    std::vector<SavedUnit> savedUnits_;
    StageEntry stages_[16];
    int32_t vertexFlags_ = 0;
    int32_t textureCoordinates_ = 0;

    int32_t viewWidth_ = 0;
    int32_t viewHeight_ = 0;
    std::vector<uint8_t> vertexMemory_;
    std::vector<uint8_t> indexMemory_;
    std::vector<Material> materials_;
    std::vector<Shader> vertexShaders_;
    std::vector<Shader> pixelShaders_;
    std::vector<Technique> techniques_;
};
