#include "network/ServerMessage.h"

#include "core/Amf.h"
#include "core/Model.h"
#include "network/VeskuServer.h"

namespace Vesku {
namespace Network {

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
    bool hasReply = false;
    if (seqMember) {
        auto it = server.waitingCommands.find(seq);
        if (it != server.waitingCommands.end()) {
            hasReply = true;
            pack->push_back(message);
        }
    }
    if (const core::Amf* events = msg.find("events")) {
        for (const core::Amf& e : events->dense()) {
            if (e.isArray())
                pack->push_back(std::make_shared<core::Amf>(e));
        }
    }
    if (hasReply)
        server.waitingCommands.erase(seq);

    Model* model = Model::instance();
    for (const ServerObject& object : *pack) {
        EventParams params;
        params["evt"] = object;
        params["pack"] = pack;
        model->queueEvent(Evt::ServerEvent, params);
    }
}

} // namespace Network
} // namespace Vesku
