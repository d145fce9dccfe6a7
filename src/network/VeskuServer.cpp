#include "network/VeskuServer.h"

#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "app/LogMask.h"
#include "app/Logger.h"
#include "app/PlatformServices.h"
#include "core/Model.h"
#include "core/SafeFormat.h"
#include "data/Settings.h"
#include "data/World.h"
#include "features/quests/TutorialManager.h"
#include "features/seafight/SeaFightModel.h"
#include "fight/CommandsManager.h"
#include "fight/FightModel.h"
#include "gui/windows/AlertRequest.h"
#include "network/BackgroundDownloader.h"
#include "network/CommandRefusals.h"
#include "network/CurlGameClient.h"
#include "network/TcpGameClient.h"
#include "player/UserVO.h"
#include "resources/ResourceManager.h"

namespace veskuserver_detail {

std::unique_ptr<VeskuServer>& holder()
{
    static std::unique_ptr<VeskuServer> server;
    return server;
}

// The text of the first refusal set that forbids the command, empty when
// none does.
std::string refusalText(const std::string& name)
{
    UserVO& user = World::instance().getUser();
    if (user.timedActionRunning && isCommandBlocked(blockedCommandsDuringAction(), name))
        return "Невозможно выполнить данное действие";
    if (user.isInPrison() && isCommandBlocked(blockedCommandsInPrison(), name))
        return "Невозможно выполнить данное действие, на Вас наложено наказание";
    if (!user.punishments.empty() && isCommandBlocked(blockedCommandsPunished(), name))
        return "Невозможно выполнить данное действие, на Вас наложено наказание";
    const FightModel& fight = FightModel::instance();
    if (fight.isInFight() && !fight.isFinished() && isCommandBlocked(blockedCommandsInFight(), name))
        return "Невозможно выполнить данное действие, находясь в бою";
    return std::string();
}

} // namespace veskuserver_detail


int VeskuServer::pingInterval()
{
    const boost::optional<int32_t>& timeout = World::instance().getSettings().pingTimeout();
    return timeout ? *timeout : 30001;
}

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
    const std::string refusal = veskuserver_detail::refusalText(name);
    if (!refusal.empty()) {
        Vesku::Network::AlertRequest alert;
        alert.title = localizeText("Внимание");
        alert.text = localizeText(refusal);
        Vesku::Network::openAlert(alert);
        return -1;
    }
    core::Amf copy(command);
    copy["xxx"] = "osx";
    const bool ping = name == "ping";
    if (!ping) {
        copy["seq"] = core::Amf(nextSeq);
        const core::Amf* u = copy.find("urgent");
        const core::Amf* a = copy.find("async");
        const bool urgent = u && u->toBool();
        const bool async = a && a->toBool();
        copy.erase("urgent");
        copy.erase("async");
        const char* mode = urgent ? "urgent" : async ? "async" : "sync";
        if (Vesku::Log::Logger::instance().isEnabled()) {
            // The enter key and any other secret member never reach the log.
            Vesku::Log::write(6,
                              safeFormat("<< CMD: %s %s", name + " -" + mode, "-seq=" + std::to_string(nextSeq)),
                              Vesku::Log::maskedLogText(copy));
        }
    }
    if (!gameClient)
        return -1;
    gameClient->sendAmf(copy);
    int32_t seq = nextSeq;
    // A command without "seq" can never be answered by number; an entry
    // for it would wait until the next reset.
    if (!ping)
        waitingCommands.emplace(seq, WaitingCommand{copy, quiet});
    ++nextSeq;
    return seq;
}

void VeskuServer::enter()
{
    if (entryRecord.isUndefined())
        return;
    // Read through a const view: looking a member up must not add it.
    const core::Amf& record = entryRecord;
    const int32_t env = record["env"].toInt();
    const std::string cid = record["cid"].toString();
    const std::string key = record["key"].toString();
    const std::string lang = record["lang"].toString();

    std::shared_ptr<Vesku::Network::GameClient> client;
    if (LocalSettings::getUseHttp() || LocalSettings::isTcpTemporarilyDisabled()) {
        auto curl = std::make_shared<Vesku::Network::CurlGameClient>(record["http"].toString(), pingInterval());
        curl->open();
        gameClient = curl;
        sendEnter(env, cid, key, lang);
        client = curl;
    } else {
        // The enter closure holds no pointer to this object: a reset may
        // replace it before the connection is made.
        auto tcp = std::make_shared<Vesku::Network::TcpGameClient>(
            record["host"].toString(), record["port"].toInt(), [env, cid, key, lang]() {
                if (VeskuServer::exists())
                    VeskuServer::instance().sendEnter(env, cid, key, lang);
            },
            pingInterval());
        gameClient = tcp;
        // Resolution runs on the network thread, so the main thread never
        // waits for a name look-up; its failure is posted as network-error 6.
        tcp->connect();
        client = tcp;
    }
    client->startKeepAlive();
    if (LocalSettings::getForceBackgroundDownloadOn3g())
        Vesku::Network::BackgroundDownloader::instance().start();
}

void VeskuServer::sendEnter(int32_t env, const std::string& cid, const std::string& key, const std::string& lang)
{
    core::Amf cmd = core::Amf::makeArray();
    cmd["cmd"] = "enter";
    cmd["env"] = core::Amf(env);
    cmd["cid"] = cid;
    cmd["key"] = key;
    cmd["lang"] = lang;
    cmd["ccid"] = LocalSettings::getClientId();
    cmd["version"] = "3.8.9";
    cmd["mobile"] = "osx";
    cmd["idfv"] = "";
    cmd["mac"] = getMacAddress();
    cmd["raw_push_token"] = "";
    cmd["device_info"] = getDeviceInfo();
    if (Vesku::Log::Logger::instance().isEnabled())
        Vesku::Log::write(0, "sendEnterAmf", Vesku::Log::maskedLogText(cmd));
    sendServerCommand(cmd, false);
}

void VeskuServer::reset(int32_t reason)
{
    Vesku::Network::BackgroundDownloader::instance().stop();
    if (gameClient)
        gameClient->stop();
    entryRecord = core::Amf();
    gameClient.reset();
    waitingCommands.clear();
    // The session's fight commands, fight, tutorial step and sea fight go
    // with it: none of them may act on the next connection.
    CommandsManager::instance().clear();
    FightModel::instance().reset();
    TutorialManager::instance().reset();
    SeaFightModel::instance().reset();
    if (reason == 0 || reason == 2) {
        if (ResourceManager::exists())
            ResourceManager::instance().restartWorker();
        serverTime = 0.0;
    }
    EventParams params;
    if (reason == 0)
        params["reason"] = std::string("resetWithLogout");
    else if (reason == 1)
        params["reason"] = std::string("newLoginAndOldData");
    else if (reason == 2)
        params["reason"] = std::string("newLoginAndNewData");
    nextSeq = 1;
    Model::instance()->queueEvent(Evt::Reset, params);
}

double getServerTime() { return VeskuServer::instance().serverTime; }

int32_t getNextSeq() { return VeskuServer::instance().nextSeq; }

std::optional<std::string> readOptionalConfigText()
{
    const core::Amf& record = VeskuServer::instance().entryRecord;
    if (record.type() != core::Amf::Array && record.type() != core::Amf::Object)
        return std::nullopt;
    const core::Amf* lang = record.find("lang");
    if (!lang || !lang->isString())
        return std::nullopt;
    return lang->toString();
}
