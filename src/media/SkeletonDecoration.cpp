#include "media/SkeletonDecoration.h"

#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "resources/TarIndex.h"

std::string SkeletonDecoration::textureKey(const std::string& url)
{
    const size_t slash = url.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = url.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot >= nameStart;
    return (hasExtension ? url.substr(0, dot) : url) + "/atlas.pvr.ccz";
}

std::shared_ptr<SkeletonDecoration> SkeletonDecoration::create(DecorationKind kind, std::vector<DecorationPart> parts,
                                                               int32_t lookId, const std::string& url,
                                                               const std::shared_ptr<cocos2d::CCTexture2D>& texture,
                                                               const PlistDictionaryPtr& description)
{
    auto d = std::make_shared<SkeletonDecoration>();
    d->kind = kind;
    d->parts = std::move(parts);
    d->lookId = lookId;
    d->url = url;
    d->texture = texture;
    if (texture && description && !description->empty()) {
        const auto frames = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
        frames->addSpriteFramesWithDictionary(description, texture);
        // A frame outside its atlas would sample beyond the texture.
        frames->removeSpriteFramesOutsideTexture(texture);
        d->framesLoaded = true;
    }
    return d;
}

SkeletonDecoration::~SkeletonDecoration()
{
    if (!texture)
        return;
    const auto frames = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
    const size_t frameOwners = frames->frameCountForTexture(texture);
    // Owners beyond the frames: this decoration and the texture cache.
    if (size_t(texture.use_count()) <= frameOwners + 2) {
        frames->removeSpriteFramesFromTexture(texture);
        cocos2d::CCTextureCache::sharedTextureCache()->removeTexture(texture);
    }
}

void SkeletonDecoration::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::ResourceLoaded || getAnyValue<std::string>(params, "url", {}) != url)
        return;
    Model::instance()->removeListener(Evt::ResourceLoaded, this);
    const auto* data = findAnyValue<std::shared_ptr<cocos2d::CCData>>(params, "data");
    if (!getAnyValue<bool>(params, "success", false) || !texture || !data || !*data)
        return;
    const TarIndex index = readTarIndex(*data);
    auto member = index.extract("skin.pvr.ccz");
    if (!member)
        member = index.extract("atlas.pvr.ccz");
    if (member)
        texture->initWithPVRCCZData(member);
}
