#include "data/LoadItemInterface.h"

#include "core/Model.h"

#include <algorithm>

LoadItemInterface::LoadItemInterface(std::string title, bool skippable, boost::optional<std::string> text1,
                                     boost::optional<std::string> text2, bool ignoreFailures)
    : title_(std::move(title)), skippable_(skippable), text1_(std::move(text1)), text2_(std::move(text2)),
      ignoreFailures_(ignoreFailures)
{
}

LoadItemInterface::~LoadItemInterface() = default;

void LoadItemInterface::onFileLoaded(const std::string& path, const Content&, const boost::optional<uint64_t>& size)
{
    ++done_;
    if (size)
        loadedBytes_ += *size;
    removePendingFile(path);
}

void LoadItemInterface::onFileFailed(const std::error_condition& condition, const std::string& path,
                                     bool ignoreFailures, const LoadFileInfo&)
{
    if (ignoreFailures) {
        ++done_;
        removePendingFile(path);
        return;
    }
    if (failureReported_)
        return;
    failureReported_ = true;
    EventParams params;
    params["url"] = path;
    params["error_condition"] = condition;
    Model::instance()->queueEvent(Evt::LoadFailed, params);
}

void LoadItemInterface::countPendingFiles()
{
    expected_ = pending_.size();
    uint64_t sum = 0;
    for (const LoadFileInfo& f : pending_)
        if (f.size)
            sum += *f.size;
    if (sum == 0)
        total_ = boost::none;
    else
        total_ = sum;
}

void LoadItemInterface::removePendingFile(const std::string& path)
{
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [&](const LoadFileInfo& f) { return f.name == path; }),
                   pending_.end());
}

void LoadItemInterface::resetProgress()
{
    pending_.clear();
    done_ = 0;
    loadedBytes_ = 0;
    expected_ = 0;
    total_ = boost::none;
    failureReported_ = false;
}
