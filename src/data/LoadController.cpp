#include "data/LoadController.h"

#include "core/Model.h"
#include "data/LoadItemInterface.h"
#include "data/LoadViewInterface.h"
#include "engine/CCData.h"
#include "resources/ResourceManager.h"

#include <algorithm>

namespace load_controller_detail {

LoadController::FileSource resourceManagerSource()
{
    LoadController::FileSource s;
    s.read = [](const std::string& path, const ResourcesNeedData::Need& need) {
        ResourceManager::instance().readFile(path, need);
    };
    s.cancelAll = []() {
        if (ResourceManager::exists())
            ResourceManager::instance().cancelDownloads();
    };
    return s;
}

} // namespace load_controller_detail

LoadController::LoadController() : LoadController(load_controller_detail::resourceManagerSource()) {}

LoadController::LoadController(FileSource source) : source_(std::move(source))
{
    inFlight_.reserve(MaxInFlight);
    subscribe();
}

LoadController::~LoadController() = default;

void LoadController::subscribe()
{
    Model* model = Model::instance();
    model->addListener(Evt::ResourceLoaded, this);
    model->addListener(Evt::ResourceSaved, this);
    model->addListener(Evt::AmfResourceLoaded, this);
    model->addListener(Evt::SkipLoadStep, this);
}

void LoadController::load(const std::vector<std::shared_ptr<LoadItemInterface>>& steps,
                          const std::shared_ptr<LoadViewInterface>& view)
{
    view_ = view;
    queue_.assign(steps.begin(), steps.end());
    current_ = takeNextStep();
    startCurrentStep();
}

std::shared_ptr<LoadItemInterface> LoadController::takeNextStep()
{
    inFlight_.clear();
    failed_.clear();
    while (!queue_.empty()) {
        std::shared_ptr<LoadItemInterface> step = std::move(queue_.front());
        queue_.pop_front();
        if (!step)
            continue;
        step->initLoad();
        if (step->expected() != 0)
            return step;
    }
    return nullptr;
}

void LoadController::startCurrentStep()
{
    if (!current_)
        return;
    if (current_->isDisabled()) {
        Model::instance()->queueEvent(Evt::SkipLoadStep);
        return;
    }
    if (current_->isSkippable()) {
        failed_.clear();
        requestMoreFiles();
    } else {
        // A copy: a read never answers at once, but the list is the step's.
        const std::vector<LoadFileInfo> files = current_->pending();
        for (const LoadFileInfo& f : files)
            source_.read(f.name, f.needData);
    }
    if (auto view = view_.lock()) {
        view->addItemFrame(current_->getTitle(), current_->expected(), current_->total(), current_->isSkippable(),
                           current_->text1(), current_->text2());
        view->updateItemProgress(0, boost::none);
    }
}

void LoadController::requestMoreFiles()
{
    if (!current_)
        return;
    const std::vector<LoadFileInfo> files = current_->pending();
    for (const LoadFileInfo& f : files) {
        if (inFlight_.size() >= MaxInFlight)
            break;
        if (inFlight_.count(f.name) || failed_.count(f.name))
            continue;
        inFlight_[f.name] = f.size;
        source_.read(f.name, f.needData);
    }
}

void LoadController::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code == Evt::SkipLoadStep)
        onSkip();
    else if (code == Evt::ResourceLoaded || code == Evt::AmfResourceLoaded || code == Evt::ResourceSaved)
        onFileEvent(code, params);
}

void LoadController::onFileEvent(Evt code, const EventParams& params)
{
    if (!current_)
        return;
    const std::string url = getAnyValue<std::string>(params, "url", std::string());
    const auto& pending = current_->pending();
    auto it = std::find_if(pending.begin(), pending.end(), [&](const LoadFileInfo& f) { return f.name == url; });
    if (it == pending.end())
        return;
    if (current_->isDisabled())
        return;
    // The step may run this very event into another controller's hands (an
    // owner releasing us from a callback), so it is held for the call.
    std::shared_ptr<LoadItemInterface> step = current_;
    const LoadFileInfo request = *it;
    if (getAnyValue<bool>(params, "success", false)) {
        boost::optional<uint64_t> size;
        auto sized = inFlight_.find(url);
        if (sized != inFlight_.end())
            size = sized->second;
        LoadItemInterface::Content content;
        if (code == Evt::ResourceLoaded)
            content = getAnyValue<std::shared_ptr<cocos2d::CCData>>(params, "data", nullptr);
        else if (code == Evt::AmfResourceLoaded) {
            auto amf = params.find("amfData");
            content = amf == params.end() ? boost::any() : amf->second;
        }
        step->onFileLoaded(url, content, size);
    } else {
        failed_.insert(url);
        step->onFileFailed(getAnyValue<std::error_condition>(params, "error_condition", std::error_condition()), url,
                           step->ignoresFailures(), request);
    }
    if (step != current_)
        return;
    if (step->isSkippable()) {
        inFlight_.erase(url);
        if (inFlight_.size() < MaxInFlight)
            requestMoreFiles();
    }
    notifyProgress();
    if (step->done() >= step->expected() || step->isCancelled())
        endCurrentStep();
}

void LoadController::notifyProgress()
{
    auto view = view_.lock();
    if (!view || !current_)
        return;
    boost::optional<uint64_t> bytes;
    if (current_->total())
        bytes = current_->loadedBytes();
    view->updateItemProgress(current_->done(), bytes);
}

void LoadController::onSkip()
{
    if (!current_)
        return;
    if (current_->isDisabled()) {
        current_->cancel();
    } else {
        if (source_.cancelAll)
            source_.cancelAll();
        current_->cancel();
        queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                    [](const std::shared_ptr<LoadItemInterface>& s) {
                                        return s && s->isSkippable() && !s->isDisabled();
                                    }),
                     queue_.end());
    }
    endCurrentStep();
}

void LoadController::endCurrentStep()
{
    std::shared_ptr<LoadItemInterface> finished = std::move(current_);
    finished->finishLoad();
    current_ = takeNextStep();
    finished.reset();
    startCurrentStep();
}
