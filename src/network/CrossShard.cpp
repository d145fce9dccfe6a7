#include "network/CrossShard.h"

#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "app/Logger.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "network/AlertRequest.h"
#include "network/CommandLineValues.h"
#include "network/Dispatcher.h"
#include "network/ScriptSession.h"
#include "network/SessionHandler.h"
#include "network/ShardList.h"

namespace crossshard_detail {

CrossShard::Fetcher& fetcher()
{
    static CrossShard::Fetcher f;
    return f;
}

void postResult(const std::string& url, bool success, const std::shared_ptr<core::Amf>& data)
{
    EventParams params;
    params["url"] = url;
    params["success"] = success;
    if (success)
        params["amfData"] = data;
    Vesku::Thread::Dispatcher::instance().postEvent(Evt::AmfResourceLoaded, params);
}

// Lives as long as the program: a transfer may end after everything else.
struct FetchHandler : Vesku::Network::AmfSessionHandler {
    void onSessionError(const std::shared_ptr<Vesku::Network::Session>& session,
                        const std::error_condition& condition) override
    {
        auto s = std::dynamic_pointer_cast<Vesku::Network::Logic::Detail::ScriptSession>(session);
        if (!condition || !s || !s->takeAnswer())
            return;
        postResult(s->peerAddress(), false, nullptr);
        s->close();
    }
    void onAmfReceived(const std::shared_ptr<core::Amf>& message,
                       const std::shared_ptr<Vesku::Network::Session>& session,
                       const std::error_condition& condition) override
    {
        auto s = std::dynamic_pointer_cast<Vesku::Network::Logic::Detail::ScriptSession>(session);
        if (!s || !s->takeAnswer())
            return;
        const bool ok = !condition && message && message->isArray();
        postResult(s->peerAddress(), ok, ok ? message : nullptr);
        s->close();
    }
};

FetchHandler& fetchHandler()
{
    static FetchHandler* handler = new FetchHandler();
    return *handler;
}

} // namespace crossshard_detail

CrossShard& CrossShard::instance()
{
    static CrossShard shard;
    return shard;
}

CrossShard::CrossShard() { Model::instance()->addListener(Evt::AmfResourceLoaded, this); }

CrossShard::~CrossShard() = default;

void CrossShard::setFetcher(Fetcher fetcher) { crossshard_detail::fetcher() = std::move(fetcher); }

void CrossShard::fetchWithCurl(const std::string& url)
{
    auto session = Vesku::Network::Logic::Detail::ScriptSession::create(url, &crossshard_detail::fetchHandler(), {},
                                                                        true, nullptr);
    // An empty body makes the request a GET.
    session->sendBytes(std::vector<uint8_t>());
}

std::string CrossShard::url(Source source) const
{
    const std::string host =
        source == Main ? LocalSettings::getCrossShardHost() : LocalSettings::getCrossShardTestHost();
    return "https://" + host + "/shared/data/crossshard.amf";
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
    if (crossshard_detail::fetcher())
        crossshard_detail::fetcher()(u);
    else
        fetchWithCurl(u);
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
        if (success) {
            s.document = getAnyValue<std::shared_ptr<core::Amf>>(params, "amfData", nullptr);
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
