#include "fight/FightServCmd.h"

#include "fight/model/FightModel.h"

FightServCmd::FightServCmd(const core::Amf& req) : ServCmd(req) {}

FightServCmd::~FightServCmd() = default;

bool FightServCmd::canRun() const { return FightModel::instance().isInFight(); }

core::Amf FightServCmd::requestObject(const std::string& cmd)
{
    core::Amf request = core::Amf::makeArray();
    request["cmd"] = cmd;
    return request;
}
