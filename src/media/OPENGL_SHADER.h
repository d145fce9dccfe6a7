#pragma once

#include <cstdint>
#include <string>

// The GL shader of a shader element; deleted with it.
class OPENGL_SHADER {
public:
    OPENGL_SHADER() = default;
    virtual ~OPENGL_SHADER();
    OPENGL_SHADER(const OPENGL_SHADER&) = delete;
    OPENGL_SHADER& operator=(const OPENGL_SHADER&) = delete;

    // Creates a GL shader of the kind (GL_VERTEX_SHADER or GL_FRAGMENT_SHADER)
    // from the source and compiles it. A shader that does not compile stays;
    // its log is written once to the in-game log (category 10).
    void compile(uint32_t kind, const std::string& source);

    uint32_t shader = 0;
};
