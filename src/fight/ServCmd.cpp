#include "fight/ServCmd.h"

#include "core/SafeFormat.h"
#include "fight/CommandsManager.h"
#include "network/VeskuServer.h"

ServCmd::ServCmd(const core::Amf& req) : BaseCmd(req["cmd"].toString()), request(req) {}

ServCmd::~ServCmd() = default;

std::string ServCmd::seqText() const { return "-seq=" + std::to_string(seq); }

void ServCmd::start()
{
    // The send path logs both and takes them out before sending.
    request["urgent"] = core::Amf(isUrgent());
    request["async"] = core::Amf(!isSync());
    seq = VeskuServer::instance().sendServerCommand(request, false);
    if (seq < 0) {
        // Refused (nothing sent, no seq used): no reply can come, so the
        // request ends now and frees its queues.
        fault();
        return;
    }
    const std::shared_ptr<ServCmd> self = std::static_pointer_cast<ServCmd>(weak_from_this().lock());
    if (self)
        CommandsManager::instance()->registerWaiting(seq, self);
}

void ServCmd::complete()
{
    if (logEnabled())
        writeLog(9, safeFormat(">> RESULT: %s %s", name, seqText()), eventLogBody());
    BaseCmd::complete();
}

void ServCmd::fault()
{
    if (logEnabled())
        writeLog(10, safeFormat("FAULT: %s %s", name, seqText()), eventLogBody());
    // A fault may come while an earlier entry of the request still waits.
    CommandsManager::instance()->stopWaiting(this);
    BaseCmd::complete();
}
