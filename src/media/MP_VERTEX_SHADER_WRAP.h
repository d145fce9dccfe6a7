#pragma once

#include "media/MP_VERTEX_SHADER.h"
#include "media/OPENGL_SHADER.h"

// The GLSL vertex shader of a material description: position, the optional
// vertex colour and the texture coordinate pairs, passed on as varyings.
class MP_VERTEX_SHADER_WRAP : public MP_VERTEX_SHADER, public OPENGL_SHADER {
public:
    ~MP_VERTEX_SHADER_WRAP() override;

    // Builds the source and compiles it.
    void create(const MAGIC_MATERIAL* description, MP_Device* device) override;
    // Same vertex flags and texture coordinate count.
    bool isSame(const MAGIC_MATERIAL& description) const override;

    // Every line ends in CR LF.
    static std::string buildSource(const MAGIC_MATERIAL& description);
};
