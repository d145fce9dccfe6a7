#pragma once

#include "data/loaders/AmfLoaderBase.h"

#include <memory>
#include <string>

class CompareDataFilesLoader;

// Fetches the "settings" record before the other tables and decides from it
// whether the data-file comparison may download while the player waits or
// leaves the files to the background downloader (the comparison disabled).
class SettingsLoader : public AmfLoaderBase {
public:
    SettingsLoader(std::string title, std::shared_ptr<CompareDataFilesLoader> compare);

    void initLoad() override;
    void onFileLoaded(const std::string& path, const Content& content,
                      const boost::optional<uint64_t>& size) override;

    // Whether the comparison is left to the background downloader: with
    // "downloadAllCounter" n, when n <= 0 or gameLoads < n - 1; without it,
    // on the first game load only.
    static bool leaveToBackground(const boost::optional<int32_t>& downloadAllCounter, int gameLoads);

private:
    std::shared_ptr<CompareDataFilesLoader> compare_;
};
