#pragma once

#include "data/LoadItemInterface.h"
#include "data/loaders/DataFilesLoader.h"

#include <string>
#include <vector>

// Brings the file cache in step with the data-file list: files that left the
// list are removed from the cache, listed files the cache lacks are fetched
// (at most three at a time, failures counted as finished), and whatever is
// still missing when the step goes away is handed to the background
// downloader. The settings step disables it to leave every file to the
// background downloader.
class CompareDataFilesLoader : public LoadItemInterface {
public:
    CompareDataFilesLoader(std::string title, SharedFileList oldList, SharedFileList newList);
    // Compares when that has not happened yet, then hands the leftovers
    // (failed files first) to the background downloader, or stops it.
    ~CompareDataFilesLoader() override;

    void initLoad() override { compareLists(); }
    void onFileFailed(const std::error_condition& condition, const std::string& path, bool ignoreFailures,
                      const LoadFileInfo& request) override;

    // Runs once per step.
    void compareLists();
    const std::vector<LoadFileInfo>& failed() const { return failed_; }

private:
    std::vector<LoadFileInfo> failed_;
    SharedFileList old_;
    SharedFileList new_;
    bool compared_ = false;
};
