#pragma once

#include "core/Amf.h"
#include "network/GameClient.h"

#include <vector>

namespace testsupport {

// A game client that keeps every message sent instead of sending it.
struct RecordingGameClient : Vesku::Network::GameClient {
    RecordingGameClient() : GameClient("fake") {}
    void sendAmf(const core::Amf& m) override { sent.push_back(m); }
    bool isStarted() const override { return true; }
    void onTimeout() override {}
    std::vector<core::Amf> sent;
};

} // namespace testsupport
