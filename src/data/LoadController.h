#pragma once

#include "core/EventListener.h"
#include "resources/ResourcesNeedData.h"

#include <boost/optional.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class LoadItemInterface;
class LoadViewInterface;

// Runs an ordered list of load steps one at a time: requests the current
// step's files from the resource manager, routes the resource events for
// those files back to the step, tells the view, and starts the next step when
// the current one has all its files or is cancelled. Finished once it has no
// current step; it is not restarted. Main thread only.
class LoadController : public EventListener {
public:
    // How files are requested and running downloads stopped (the resource
    // manager unless replaced).
    struct FileSource {
        std::function<void(const std::string& path, const ResourcesNeedData::Need& need)> read;
        std::function<void()> cancelAll;
    };

    // A skippable step keeps at most this many files requested at a time.
    static constexpr size_t MaxInFlight = 3;

    // Subscribes to 293, 295, 294 and 384 on Model.
    LoadController();
    explicit LoadController(FileSource source);
    ~LoadController() override;
    LoadController(const LoadController&) = delete;
    LoadController& operator=(const LoadController&) = delete;

    // Queues the steps (replacing any queue), takes the first that expects
    // files and starts it. Only a weak reference to the view is kept.
    void load(const std::vector<std::shared_ptr<LoadItemInterface>>& steps,
              const std::shared_ptr<LoadViewInterface>& view = nullptr);
    // (Re)requests the current step's pending files and tells the view that
    // the step started; a disabled step is passed over through
    // Evt::SkipLoadStep. Called again after a retry.
    void startCurrentStep();
    // Subscribes to the resource events and Evt::SkipLoadStep again (after
    // unsubscribeAll while a failure was answered).
    void subscribe();

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    const std::shared_ptr<LoadItemInterface>& current() const { return current_; }
    bool isFinished() const { return !current_; }
    size_t queuedCount() const { return queue_.size(); }
    // The steps waiting after the current one, in order.
    const std::deque<std::shared_ptr<LoadItemInterface>>& queued() const { return queue_; }
    size_t inFlightCount() const { return inFlight_.size(); }

private:
    std::shared_ptr<LoadItemInterface> takeNextStep();
    void requestMoreFiles();
    void onFileEvent(Evt code, const EventParams& params);
    void onSkip();
    void endCurrentStep();
    void notifyProgress();

    FileSource source_;
    std::weak_ptr<LoadViewInterface> view_;
    std::shared_ptr<LoadItemInterface> current_;
    std::deque<std::shared_ptr<LoadItemInterface>> queue_;
    // Requested files of a skippable step: path -> known size.
    std::unordered_map<std::string, boost::optional<uint64_t>> inFlight_;
    // Files of a skippable step that failed and stay pending: not requested
    // again until the step is started again (a retry), so a file that keeps
    // failing is not fetched in a loop.
    std::unordered_set<std::string> failed_;
};
