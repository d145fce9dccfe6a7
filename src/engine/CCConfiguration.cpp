#include "engine/CCConfiguration.h"

#include <GL/gl.h>

#include <cstring>

namespace cocos2d {

std::shared_ptr<CCConfiguration> CCConfiguration::sharedConfiguration()
{
    static std::shared_ptr<CCConfiguration> config = [] {
        auto c = std::make_shared<CCConfiguration>();
        c->extensions_ = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        GLint maxSize = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
        c->maxTextureSize_ = maxSize;
        c->supportsNPOT_ = c->extensions_ &&
                           (std::strstr(c->extensions_, "GL_APPLE_texture_2D_limited_npot") ||
                            std::strstr(c->extensions_, "GL_ARB_texture_non_power_of_two"));
        return c;
    }();
    return config;
}

} // namespace cocos2d
