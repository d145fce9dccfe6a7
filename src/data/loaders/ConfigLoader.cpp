#include "data/loaders/ConfigLoader.h"

#include "app/Logger.h"
#include "core/Amf.h"
#include "data/World.h"
#include "network/NetworkError.h"
#include "network/VeskuServer.h"

namespace config_loader_detail {

// A text member of the enter record; anything else reads as empty.
std::string enterText(const char* name)
{
    if (!VeskuServer::exists())
        return std::string();
    const core::Amf& record = VeskuServer::instance().entryRecord;
    const core::Amf& v = record[name];
    return v.isString() ? v.str() : std::string();
}

core::Amf keepDocument(core::Amf&& v) { return std::move(v); }

} // namespace config_loader_detail

ConfigLoader::ConfigLoader(std::string title) : AmfLoaderBase(std::move(title)) {}

void ConfigLoader::initLoad()
{
    const std::string url = config_loader_detail::enterText("config");
    missingAddress_ = url.empty();
    if (missingAddress_) {
        Vesku::Log::write(1, "Configuration not loaded", "The enter record names no configuration address.");
        const LoadFileInfo request{std::string(), ResourcesNeedData::Amf{}, boost::none};
        addPendingFile(request);
        countPendingFiles();
        onFileFailed(std::error_condition(1, Vesku::Network::resourceCategory()), request.name, false, request);
        return;
    }
    Vesku::Log::write(3, "Configuration", url);
    addAmfFromFileName_NEW_2<core::Amf>(url, &config_loader_detail::keepDocument, "config",
                                        [](core::Amf&& document, const std::string&) {
                                            storeConfig(std::move(document));
                                        });
    AmfLoaderBase::initLoad();
}

bool ConfigLoader::retry()
{
    if (!missingAddress_)
        return AmfLoaderBase::retry();
    // While the enter record still names no address a retry would only fail
    // again at once (and report that again, without end).
    if (config_loader_detail::enterText("config").empty())
        return false;
    resetProgress();
    initLoad();
    return true;
}

void ConfigLoader::storeConfig(core::Amf&& document)
{
    World& world = World::instance();
    world.setConfig(std::move(document));
    const core::Amf& config = world.getConfig();
    const core::Amf* settings = config.isArray() ? config.find("settings") : nullptr;
    if (!settings || !settings->isArray())
        return;
    if (const core::Amf* offset = settings->find("timezoneOffset"))
        world.setTimezoneOffset(offset->toInt());
    if (const core::Amf* langs = settings->find("langs"))
        world.setConfigLangs(readAmfMap<std::string>(*langs));
}

std::string buildSwfUrl(const std::string& path)
{
    const core::Amf& config = World::instance().getConfig();
    const core::Amf* node = &config["swf"];
    size_t from = 0;
    while (true) {
        const size_t slash = path.find('/', from);
        const std::string component = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        node = &(*node)[component];
        if (slash == std::string::npos)
            break;
        from = slash + 1;
    }
    const int32_t mtime = (*node)["mtime"].toInt();
    return config_loader_detail::enterText("swf_path") + path + "?ux=" + std::to_string(mtime);
}
