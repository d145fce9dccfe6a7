#include "data/loaders/AtlasPreloaderBase.h"

#include "app/Logger.h"
#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/CCSpriteFrameCache.h"
#include "network/NetworkError.h"
#include "resources/TextureUtils.h"

AtlasPreloaderBase::AtlasPreloaderBase(std::string title) : LoadItemInterface(std::move(title), false) {}

AtlasPreloaderBase::~AtlasPreloaderBase() = default;

void AtlasPreloaderBase::requestAtlas(const std::string& base)
{
    addPendingFile(LoadFileInfo{base + ".plist", ResourcesNeedData::Yes(), boost::none});
    countPendingFiles();
    addPendingFile(LoadFileInfo{base + ".png", ResourcesNeedData::Yes(), boost::none});
    countPendingFiles();
}

void AtlasPreloaderBase::onFileLoaded(const std::string& path, const Content& content,
                                      const boost::optional<uint64_t>& size)
{
    const auto* bytes = boost::get<std::shared_ptr<cocos2d::CCData>>(&content);
    if (bytes && *bytes) {
        const std::error_condition undecodable(1, Vesku::Network::resourceCategory());
        if (path.find(".plist") != std::string::npos) {
            PlistDictionaryPtr dictionary = readPlistDictionary(*bytes);
            if (dictionary && !dictionary->empty())
                plists_[path] = std::move(dictionary);
            else
                reportUnreadable(path, undecodable);
        } else if (!Image::createTexture(path, *bytes, true)) {
            reportUnreadable(path, undecodable);
        }
    }
    LoadItemInterface::onFileLoaded(path, content, size);
}

void AtlasPreloaderBase::onFileFailed(const std::error_condition& condition, const std::string& path, bool,
                                      const LoadFileInfo& request)
{
    reportUnreadable(path, condition);
    LoadItemInterface::onFileFailed(condition, path, true, request);
}

void AtlasPreloaderBase::reportUnreadable(const std::string& path, const std::error_condition& condition)
{
    Vesku::Log::write(1, "Atlas not loaded", path + ": " + condition.message());
    if (failureReported())
        return;
    // The base's report, once per step: the failure is not retried.
    LoadItemInterface::onFileFailed(condition, path, false, LoadFileInfo{path, ResourcesNeedData::Yes(), boost::none});
}

void AtlasPreloaderBase::finishLoad()
{
    auto cache = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const auto& atlas : plists_) {
        const std::string& url = atlas.first;
        const PlistDictionary& dictionary = *atlas.second;
        auto metaIt = dictionary.find("metadata");
        if (metaIt == dictionary.end())
            continue;
        const PlistDictionaryPtr* meta = boost::any_cast<PlistDictionaryPtr>(&metaIt->second);
        if (!meta || !*meta)
            continue;
        const std::string name = getAnyValue<std::string>(**meta, "textureFileName", std::string());
        std::string key = url;
        if (!name.empty()) {
            const size_t slash = url.find_last_of("/\\");
            key = (slash == std::string::npos ? std::string() : url.substr(0, slash)) + "/" + name;
        }
        auto texture = findCachedTexture(key);
        if (!texture) {
            Vesku::Log::write(1, "Atlas not loaded", url + ": no texture \"" + key + "\"");
            continue;
        }
        const size_t before = cache->frameCount();
        cache->addSpriteFramesWithDictionary(atlas.second, texture);
        framesAdded_ += cache->frameCount() - std::min(before, cache->frameCount());
        Vesku::Log::write(3, "Atlas loaded",
                          url + ": " + std::to_string(cache->frameCount() - std::min(before, cache->frameCount())) +
                              " frames");
    }
    plists_.clear();
}
