#pragma once

#include "swf/bitmap_info.h"

#include <memory>
#include <mutex>
#include <string>

namespace cocos2d {
class CCImage;
class CCTexture2D;
} // namespace cocos2d

namespace gameswf {

// A bitmap of a SWF bitmap tag: the decoded engine image until its engine
// texture exists, then that texture, shared by name through the engine
// texture cache. The texture is made on the main thread, in
// create_textures or at the first bind_uploading.
class bitmap_info_cocos : public bitmap_info {
public:
    bitmap_info_cocos(const std::string& texture_name, const std::shared_ptr<cocos2d::CCImage>& decoded);
    ~bitmap_info_cocos() override;

    void bind_uploading() override;
    // Texture size; the image's while the texture is not made yet.
    int get_width() const override;
    int get_height() const override;
    void set_image(const std::shared_ptr<cocos2d::CCImage>& decoded) override;

    // Asks the engine texture cache for the texture under the bitmap's
    // name, making it from the retained image when the cache has none, and
    // drops the image. Main thread only.
    void make_texture();
    // Uploads a retained image into the existing texture and drops it.
    void reload_texture();

    // The retained image (none once the texture is made).
    std::shared_ptr<cocos2d::CCImage> retained_image() const;

    // A reload thread hands new images while the main thread draws, so
    // `image` is read and written under `image_mutex`; `texture` belongs to
    // the main thread.
    std::shared_ptr<cocos2d::CCImage> image;
    std::shared_ptr<cocos2d::CCTexture2D> texture;
    mutable std::mutex image_mutex;
};

} // namespace gameswf
