#pragma once

#include "data/LoadFileInfo.h"

#include <boost/any.hpp>
#include <boost/optional.hpp>
#include <boost/variant.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace cocos2d {
class CCData;
}

// One step of a load pipeline: the files it needs and what it does with them.
// The load controller requests the pending files, hands each arrival or
// failure back here and ends the step when every expected file is done or the
// step is cancelled. Main thread only.
class LoadItemInterface {
public:
    // What an arrived file delivers: nothing (need No), its bytes (Yes) or the
    // parse function's result (Amf).
    using Content = boost::variant<boost::blank, std::shared_ptr<cocos2d::CCData>, boost::any>;

    LoadItemInterface(std::string title, bool skippable, boost::optional<std::string> text1 = boost::none,
                      boost::optional<std::string> text2 = boost::none, bool ignoreFailures = false);
    virtual ~LoadItemInterface();
    LoadItemInterface(const LoadItemInterface&) = delete;
    LoadItemInterface& operator=(const LoadItemInterface&) = delete;

    // Fills the pending list and the counts (usually countPendingFiles), or
    // does the step's whole work at once.
    virtual void initLoad() {}
    // Called once when the step ends: every file done, or cancelled.
    virtual void finishLoad() {}
    virtual const std::string& getTitle() const { return title_; }
    // done + 1, loadedBytes + size when given, the file leaves pending.
    virtual void onFileLoaded(const std::string& path, const Content& content, const boost::optional<uint64_t>& size);
    // With ignoreFailures the file counts as done. Otherwise the step's first
    // failure queues Evt::LoadFailed ("url", "error_condition") and the file
    // stays pending, so the step does not end by itself.
    virtual void onFileFailed(const std::error_condition& condition, const std::string& path, bool ignoreFailures,
                              const LoadFileInfo& request);
    // Resets the step so its remaining files can be requested again; false
    // when the step cannot be retried.
    virtual bool retry() { return false; }

    // expected = number of pending files; total = sum of the known sizes,
    // absent when that sum is 0.
    void countPendingFiles();
    // Removes every pending file with the path, keeping the others' order.
    void removePendingFile(const std::string& path);

    const std::vector<LoadFileInfo>& pending() const { return pending_; }
    bool isSkippable() const { return skippable_; }
    const boost::optional<std::string>& text1() const { return text1_; }
    const boost::optional<std::string>& text2() const { return text2_; }
    bool isCancelled() const { return cancelled_; }
    void cancel() { cancelled_ = true; }
    uint64_t done() const { return done_; }
    uint64_t loadedBytes() const { return loadedBytes_; }
    uint64_t expected() const { return expected_; }
    const boost::optional<uint64_t>& total() const { return total_; }
    bool failureReported() const { return failureReported_; }
    bool ignoresFailures() const { return ignoreFailures_; }
    bool isDisabled() const { return disabled_; }
    // Set by the step's owner: the controller passes the step over.
    void setDisabled(bool disabled) { disabled_ = disabled; }

protected:
    // Adds a request at the end of the pending list.
    void addPendingFile(LoadFileInfo file) { pending_.push_back(std::move(file)); }
    // Forgets the pending files and the counts of an earlier attempt, so a
    // retried step counts only what it requests again.
    void resetProgress();

private:
    std::vector<LoadFileInfo> pending_;
    std::string title_;
    bool skippable_;
    boost::optional<std::string> text1_;
    boost::optional<std::string> text2_;
    bool cancelled_ = false;
    uint64_t done_ = 0;
    uint64_t loadedBytes_ = 0;
    uint64_t expected_ = 0;
    boost::optional<uint64_t> total_;
    bool failureReported_ = false;
    bool ignoreFailures_;
    bool disabled_ = false;
};
