#include "network/ServerMessage.h"

#include "core/Amf.h"
#include "app/Locale.h"
#include "app/LogMask.h"
#include "app/Logger.h"
#include "core/Model.h"
#include "core/SafeFormat.h"
#include "gui/text/MarkupEscape.h"
#include "gui/windows/AlertRequest.h"
#include "network/VeskuServer.h"
#include "protocol/BaseEvent.h"
#include "protocol/CommandReplyFactory.h"
#include "protocol/EventListReader.h"

namespace Vesku {
namespace Network {

namespace servermessage_detail {

// The most of a failed command's error text an alert shows.
constexpr size_t kErrorTextCap = 4096;

} // namespace servermessage_detail

void processServerMessage(const std::shared_ptr<core::Amf>& message)
{
    if (!message)
        return;
    VeskuServer& server = VeskuServer::instance();
    const core::Amf& msg = *message;
    if (const core::Amf* time = msg.find("time"))
        server.serverTime = time->toDouble();

    ServerPack pack = std::make_shared<std::vector<ServerObject>>();
    const core::Amf* seqMember = msg.find("seq");
    int32_t seq = seqMember ? seqMember->toInt() : 0;
    bool hasEntry = false;
    bool quiet = false;
    std::shared_ptr<BaseEvent> reply;
    if (seqMember) {
        auto it = server.waitingCommands.find(seq);
        if (it != server.waitingCommands.end()) {
            hasEntry = true;
            quiet = it->second.quiet;
            std::string name = it->second.command["cmd"].toString();
            if (name != "ping" && Log::Logger::instance().isEnabled()) {
                Log::write(7, safeFormat(">> RESPONSE to %s: %s", name, "-seq=" + std::to_string(seq)),
                           Log::maskedLogText(msg));
            }
            reply = createCommandReply(name, msg);
            if (reply) {
                reply->time = server.serverTime;
                pack->push_back(reply);
            }
        }
    }
    if (const core::Amf* events = msg.find("events")) {
        if (Log::Logger::instance().isEnabled())
            Log::write(8, ">> ASYNC SERVER DATA", Log::maskedLogText(msg));
        std::shared_ptr<BaseEvent::List> list = readEventList(*events, server.serverTime);
        if (list && !list->empty()) {
            if (reply) {
                for (const auto& e : *list)
                    e->commandName = reply->name;
                reply->events = list;
            }
            pack->insert(pack->end(), list->begin(), list->end());
        }
    }
    if (hasEntry)
        server.waitingCommands.erase(seq);

    // A failed command shows the server's error text in the main window's
    // alert; quiet commands fail silently.
    const core::Amf* status = msg.find("status");
    const core::Amf* error = msg.find("error");
    if (!quiet && status && !status->toBool() && error) {
        AlertRequest alert;
        alert.title = localizeText("Информация");
        // The log's bounded text form: a short reply repeating one value by
        // reference, level upon level, would dump to megabytes.
        alert.text = escapeMarkup(error->logText(servermessage_detail::kErrorTextCap));
        openAlert(alert);
    }

    Model* model = Model::instance();
    for (const ServerObject& object : *pack) {
        EventParams params;
        params["evt"] = object;
        params["pack"] = pack;
        model->queueEvent(Evt::ServerEvent, std::move(params));
    }
}

} // namespace Network
} // namespace Vesku
