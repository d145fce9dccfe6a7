#pragma once

#include "media/MP_Device.h"

// The GL device: atlases and emitter objects of the program's kinds, vertex
// memory bound as client-side attribute arrays, GLSL programs for the
// materials, the kit's blend and texture states applied through the engine's
// caches, and the GL state it touches saved before an emitter and restored
// after it.
class MP_Device_WRAP : public MP_Device {
public:
    using MP_Device::MP_Device;
    ~MP_Device_WRAP() override;

    void destroy() override;
    // Forgets the texture-stage table.
    void beginEmitter() override;
    void endEmitter() override;
    std::shared_ptr<MP_Atlas_WRAP> newAtlas(int32_t width, int32_t height, const std::string& file) override;
    std::shared_ptr<MP_Emitter_Wrap> newEmitter(HM_EMITTER handle, MP_Manager* manager) override;
    std::unique_ptr<MP_BUFFER> newVertexBuffer() override;
    // Linear filtering on the first texture units; attribute arrays 0 and 1
    // off until the vertices are bound.
    void prepareTextures(const MAGIC_RENDERING_START& start) override;
    // Kind 0 blending (0 normal, 1 adding, 2 off), 2 a stage's atlas, 3 and 4
    // a stage's wrap modes; stages outside 0..15, wrap modes outside 0..3
    // and other kinds are ignored.
    void setRenderState(const MAGIC_RENDER_STATE& state) override;
    bool setMaterial(int32_t index) override;
    void drawTriangles(int32_t first, int32_t count, int32_t vertices) override;
    int32_t getArrayOption() const override { return 1; }
    std::unique_ptr<MP_ELEMENT> newVertexShader() override;
    std::unique_ptr<MP_ELEMENT> newPixelShader() override;
    std::unique_ptr<MP_ELEMENT> newTechnique() override;
    void saveState(const MAGIC_RENDERING_START& start) override;
    // Puts back what saveState read; an atlas whose texture got its old wrap
    // modes back forgets the ones it kept.
    void restoreState() override;

    // The texture-stage table: the atlas and wrap modes each unit was given
    // by the emitter being drawn (-1: none yet).
    struct StageEntry {
        int32_t atlas = -1;
        int32_t wrapU = -1;
        int32_t wrapV = -1;
    };
    const StageEntry& stage(int32_t index) const { return stages_[index]; }

protected:
    bool canDraw() const override;

private:
    struct SavedAttribute {
        int32_t enabled = 0, size = 4, type = 0, normalized = 0, stride = 0;
        void* pointer = nullptr;
    };
    struct SavedUnit {
        int32_t texture = 0, wrapS = 0, wrapT = 0, magFilter = 0, minFilter = 0;
    };
    // Makes the stage's unit active and binds the atlas's texture there.
    void bindStage(int32_t stage, const MP_Atlas_WRAP& atlas);

    int32_t savedActiveUnit_ = 0;
    int32_t savedProgram_ = 0;
    int32_t savedAttributeCount_ = 0;
    SavedAttribute savedAttributes_[32];
    int32_t savedUnitCount_ = 0;
    SavedUnit savedUnits_[kTextureStages];
    StageEntry stages_[kTextureStages];
};
