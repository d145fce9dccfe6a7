#include "swf/bitmap_info_cocos.h"

#include "engine/CCImage.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/GLState.h"

namespace gameswf {

bitmap_info_cocos::bitmap_info_cocos(const std::string& texture_name,
                                     const std::shared_ptr<cocos2d::CCImage>& decoded)
    : bitmap_info(texture_name), image(decoded)
{
}

bitmap_info_cocos::~bitmap_info_cocos() = default;

std::shared_ptr<cocos2d::CCImage> bitmap_info_cocos::retained_image() const
{
    std::lock_guard<std::mutex> lock(image_mutex);
    return image;
}

void bitmap_info_cocos::set_image(const std::shared_ptr<cocos2d::CCImage>& decoded)
{
    std::lock_guard<std::mutex> lock(image_mutex);
    image = decoded;
}

void bitmap_info_cocos::make_texture()
{
    std::shared_ptr<cocos2d::CCImage> pixels;
    {
        std::lock_guard<std::mutex> lock(image_mutex);
        pixels.swap(image);
    }
    std::shared_ptr<cocos2d::CCTexture2D> made;
    if (name.empty()) {
        // A bitmap without a name shares nothing: its own texture.
        if (pixels && pixels->getData()) {
            made = std::make_shared<cocos2d::CCTexture2D>();
            if (!made->initWithImage(pixels))
                made.reset();
        }
    } else {
        auto cache = cocos2d::CCTextureCache::sharedTextureCache();
        made = cache->textureForKey(name);
        if (!made && pixels && pixels->getData())
            made = cache->addImageForKey(pixels, name);
    }
    // The SWF bitmaps hold premultiplied colours (lossless bitmaps by their
    // format, JPEG bitmaps with alpha once decoded); engine sprites made of
    // these textures blend them alike.
    if (made)
        made->setPremultipliedAlpha(true);
    texture = made;
}

void bitmap_info_cocos::reload_texture()
{
    // A bitmap without a texture keeps its image for its first bind.
    if (!texture)
        return;
    std::shared_ptr<cocos2d::CCImage> pixels;
    {
        std::lock_guard<std::mutex> lock(image_mutex);
        pixels.swap(image);
    }
    if (pixels)
        texture->reloadFromImage(pixels);
}

void bitmap_info_cocos::bind_uploading()
{
    if (!texture) {
        if (!retained_image())
            return;
        make_texture();
        if (!texture)
            return;
    }
    cocos2d::bindTexture2D(int32_t(texture->getName()));
}

int bitmap_info_cocos::get_width() const
{
    if (texture)
        return int(texture->getPixelsWide());
    auto pixels = retained_image();
    return pixels && pixels->getData() ? pixels->getWidth() : 0;
}

int bitmap_info_cocos::get_height() const
{
    if (texture)
        return int(texture->getPixelsHigh());
    auto pixels = retained_image();
    return pixels && pixels->getData() ? pixels->getHeight() : 0;
}

} // namespace gameswf
