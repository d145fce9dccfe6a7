#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct MAGIC_CHANGE_ATLAS;

namespace cocos2d {
class CCTexture2D;
}

// One texture atlas of the particle kit. A prepared atlas shares the texture
// the particle preloader put in the texture cache under its path; an atlas the
// kit builds gets a texture of its own, into which the kit's frames are
// uploaded.
class MP_Atlas_WRAP {
public:
    // file: the picture of a prepared atlas ("" for one the kit builds).
    MP_Atlas_WRAP(int32_t width, int32_t height, const std::string& file);
    virtual ~MP_Atlas_WRAP();
    MP_Atlas_WRAP(const MP_Atlas_WRAP&) = delete;
    MP_Atlas_WRAP& operator=(const MP_Atlas_WRAP&) = delete;

    virtual const std::string& getPath() const { return path; }
    // Releases the texture.
    virtual void destroy();
    // Uploads the change's frame (width x height RGBA at x, y) when it carries
    // one that fits.
    virtual void loadTexture(const MAGIC_CHANGE_ATLAS& change);
    // Clears the change's rectangle to transparent.
    virtual void cleanRectangle(const MAGIC_CHANGE_ATLAS& change);

    // The GL name to bind: the texture's, else textureName.
    uint32_t glName() const;

    int32_t width = 0;
    int32_t height = 0;
    std::string file;
    std::shared_ptr<cocos2d::CCTexture2D> texture;
    std::string path;
    uint32_t textureName = 0;
    int32_t wrapS = -1;
    int32_t wrapT = -1;

private:
    // Writes width x height RGBA pixels at x, y (null: transparent), clipped to
    // the texture; true when anything was written.
    bool upload(int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* pixels, uint64_t length);
};
