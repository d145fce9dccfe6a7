#pragma once

#include "data/loaders/AmfLoaderBase.h"
#include "resources/URI.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A list of data files shared between the step that fills it and the
// comparison that reads it.
using SharedFileList = std::shared_ptr<std::vector<LoadFileInfo>>;

// Fetches one version of the data-file list ("dataFiles") and replaces the
// shared list's contents with its entries. The address comes from a function
// asked when the step starts; an empty address leaves the step without files.
class DataFilesLoader : public AmfLoaderBase {
public:
    DataFilesLoader(std::string title, std::function<std::string()> url, SharedFileList list);

    void initLoad() override;

    // The list file's "files" object: one entry per member in name order,
    // need No, the member's value as its size (none when negative). Anything
    // else gives an empty list. Runs on any thread.
    static std::vector<LoadFileInfo> parseFileList(core::Amf&& value);

private:
    std::function<std::string()> url_;
    SharedFileList list_;
};

// The data-file list's location: buildAmfTableUrl("dataFiles", force).
URI dataFilesLocation();
// The log-in's old list: the version the file cache holds (read from the
// cache), empty when it holds none on disk.
std::string cachedDataFilesUrl();
// The log-in's new list: the current version, empty when the cache already
// holds exactly that version.
std::string currentDataFilesUrl();
