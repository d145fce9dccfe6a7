#pragma once

#include "swf/script/ref_counted.h"

#include <cstdint>
#include <memory>
#include <string>

namespace cocos2d {
class CCImage;
}

namespace gameswf {

// A bitmap as the render handler holds it. The kinds that own GL objects
// make them on the main thread only, at their first bind or when a movie's
// textures are created; bitmaps themselves may be made on a loading thread.
// A bitmap keeps no pointer to the handler that made it, so it outlives a
// released handler safely.
class bitmap_info : public ref_counted {
public:
    bitmap_info() = default;
    explicit bitmap_info(const std::string& texture_name) : name(texture_name) {}

    // Makes the bitmap's texture the current GL 2D texture, creating and
    // uploading it first when needed.
    virtual void bind_uploading() {}
    // Makes an existing texture current.
    virtual void bind() {}
    // Size in pixels of the texture (0 for an empty bitmap).
    virtual int get_width() const { return 0; }
    virtual int get_height() const { return 0; }
    // The retained pixels, if any, and their bytes per pixel.
    virtual const uint8_t* get_pixels() const { return nullptr; }
    virtual int get_bytes_per_pixel() const { return 0; }
    // The key of the bitmap's engine texture in the engine texture cache;
    // empty for the kinds that have none.
    virtual const std::string& get_name() const { return name; }
    // Replaces the retained engine image (a bitmap reload).
    virtual void set_image(const std::shared_ptr<cocos2d::CCImage>&) {}

    std::string name;
};

} // namespace gameswf
