#include "data/loaders/ParticlesPreloaderBase.h"

#include "app/Logger.h"
#include "engine/CCData.h"
#include "engine/CCImage.h"
#include "engine/CCTexture2D.h"
#include "media/MP_Atlas_WRAP.h"
#include "media/MP_Device.h"
#include "media/MP_Emitter_Wrap.h"
#include "media/MP_Manager.h"
#include "network/NetworkError.h"
#include "platform/MagicParticles.h"
#include "resources/TextureUtils.h"

#include <limits>

ParticlesPreloaderBase::ParticlesPreloaderBase(std::string title) : LoadItemInterface(std::move(title), false) {}

ParticlesPreloaderBase::~ParticlesPreloaderBase() = default;

void ParticlesPreloaderBase::onFileLoaded(const std::string& path, const Content& content,
                                          const boost::optional<uint64_t>& size)
{
    // Anything but bytes (or null bytes) is counted and nothing kept.
    const auto* bytes = boost::get<std::shared_ptr<cocos2d::CCData>>(&content);
    if (bytes && *bytes) {
        if (path.find(".ptc") != std::string::npos) {
            files_.push_back(KeptFile{path, *bytes});
        } else if (path.find(".png") != std::string::npos && (*bytes)->size > 0 && (*bytes)->bytes) {
            auto image = std::make_shared<cocos2d::CCImage>();
            const uint64_t length = (*bytes)->size;
            std::shared_ptr<cocos2d::CCTexture2D> texture;
            if (length <= uint64_t(std::numeric_limits<int32_t>::max()) &&
                image->initWithPngData((*bytes)->bytes, int32_t(length)))
                texture = textureFromImage(image, path);
            if (texture)
                textures_.push_back(std::move(texture));
            else
                Vesku::Log::write(1, "Particles not loaded", path + ": not a picture");
        }
    }
    LoadItemInterface::onFileLoaded(path, content, size);
}

void ParticlesPreloaderBase::onFileFailed(const std::error_condition& condition, const std::string& path, bool,
                                          const LoadFileInfo& request)
{
    report(path, condition);
    LoadItemInterface::onFileFailed(condition, path, true, request);
}

void ParticlesPreloaderBase::report(const std::string& path, const std::error_condition& condition)
{
    Vesku::Log::write(1, "Particles not loaded", path + ": " + condition.message());
    if (failureReported())
        return;
    // The base's report, once per step; the step still ends.
    LoadItemInterface::onFileFailed(condition, path, false, LoadFileInfo{path, ResourcesNeedData::Yes(), boost::none});
}

void ParticlesPreloaderBase::finishLoad()
{
    MP_Manager& manager = MP_Manager::instance();
    MP_Device* device = MP_Device::current();

    for (const auto& kept : files_) {
        const cocos2d::CCData& data = *kept.bytes;
        // The kit reads exactly the delivered bytes and never past them.
        const uint32_t length = data.size <= platform::kMagicMaxFileBytes ? uint32_t(data.size) : 0;
        const HM_STREAM stream = Magic_StreamOpenMemory(data.bytes, length, 0);
        const HM_FILE file = stream ? Magic_OpenStream(stream) : 0;
        if (file <= 0) {
            if (stream)
                Magic_StreamClose(stream);
            report(kept.path, std::error_condition(1, Vesku::Network::resourceCategory()));
            continue;
        }
        manager.openFiles.push_back(MP_Manager::OpenFile{file, stream, kept.bytes});
        manager.loadFolder(file, std::string());
    }

    if (manager.atlasesNeeded) {
        manager.atlasesNeeded = false;
        if (!manager.emitters.empty()) {
            std::vector<HM_EMITTER> ids;
            for (auto& entry : manager.emitters) {
                if (entry.second && !entry.second->atlasBuilt) {
                    entry.second->atlasBuilt = true;
                    ids.push_back(entry.first);
                }
            }
            if (!ids.empty())
                Magic_CreateAtlasesForEmitters(manager.atlasWidth, manager.atlasHeight, int32_t(ids.size()),
                                               ids.data(), manager.atlasStep, manager.atlasScaleStep);
        }
    }

    MAGIC_CHANGE_ATLAS change;
    while (Magic_GetNextAtlasChange(&change) == MAGIC_SUCCESS) {
        auto it = manager.atlases.find(change.index);
        switch (change.type) {
        case MAGIC_CHANGE_ATLAS_CREATE: {
            const std::string file = change.file ? change.file : "";
            manager.atlases[change.index] = device ? device->newAtlas(change.width, change.height, file)
                                                   : std::make_shared<MP_Atlas_WRAP>(change.width, change.height, file);
            break;
        }
        case MAGIC_CHANGE_ATLAS_DELETE:
            if (it != manager.atlases.end()) {
                if (it->second)
                    it->second->destroy();
                manager.atlases.erase(it);
            }
            break;
        case MAGIC_CHANGE_ATLAS_LOAD:
            if (it != manager.atlases.end() && it->second)
                it->second->loadTexture(change);
            break;
        case MAGIC_CHANGE_ATLAS_CLEAN:
            if (it != manager.atlases.end() && it->second)
                it->second->cleanRectangle(change);
            break;
        default:
            break;
        }
    }

    if (device) {
        const int32_t count = Magic_GetMaterialCount();
        for (int32_t i = int32_t(device->materialCount()); i < count; ++i) {
            MAGIC_MATERIAL material;
            if (Magic_GetMaterial(i, &material) == MAGIC_SUCCESS)
                device->newMaterial(material);
        }
    }

    manager.closeFiles();

    for (auto& entry : manager.emitters)
        if (entry.second)
            entry.second->setState(0);

    files_.clear();
    textures_.clear();
}
