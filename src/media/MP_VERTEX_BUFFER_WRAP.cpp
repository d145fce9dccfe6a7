#include "media/MP_VERTEX_BUFFER_WRAP.h"

#include <GL/gl.h>
#include <GL/glext.h>

MP_VERTEX_BUFFER_WRAP::~MP_VERTEX_BUFFER_WRAP() = default;

void MP_VERTEX_BUFFER_WRAP::bind(const MP_VertexFormat& format, int32_t stride)
{
    const uint8_t* base = getData();
    if (!base)
        return;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, base);
    const bool colour = format.flags & 1;
    if (colour) {
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + 8);
    }
    const int32_t first = colour ? 12 : 8;
    for (int32_t i = 0; i < format.textureCoordinates; ++i) {
        glEnableVertexAttribArray(GLuint(2 + i));
        glVertexAttribPointer(GLuint(2 + i), 2, GL_FLOAT, GL_FALSE, stride, base + first + 8 * i);
    }
}
