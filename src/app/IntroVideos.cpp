#include "app/IntroVideos.h"

#include "core/Amf.h"
#include "engine/CCFileUtils.h"
#include "resources/BundleFiles.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"
#include "resources/URI.h"

#include <limits>

std::vector<std::string> loadIntroVideoList()
{
    std::vector<std::string> videos;
    const cocos2d::CCFileData bytes = cocos2d::readFileData(introVideoListPath());
    if (bytes.getBytes() && bytes.getSize() <= uint64_t(std::numeric_limits<int32_t>::max())) {
        core::Amf list;
        const int32_t length = int32_t(bytes.getSize());
        if (list.decode(bytes.getBytes(), length) == length && list.isArray()) {
            const Engine::Resources::FileCache& cache = ResourceManager::instance().fileCache();
            const core::Amf& constList = list;
            for (size_t i = 0; i < constList.denseCount(); ++i) {
                const URI uri(constList.at(i).toString());
                const std::string path = cache.getCachedFilePath(uri.path, uri.query);
                if (!path.empty())
                    videos.push_back(path);
            }
        }
    }
    if (videos.empty()) {
        const std::string bundled = findBundleFile("precache/shared/data/introVideos_videoDesktop", "intro_03.ogg");
        if (!bundled.empty())
            videos.push_back(cocos2d::fullPathForFilename(bundled));
    }
    return videos;
}
