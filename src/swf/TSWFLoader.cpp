#include "swf/TSWFLoader.h"

#include "core/Model.h"
#include "resources/ResourceManager.h"

TSWFLoader::TSWFLoader() = default;

TSWFLoader::~TSWFLoader() = default;

bool TSWFLoader::load(const std::string& url)
{
    if (url.empty())
        return false;
    if (url == url_ && definition_)
        return loading_;

    Model::instance()->removeListener(Evt::ResourceLoaded, this);
    url_ = url;
    fileReceived_ = false;
    auto& definitions = TAnimationsManager::instance()->definitions;
    auto found = definitions.find(url);
    if (found != definitions.end() && found->second && found->second->prepared) {
        definition_ = found->second;
        loading_ = false;
        if (onLoaded_) {
            auto callback = onLoaded_;
            callback();
        }
        return false;
    }
    if (found != definitions.end() && found->second) {
        definition_ = found->second;
    } else {
        definition_ = std::make_shared<TAnimationsManager::Definition>();
        definitions[url] = definition_;
    }
    loading_ = true;
    Model::instance()->addListener(Evt::ResourceLoaded, this);
    ResourceManager::instance().readFile(url, ResourceManager::needBytes());
    return true;
}

void TSWFLoader::update()
{
    if (!loading_ || !definition_)
        return;
    if (definition_->prepared || definition_->parsed.load()) {
        if (!definition_->prepared) {
            if (definition_->prepare)
                definition_->prepare();
            definition_->prepared = true;
        }
        finish();
    }
}

void TSWFLoader::finish()
{
    loading_ = false;
    if (onLoaded_) {
        // The callback may replace the loader's own function.
        auto callback = onLoaded_;
        callback();
    }
}

void TSWFLoader::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::ResourceLoaded || !loading_)
        return;
    const std::string* url = findAnyValue<std::string>(params, "url");
    if (!url || *url != url_)
        return;
    Model::instance()->removeListener(Evt::ResourceLoaded, this);
    fileReceived_ = true;
}
