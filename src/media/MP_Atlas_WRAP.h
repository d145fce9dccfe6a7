#pragma once

#include "media/MP_Atlas.h"

#include <cstdint>
#include <memory>
#include <string>

namespace cocos2d {
class CCTexture2D;
}

// One texture atlas of the particle kit. A prepared atlas shares the texture
// the particle preloader put in the texture cache under its path; an atlas the
// kit builds gets a texture of its own, into which the kit's frames are
// uploaded. The wrap modes last set on the texture are kept so that the
// device sets them again only when an emitter wants others.
class MP_Atlas_WRAP : public MP_Atlas {
public:
    // file: the picture of a prepared atlas ("" for one the kit builds).
    MP_Atlas_WRAP(int32_t width, int32_t height, const std::string& file);
    ~MP_Atlas_WRAP() override;

    const std::string& getPath() const override { return path; }
    // Releases the texture.
    void destroy() override;
    // Uploads the change's frame (width x height RGBA at x, y) when it carries
    // one that fits.
    void loadTexture(const MAGIC_CHANGE_ATLAS& change) override;
    // Clears the change's rectangle to transparent (unpack alignment 1 for
    // the upload, the previous one restored).
    void cleanRectangle(const MAGIC_CHANGE_ATLAS& change) override;

    // The GL name to bind: the texture's, else textureName.
    uint32_t glName() const;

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
