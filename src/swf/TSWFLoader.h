#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/EventListener.h"
#include "swf/TAnimationsManager.h"

// Gets a ready definition for one movie address. A definition the
// environment holds prepared is ready at once; otherwise the file is asked
// of the resource manager, its bytes become a cached definition parsed on a
// loading thread, and the owner's per-frame update() prepares it on the main
// thread once parsed. onLoaded runs when the definition is ready; for a file
// that is not a readable movie it runs too, with a definition that shows
// nothing, so that no owner waits for ever.
class TSWFLoader : public EventListener {
public:
    TSWFLoader();
    ~TSWFLoader() override;
    TSWFLoader(const TSWFLoader&) = delete;
    TSWFLoader& operator=(const TSWFLoader&) = delete;

    void setOnLoaded(std::function<void()> callback) { onLoaded = std::move(callback); }
    const std::function<void()>& getOnLoaded() const { return onLoaded; }

    // True while the callback is still to come; false when the definition
    // was ready and onLoaded has just run. For the address already held
    // only says whether it is still loading (no callback runs). An empty
    // address starts nothing.
    bool load(const std::string& url);

    // Per-frame poll: once the held definition has been parsed it is
    // prepared and onLoaded runs.
    void update();

    const std::string& getUrl() const { return url_; }
    // A load has been asked and onLoaded has not run for it yet.
    bool isLoading() const;
    bool isPending() const { return pending_; }
    const TAnimationsManager::DefinitionPtr& getDefinition() const { return definition_; }

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    std::function<void()> onLoaded;

private:
    void runOnLoaded();

    TAnimationsManager::DefinitionPtr definition_;
    bool pending_ = false;
    std::string url_;
    bool failureLogged_ = false;
};
