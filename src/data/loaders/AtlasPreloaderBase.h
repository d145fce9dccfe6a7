#pragma once

#include "data/LoadItemInterface.h"
#include "resources/PlistDictionary.h"

#include <map>
#include <string>

// Loads texture atlases: each atlas's property list and image are read as
// bytes, the image becomes a cached texture under its address, and at the
// step's end every atlas's frames enter the sprite frame cache, cut from the
// texture its metadata names. A file that cannot be read or decoded is
// reported once and counted as finished, so the pipeline ends and the GUI
// goes on without those frames.
class AtlasPreloaderBase : public LoadItemInterface {
public:
    explicit AtlasPreloaderBase(std::string title);
    ~AtlasPreloaderBase() override;

    void finishLoad() override;
    void onFileLoaded(const std::string& path, const Content& content,
                      const boost::optional<uint64_t>& size) override;
    void onFileFailed(const std::error_condition& condition, const std::string& path, bool ignoreFailures,
                      const LoadFileInfo& request) override;

    // How many frames the step's atlases added.
    size_t framesAdded() const { return framesAdded_; }

protected:
    // Requests "<base>.plist" then "<base>.png".
    void requestAtlas(const std::string& base);

private:
    void reportUnreadable(const std::string& path, const std::error_condition& condition);

    std::map<std::string, PlistDictionaryPtr> plists_;
    size_t framesAdded_ = 0;
};
