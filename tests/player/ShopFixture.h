#pragma once

#include "core/Amf.h"
#include "core/Model.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "core/AlertRequest.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "support/RecordingGameClient.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace playertest {

// The player model with a send path that records what it sends and an alert
// handler that records what it shows.
class ShopFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        VeskuServer::destroyInstance();
        client = std::make_shared<testsupport::RecordingGameClient>();
        VeskuServer& server = VeskuServer::instance();
        server.entryRecord = object({{"host", core::Amf("h")}});
        server.gameClient = client;
        Vesku::Network::setAlertHandler([this](const Vesku::Network::AlertRequest& a) { alerts.push_back(a); });
        World::instance().deleteUser();
    }
    void TearDown() override
    {
        Vesku::Network::setAlertHandler(nullptr);
        World::instance().deleteUser();
        Model::instance()->dispatchQueuedEvents();
        VeskuServer::destroyInstance();
    }
    static UserVO& user() { return World::instance().getUser(); }

    // Item templates from their members.
    static void setItemTpls(std::initializer_list<core::Amf> records)
    {
        AmfLongMap<ItemTpl> tpls;
        for (const core::Amf& r : records)
            tpls[r["id"].toInt()] = ItemTpl::fromAmf(r);
        World::instance().setItemTpls(std::move(tpls));
    }

    // A bag item: id, template, slot bits and its counts per place.
    static ItemData item(const char* id, int32_t tplId, int32_t slot,
                         std::initializer_list<std::pair<const char*, int32_t>> places)
    {
        core::Amf place = core::Amf::makeArray();
        for (const auto& p : places)
            place[p.first] = core::Amf(p.second);
        return ItemData::fromAmf(
            object({{"id", core::Amf(id)}, {"itemTplId", core::Amf(tplId)}, {"slot", core::Amf(slot)}, {"place", place}}));
    }

    // The commands sent since the last call, without the send path's members.
    std::vector<core::Amf> takeSent()
    {
        std::vector<core::Amf> result;
        for (core::Amf c : client->sent) {
            c.erase("xxx");
            c.erase("seq");
            result.push_back(c);
        }
        client->sent.clear();
        return result;
    }
    // Titles and texts of the alerts shown since the last call.
    std::vector<std::string> takeAlerts()
    {
        std::vector<std::string> result;
        for (const auto& a : alerts)
            result.push_back(a.title + ": " + a.text);
        alerts.clear();
        return result;
    }

    std::shared_ptr<testsupport::RecordingGameClient> client;
    std::vector<Vesku::Network::AlertRequest> alerts;
};

} // namespace playertest
