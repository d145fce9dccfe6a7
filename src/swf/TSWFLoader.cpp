#include "swf/TSWFLoader.h"

#include <cstdio>

#include "core/Model.h"
#include "engine/CCData.h"
#include "resources/ResourceManager.h"
#include "swf/movie_def_impl.h"

TSWFLoader::TSWFLoader() = default;

TSWFLoader::~TSWFLoader()
{
    definition_.reset();
    pending_ = false;
    url_.clear();
    onLoaded = nullptr;
}

bool TSWFLoader::isLoading() const
{
    if (url_.empty())
        return false;
    return !definition_ || pending_;
}

void TSWFLoader::runOnLoaded()
{
    if (onLoaded) {
        // The callback may replace or clear the loader's own function.
        auto callback = onLoaded;
        callback();
    }
}

bool TSWFLoader::load(const std::string& url)
{
    if (url.empty())
        return false;
    if (url == url_ && definition_)
        return !definition_->movie || !definition_->movie->textures_created.load();

    url_ = url;
    definition_.reset();
    pending_ = false;
    failureLogged_ = false;
    auto& definitions = TAnimationsManager::instance()->definitions;
    auto found = definitions.find(url);
    if (found != definitions.end() && found->second) {
        definition_ = found->second;
        if (definition_->isPrepared()) {
            if (!onLoaded)
                return true;
            pending_ = false;
            runOnLoaded();
            return false;
        }
        pending_ = true;
        return true;
    }
    Model::instance()->addListener(Evt::ResourceLoaded, this);
    ResourceManager::instance().readFile(url, ResourceManager::needBytes());
    return true;
}

void TSWFLoader::update()
{
    if (!definition_ || url_.empty() || !pending_ || definition_->url != url_)
        return;
    if (!definition_->movie || definition_->isFailed()) {
        // Nothing will ever be drawn from it: the owner stops waiting.
        pending_ = false;
        if (!failureLogged_) {
            failureLogged_ = true;
            std::fprintf(stderr, "SWF movie \"%.200s\" could not be read; it shows nothing\n", url_.c_str());
        }
        runOnLoaded();
        return;
    }
    if (!definition_->movie->is_load_complete())
        return;
    pending_ = false;
    if (!definition_->movie->textures_created.load())
        definition_->prepare();
    runOnLoaded();
}

void TSWFLoader::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::ResourceLoaded)
        return;
    const std::string* url = findAnyValue<std::string>(params, "url");
    const bool* success = findAnyValue<bool>(params, "success");
    if (!url || !success || *url != url_)
        return;
    if (!*success) {
        // A later read of the same address may still arrive.
        std::fprintf(stderr, "SWF movie \"%.200s\" was not read; still waiting\n", url_.c_str());
        return;
    }
    auto data = getAnyValue<cocos2d::CCDataPtr>(params, "data", nullptr);
    definition_ = TAnimationsManager::instance()->createDefinition(url_, data);
    pending_ = true;
    Model::instance()->removeListener(Evt::ResourceLoaded, this);
}
