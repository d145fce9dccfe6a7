#pragma once

#include "data/loaders/AmfLoaderBase.h"

#include <string>

// The first step of the data load: fetches the configuration document the
// enter record names ("config") and stores it in World with its time-zone
// offset and language map. An enter record without an address fails the step
// at once (Evt::LoadFailed), so the player is told instead of waiting.
class ConfigLoader : public AmfLoaderBase {
public:
    explicit ConfigLoader(std::string title);

    void initLoad() override;
    // Reads the enter record again when it had no address.
    bool retry() override;

    // Stores a decoded configuration document into World.
    static void storeConfig(core::Amf&& document);

private:
    bool missingAddress_ = false;
};

// The address of a SWF movie: the enter record's "swf_path" + path + "?ux="
// + the mtime the configuration's "swf" tree lists for it (0 when it lists
// none). Reads the configuration without changing it.
std::string buildSwfUrl(const std::string& path);
