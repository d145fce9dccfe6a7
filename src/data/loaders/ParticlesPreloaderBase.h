#pragma once

#include "data/LoadItemInterface.h"

#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class CCData;
class CCTexture2D;
}

// Loads particle effects files: every file whose address contains ".ptc" is
// kept as bytes, any other ".png" becomes a texture cached under its address.
// At the step's end every kept effects file is handed to the particle kit
// through the particle manager: its emitters are loaded, the atlases and
// materials built, the files closed and every emitter left stopped. A file
// that cannot be read, and an effects file the kit refuses, are reported once
// (Evt::LoadFailed and a log line) and count as finished: the game goes on
// without those effects.
class ParticlesPreloaderBase : public LoadItemInterface {
public:
    explicit ParticlesPreloaderBase(std::string title);
    ~ParticlesPreloaderBase() override;

    void finishLoad() override;
    void onFileLoaded(const std::string& path, const Content& content,
                      const boost::optional<uint64_t>& size) override;
    void onFileFailed(const std::error_condition& condition, const std::string& path, bool ignoreFailures,
                      const LoadFileInfo& request) override;

    size_t keptFiles() const { return files_.size(); }
    size_t keptTextures() const { return textures_.size(); }

private:
    void report(const std::string& path, const std::error_condition& condition);

    struct KeptFile {
        std::string path;
        std::shared_ptr<cocos2d::CCData> bytes;
    };
    std::vector<KeptFile> files_;
    std::vector<std::shared_ptr<cocos2d::CCTexture2D>> textures_;
};
