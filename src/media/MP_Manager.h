#pragma once

#include "platform/MagicParticles.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class MP_Atlas_WRAP;
class MP_Emitter_Wrap;

namespace cocos2d {
class CCData;
}

// The registry of the particle kit's emitters (the templates loaded from the
// effects file and the copies the effect nodes use), of the texture atlases
// that hold their pictures and of the kit files open while loading. One per
// process, main thread only.
class MP_Manager {
public:
    struct OpenFile {
        HM_FILE file = 0;
        HM_STREAM stream = 0;
        // The bytes the kit reads from; they live as long as the entry.
        std::shared_ptr<cocos2d::CCData> bytes;
    };

    static MP_Manager& instance();
    // The initialised manager, null before initialize and after destroyAll.
    static MP_Manager* current();

    virtual ~MP_Manager();
    MP_Manager(const MP_Manager&) = delete;
    MP_Manager& operator=(const MP_Manager&) = delete;

    // Makes this the current manager and sets the defaults.
    virtual void initialize();
    // Lets go of every emitter (nodes using one lose it), destroys every atlas,
    // closes every open file and stream.
    virtual void destroyAll();
    // Closes every open kit file and stream and forgets them.
    void closeFiles();

    // Loads every emitter of the kit file's folder and its sub-folders.
    void loadFolder(HM_FILE file, const std::string& folder);
    // The registry entry of a handle, made empty when missing.
    std::shared_ptr<MP_Emitter_Wrap>& emitterSlot(HM_EMITTER handle);

    std::unordered_map<HM_EMITTER, std::shared_ptr<MP_Emitter_Wrap>> emitters;
    std::map<int32_t, std::shared_ptr<MP_Atlas_WRAP>> atlases;
    std::vector<OpenFile> openFiles;
    // 0 keeps each emitter's interpolation, 1 switches it on, others off.
    int32_t interpolationMode = 1;
    // 1 or 0: position and direction mode of every loaded emitter; others
    // keep the file's.
    int32_t positionMode = 2;
    int32_t atlasWidth = 1024;
    int32_t atlasHeight = 1024;
    int32_t atlasStep = 1;
    float atlasScaleStep = 0.01f;
    bool atlasesNeeded = false;

private:
    MP_Manager() = default;
    void loadFolderAt(HM_FILE file, const std::string& folder, int depth);
};
