#pragma once

#include <functional>
#include <string>

#include "core/EventListener.h"
#include "swf/TAnimationsManager.h"

// Loads one movie by address and keeps its definition. A movie whose
// definition the animations manager already holds prepared is ready at once;
// otherwise the file is asked of the resource manager and the loader waits for
// its Evt::ResourceLoaded, then for the definition to be parsed. The owner
// polls update() every frame; the completion function runs when the movie is
// ready.
//
// The movie parser is not part of the client yet: a requested file is kept
// but never becomes a parsed definition, so a fresh load stays pending.
class TSWFLoader : public EventListener {
public:
    TSWFLoader();
    ~TSWFLoader() override;
    TSWFLoader(const TSWFLoader&) = delete;
    TSWFLoader& operator=(const TSWFLoader&) = delete;

    void setOnLoaded(std::function<void()> callback) { onLoaded_ = std::move(callback); }
    const std::function<void()>& getOnLoaded() const { return onLoaded_; }

    // Whether a load is pending. For the address already held: whether it is
    // still loading (no callback runs). For a movie already prepared: runs the
    // completion function at once and returns false. Otherwise requests the
    // file and returns true. An empty address starts nothing.
    bool load(const std::string& url);

    // Per-frame poll: once the pending definition is parsed it is prepared and
    // the completion function runs.
    void update();

    const std::string& getUrl() const { return url_; }
    bool isLoading() const { return loading_; }
    // True once the requested file has arrived (successfully or not).
    bool isFileReceived() const { return fileReceived_; }
    const TAnimationsManager::DefinitionPtr& getDefinition() const { return definition_; }

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

private:
    void finish();

    std::string url_;
    std::function<void()> onLoaded_;
    TAnimationsManager::DefinitionPtr definition_;
    bool loading_ = false;
    bool fileReceived_ = false;
};
