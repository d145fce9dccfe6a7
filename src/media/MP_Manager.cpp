#include "media/MP_Manager.h"

#include "engine/CCData.h"
#include "media/MP_Atlas_WRAP.h"
#include "media/MP_Device.h"
#include "media/MP_Emitter_Wrap.h"

namespace mp_manager_detail {
MP_Manager* currentManager = nullptr;
} // namespace mp_manager_detail

MP_Manager& MP_Manager::instance()
{
    static MP_Manager manager;
    return manager;
}

MP_Manager* MP_Manager::current()
{
    return mp_manager_detail::currentManager;
}

MP_Manager::~MP_Manager()
{
    destroyAll();
}

void MP_Manager::initialize()
{
    mp_manager_detail::currentManager = this;
    interpolationMode = 1;
    positionMode = 2;
    atlasWidth = 1024;
    atlasHeight = 1024;
    atlasStep = 1;
    atlasScaleStep = 0.01f;
    atlasesNeeded = false;
}

void MP_Manager::closeFiles()
{
    for (auto& f : openFiles) {
        if (f.file)
            Magic_CloseFile(f.file);
        if (f.stream)
            Magic_StreamClose(f.stream);
    }
    openFiles.clear();
}

void MP_Manager::destroyAll()
{
    auto held = std::move(emitters);
    emitters.clear();
    for (auto& entry : held)
        if (entry.second)
            entry.second->detachOwner();
    held.clear();
    for (auto& atlas : atlases)
        if (atlas.second)
            atlas.second->destroy();
    atlases.clear();
    closeFiles();
    if (mp_manager_detail::currentManager == this)
        mp_manager_detail::currentManager = nullptr;
}

std::shared_ptr<MP_Emitter_Wrap>& MP_Manager::emitterSlot(HM_EMITTER handle)
{
    return emitters[handle];
}

void MP_Manager::loadFolder(HM_FILE file, const std::string& folder)
{
    loadFolderAt(file, folder, 0);
}

void MP_Manager::loadFolderAt(HM_FILE file, const std::string& folder, int depth)
{
    // The kit bounds its folders' depth; this guards against a kit that
    // answers otherwise.
    if (depth > platform::kMagicMaxFolderDepth || Magic_SetCurrentFolder(file, folder.c_str()) != MAGIC_SUCCESS)
        return;
    std::vector<std::pair<int32_t, std::string>> entries;
    MAGIC_FIND_DATA find;
    for (const char* name = Magic_FindFirst(file, &find, MAGIC_FOLDER_EMITTER); name;
         name = Magic_FindNext(file, &find))
        entries.emplace_back(find.type, name);
    MP_Device* device = MP_Device::current();
    for (const auto& entry : entries) {
        if (entry.first == MAGIC_FOLDER) {
            loadFolderAt(file, entry.second, depth + 1);
            continue;
        }
        const HM_EMITTER handle = Magic_LoadEmitter(file, entry.second.c_str());
        if (handle == 0)
            continue;
        auto emitter = device ? device->newEmitter(handle, this) : std::make_shared<MP_Emitter_Wrap>(handle, this);
        const char* fileName = Magic_GetFileName(file);
        if (fileName && Magic_HasTextures(file))
            emitter->fileName = fileName;
        if (interpolationMode != 0)
            Magic_SetInterpolationMode(handle, interpolationMode == 1);
        if (positionMode == 1 || positionMode == 0) {
            Magic_SetEmitterPositionMode(handle, positionMode);
            Magic_SetEmitterDirectionMode(handle, positionMode);
        }
        if (Magic_GetStaticAtlasCount(file) > 0)
            emitter->atlasBuilt = true;
        else
            atlasesNeeded = true;
        emitterSlot(handle) = std::move(emitter);
    }
    Magic_SetCurrentFolder(file, "..");
}
