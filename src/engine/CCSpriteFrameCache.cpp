#include "engine/CCSpriteFrameCache.h"

#include "engine/CCValueParsing.h"
#include "core/PlistValues.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace cocos2d {

namespace frame_cache_detail {

// A value read as text: missing keys and values of another kind read as "".
std::string text(const PlistDictionary& d, const char* key)
{
    auto it = d.find(key);
    if (it == d.end())
        return std::string();
    try {
        return plistGetText(it->second);
    } catch (const boost::bad_any_cast&) {
        return std::string();
    }
}

float number(const PlistDictionary& d, const char* key) { return float(std::atof(text(d, key).c_str())); }
int integer(const PlistDictionary& d, const char* key) { return std::atoi(text(d, key).c_str()); }

} // namespace frame_cache_detail

std::shared_ptr<CCSpriteFrameCache> CCSpriteFrameCache::sharedSpriteFrameCache()
{
    static std::shared_ptr<CCSpriteFrameCache> cache = std::make_shared<CCSpriteFrameCache>();
    return cache;
}

void CCSpriteFrameCache::addSpriteFramesWithDictionary(const PlistDictionaryPtr& dictionary,
                                                       const CCTexture2DPtr& texture)
{
    namespace fc = frame_cache_detail;
    if (!dictionary || !texture)
        return;
    const PlistDictionaryPtr metadata = plistGetDictionary(*dictionary, "metadata", nullptr);
    const PlistDictionaryPtr frames = plistGetDictionary(*dictionary, "frames", nullptr);
    const int format = metadata ? fc::integer(*metadata, "format") : 0;
    if (!frames)
        return;
    for (const auto& entry : *frames) {
        const auto* nested = boost::any_cast<PlistDictionaryPtr>(&entry.second);
        if (!nested || !*nested)
            continue; // not a dictionary: nothing to read
        const PlistDictionary& v = **nested;
        frames_.erase(entry.first);

        bool rotated = false;
        CCRectangle rect;
        CCPoint offset;
        CCSize original;
        switch (format) {
        case 0:
            rect = CCRectangle(fc::number(v, "x"), fc::number(v, "y"), fc::number(v, "width"), fc::number(v, "height"));
            offset = CCPoint(fc::number(v, "offsetX"), fc::number(v, "offsetY"));
            original = CCSize(float(std::abs(fc::integer(v, "originalWidth"))),
                              float(std::abs(fc::integer(v, "originalHeight"))));
            break;
        case 1:
        case 2:
            rotated = format == 2 && fc::integer(v, "rotated") != 0;
            rect = rectFromString(fc::text(v, "frame"));
            offset = pointFromString(fc::text(v, "offset"));
            original = sizeFromString(fc::text(v, "sourceSize"));
            break;
        case 3: {
            rotated = fc::integer(v, "textureRotated") != 0;
            const CCRectangle textureRect = rectFromString(fc::text(v, "textureRect"));
            rect = CCRectangle(textureRect.origin, sizeFromString(fc::text(v, "spriteSize")));
            offset = pointFromString(fc::text(v, "spriteOffset"));
            original = sizeFromString(fc::text(v, "spriteSourceSize"));
            auto aliases = v.find("aliases");
            if (aliases != v.end())
                if (const auto* list = boost::any_cast<std::shared_ptr<std::vector<std::string>>>(&aliases->second))
                    if (*list)
                        for (const auto& alias : **list)
                            aliases_[alias] = entry.first;
            break;
        }
        default:
            continue; // unknown format: the name stays removed
        }
        frames_[entry.first] = std::make_shared<CCSpriteFrame>(texture, rect, rotated, offset, original);
    }
}

CCSpriteFramePtr CCSpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto it = frames_.find(name);
    if (it != frames_.end())
        return it->second;
    auto alias = aliases_.find(name);
    if (alias == aliases_.end())
        return nullptr;
    it = frames_.find(alias->second);
    return it == frames_.end() ? nullptr : it->second;
}

void CCSpriteFrameCache::removeSpriteFrames()
{
    frames_.clear();
    aliases_.clear();
}

void CCSpriteFrameCache::removeSpriteFramesFromTexture(const CCTexture2DPtr& texture)
{
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second->getTexture() == texture)
            it = frames_.erase(it);
        else
            ++it;
    }
}

size_t CCSpriteFrameCache::removeSpriteFramesOutsideTexture(const CCTexture2DPtr& texture)
{
    if (!texture)
        return 0;
    const CCSize bounds = texture->getContentSize();
    size_t removed = 0;
    for (auto it = frames_.begin(); it != frames_.end();) {
        const CCSpriteFrame& f = *it->second;
        const CCRectangle& r = f.getRect();
        const float w = f.isRotated() ? r.size.height : r.size.width;
        const float h = f.isRotated() ? r.size.width : r.size.height;
        // Written so that NaN fails every test.
        const bool inside = r.origin.x >= 0 && r.origin.y >= 0 && w >= 0 && h >= 0 &&
                            r.origin.x + w <= bounds.width && r.origin.y + h <= bounds.height;
        if (f.getTexture() == texture && !inside) {
            it = frames_.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

size_t CCSpriteFrameCache::frameCountForTexture(const CCTexture2DPtr& texture) const
{
    size_t n = 0;
    for (const auto& entry : frames_)
        n += entry.second->getTexture() == texture ? 1 : 0;
    return n;
}

} // namespace cocos2d
