#include "swf/video_handler_ogles.h"

#include "engine/GLState.h"

#include <GL/gl.h>

namespace gameswf {

video_handler_ogles::~video_handler_ogles()
{
    if (texture != 0 && cocos2d::hasGLContext()) {
        const GLuint name = texture;
        glDeleteTextures(1, &name);
        cocos2d::bindTexture2D(0);
    }
}

void video_handler_ogles::display_frame(const uint8_t*, int, int, const matrix&, const rect&, uint32_t)
{
    if (texture != 0)
        return;
    GLuint name = 0;
    glGenTextures(1, &name);
    texture = name;
    cocos2d::bindTexture2D(int32_t(texture));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

} // namespace gameswf
