#include "network/VeskuServer.h"

#include "network/GameClient.h"

namespace veskuserver_detail {

std::unique_ptr<VeskuServer>& holder()
{
    static std::unique_ptr<VeskuServer> server;
    return server;
}

} // namespace veskuserver_detail

VeskuServer& VeskuServer::instance()
{
    auto& h = veskuserver_detail::holder();
    if (!h)
        h.reset(new VeskuServer());
    return *h;
}

bool VeskuServer::exists() { return bool(veskuserver_detail::holder()); }

void VeskuServer::destroyInstance()
{
    auto& h = veskuserver_detail::holder();
    if (!h)
        return;
    if (h->gameClient)
        h->gameClient->stop();
    h->waitingCommands.clear();
    h->gameClient.reset();
    h.reset();
}

int32_t VeskuServer::sendServerCommand(const core::Amf& command, bool quiet)
{
    if (entryRecord.isUndefined())
        return -1;
    std::string name = command["cmd"].toString();
    core::Amf copy(command);
    copy["xxx"] = "osx";
    if (name != "ping") {
        copy["seq"] = core::Amf(nextSeq);
        copy.erase("urgent");
        copy.erase("async");
    }
    if (!gameClient)
        return -1;
    gameClient->sendAmf(copy);
    int32_t seq = nextSeq;
    // A command without "seq" can never be answered by number; an entry
    // for it would wait until the next reset.
    if (name != "ping")
        waitingCommands.emplace(seq, WaitingCommand{copy, quiet});
    ++nextSeq;
    return seq;
}

double getServerTime() { return VeskuServer::instance().serverTime; }

int32_t getNextSeq() { return VeskuServer::instance().nextSeq; }
