#pragma once

#include "media/MP_PIXEL_SHADER.h"
#include "media/OPENGL_SHADER.h"

// The GLSL fragment shader of a material description: the texture stages
// combine the running colour, the vertex colour and each stage's texture
// sample as the stage's colour and alpha operations say.
class MP_PIXEL_SHADER_WRAP : public MP_PIXEL_SHADER, public OPENGL_SHADER {
public:
    ~MP_PIXEL_SHADER_WRAP() override;

    // Builds the source and compiles it.
    void create(const MAGIC_MATERIAL* description, MP_Device* device) override;
    // Same discard and colour bits, stage count and, stage by stage, the six
    // operation and argument values (the first two values of a stage are
    // not compared).
    bool isSame(const MAGIC_MATERIAL& description) const override;

    // Every line ends in CR LF.
    static std::string buildSource(const MAGIC_MATERIAL& description);
};
