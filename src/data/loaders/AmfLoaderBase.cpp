#include "data/loaders/AmfLoaderBase.h"

#include "core/Amf.h"
#include "data/World.h"
#include "engine/CCData.h"

#include <algorithm>

AmfLoaderBase::AmfLoaderBase(std::string title) : LoadItemInterface(std::move(title), false) {}

AmfLoaderBase::~AmfLoaderBase() = default;

void AmfLoaderBase::addAmfFromFileName_NEW_0(const boost::optional<std::string>& url, ResourcesNeedData::Amf need,
                                             StoreFunction store)
{
    if (!url || registry_.count(*url))
        return;
    registry_.emplace(*url, Entry{std::move(need), std::move(store)});
    order_.push_back(*url);
}

void AmfLoaderBase::initLoad()
{
    for (const std::string& url : order_)
        addPendingFile(LoadFileInfo{url, registry_.at(url).need, boost::none});
    countPendingFiles();
}

void AmfLoaderBase::onFileLoaded(const std::string& path, const Content& content,
                                 const boost::optional<uint64_t>& size)
{
    boost::any value;
    if (const boost::any* any = boost::get<boost::any>(&content))
        value = *any;
    else if (const auto* bytes = boost::get<std::shared_ptr<cocos2d::CCData>>(&content))
        value = *bytes;
    auto it = registry_.find(path);
    if (it != registry_.end()) {
        // Taken out first: a store may look at the registry.
        StoreFunction store = std::move(it->second.store);
        registry_.erase(it);
        order_.erase(std::remove(order_.begin(), order_.end(), path), order_.end());
        if (store)
            store(value, path);
    }
    LoadItemInterface::onFileLoaded(path, content, size);
}

bool AmfLoaderBase::retry()
{
    if (registry_.empty())
        return false;
    resetProgress();
    AmfLoaderBase::initLoad();
    return true;
}

boost::optional<std::string> buildAmfTableUrl(const std::string& key, bool force)
{
    const core::Amf& config = World::instance().getConfig();
    const std::string path = config["settings"]["pathAmfObjects"].toString();
    const core::Amf& templates = config["templates"];
    const core::Amf* entry = templates.isArray() ? templates.find(key) : nullptr;
    if (!force && (!entry || entry->isUndefined() || entry->isNull()))
        return boost::none;
    const int32_t mtime = entry ? (*entry)["mtime"].toInt() : 0;
    if (!force && mtime == 0)
        return boost::none;
    return path + key + ".amf?ux=" + std::to_string(mtime);
}
