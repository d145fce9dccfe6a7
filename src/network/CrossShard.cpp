#include "network/CrossShard.h"

#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "app/Logger.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "gui/windows/AlertRequest.h"
#include "network/CommandLineValues.h"
#include "network/ShardList.h"
#include "resources/ResourceManager.h"

CrossShard& CrossShard::instance()
{
    static CrossShard shard;
    return shard;
}

CrossShard::CrossShard() { Model::instance()->addListener(Evt::AmfResourceLoaded, this); }

CrossShard::~CrossShard() = default;

std::string CrossShard::url(Source source) const
{
    const std::string host =
        source == Main ? LocalSettings::getCrossShardHost() : LocalSettings::getCrossShardTestHost();
    return "https://" + host + "/shared/data/crossshard.amf";
}

void CrossShard::reset()
{
    for (State& s : state_)
        s = State();
    loginEnteredBefore_ = false;
}

void CrossShard::requestShardList(Source source, std::function<void()> callback)
{
    State& s = state_[source];
    s.callback = std::move(callback);
    if (s.requested)
        return;
    s.requested = true;
    const std::string u = url(source);
    const std::string domain = commandLineGameDomain;
    if (!domain.empty()) {
        auto doc = std::make_shared<core::Amf>(core::Amf::makeArray());
        (*doc)["deploy_url"] = domain;
        EventParams params;
        params["url"] = u;
        params["success"] = true;
        params["amfData"] = doc;
        Model::instance()->queueEvent(Evt::AmfResourceLoaded, params);
        return;
    }
    ResourceManager::instance().readCrossShard(u);
}

void CrossShard::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::AmfResourceLoaded)
        return;
    const std::string u = getAnyValue<std::string>(params, "url", std::string());
    const bool success = getAnyValue<bool>(params, "success", false);
    for (int i = 0; i < 2; ++i) {
        const Source source = Source(i);
        if (u != url(source))
            continue;
        State& s = state_[i];
        // A reply without a document (an empty answer) is a failure too.
        auto document = success ? getAnyValue<std::shared_ptr<core::Amf>>(params, "amfData", nullptr) : nullptr;
        if (document) {
            s.document = document;
            Vesku::Shard::Default::reset();
            if (Vesku::Log::Logger::instance().isEnabled())
                Vesku::Log::write(0, source == Main ? "CrossShard dump: " : "CrossShard test dump: ",
                                  s.document ? s.document->logText() : std::string());
            s.requested = false;
            if (s.callback) {
                // A copy: the callback may ask again and replace itself.
                auto callback = s.callback;
                callback();
            }
        } else {
            s.requested = false;
            s.document.reset();
            Vesku::Shard::Default::reset();
            Vesku::Network::AlertRequest alert;
            alert.title = localizeText("Ошибка");
            alert.text = localizeText(
                "Не получен файл настроек авторизации\nПроверьте подключение к сети интернет и повторите попытку");
            alert.keep = true;
            Vesku::Network::AlertRequest::Button retry;
            retry.text = localizeText("Повторить");
            retry.style = "Green";
            auto callback = s.callback;
            retry.action = [source, callback]() { CrossShard::instance().requestShardList(source, callback); };
            alert.buttons.push_back(retry);
            Vesku::Network::openAlert(alert);
        }
        return;
    }
}
