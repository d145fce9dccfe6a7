#pragma once

// The login screen on the real GL context with the generated GUI bundle, in
// the Russian client, with a private writable folder and a cross-shard list
// made in the test.
#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "app/LogRecord.h"
#include "app/ShellState.h"
#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/World.h"
#include "gui/text/GUILabel.h"
#include "network/CommandLineValues.h"
#include "network/CrossShard.h"
#include "app/Dispatcher.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "platform/WritableFolder.h"
#include "screens/login/LoginFrame.h"
#include "screens/login/PendingCalls.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

namespace logintest {

// Every log record's title and text, to look for secrets.
struct LogLines : EventListener {
    LogLines() { Model::instance()->addListener(Evt::LogRecord, this); }
    ~LogLines() override { unsubscribeAll(); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto r = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(p, "record"))
            lines.push_back(*(*r)->title + " " + (*r)->bodyText());
    }
    bool contains(const std::string& text) const
    {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};

// Two shards "s1" (default for every language) and "s2". Their script
// requests go to a closed port of this machine.
inline std::shared_ptr<core::Amf> twoShards(const std::string& defaultCode = "s1")
{
    auto doc = std::make_shared<core::Amf>(core::Amf::makeArray());
    (*doc)["shardForLang"]["*"] = core::Amf(defaultCode);
    for (const char* code : {"s1", "s2"}) {
        core::Amf& s = (*doc)["shards"]["ru"][code];
        s["code"] = core::Amf(code);
        s["nick"] = core::Amf(std::string("Nick-") + code);
        s["info_domain"] = core::Amf(std::string("info.") + code + ".test");
        s["game_domain"] = core::Amf("127.0.0.1:9");
        s["langs"] = core::Amf(int32_t(17));
    }
    return doc;
}

// Hands CrossShard a list as if it had been read.
inline void feedShardList(CrossShard::Source source, const std::shared_ptr<core::Amf>& doc)
{
    EventParams params;
    params["url"] = CrossShard::instance().url(source);
    params["success"] = true;
    params["amfData"] = doc;
    CrossShard::instance().onEvent(Evt::AmfResourceLoaded, nullptr, params);
}

class LoginTestScreen : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        oldDomain_ = commandLineGameDomain;
        oldUser_ = commandLineUser;
        oldAccount_ = commandLineAccount;
        commandLineGameDomain.clear();
        commandLineUser.clear();
        commandLineAccount.clear();
        ShellState::loginToken.clear();
        Modules::Login::Frame::setTestShardList(false);
        CrossShard::instance().reset();
        GuiTestScreen::SetUp();
        platform::setWritableFolderOverride(folder_.path() + "/");
        // Two lists at two addresses (closed ports: the lists come from the
        // test).
        LocalSettings::setCrossShardHost("127.0.0.1:9");
        LocalSettings::setCrossShardTestHost("127.0.0.1:7");
        testsupport::loadGuiBundleAtlas();
        gui->setSize(1000, 800);
        feedShardList(CrossShard::Main, twoShards());
    }
    void TearDown() override
    {
        frame_.reset();
        Modules::Login::discardPendingCalls();
        Vesku::Network::Logic::ScriptClient::destroyInstance();
        // Requests refused by the closed port answer late: they are let in
        // here rather than into the next test.
        for (int i = 0; i < 10; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Vesku::Thread::Dispatcher::instance().runPending();
            Model::instance()->dispatchQueuedEvents();
        }
        GuiTestScreen::TearDown();
        Modules::Login::Frame::setTestShardList(false);
        CrossShard::instance().reset();
        Vesku::Shard::Default::reset();
        platform::setWritableFolderOverride(std::string());
        commandLineGameDomain = oldDomain_;
        commandLineUser = oldUser_;
        commandLineAccount = oldAccount_;
        ShellState::loginToken.clear();
        setLanguageArgument("");
    }

    // The controller on the main window, its screen built (which starts the
    // automatic login).
    std::shared_ptr<Modules::Login::Frame> buildScreen(bool guestRegistration = false)
    {
        frame_ = Modules::Login::Frame::create(guestRegistration);
        gui->addWidget(frame_, 0, 0.0f);
        frame_->setupWidgets();
        return frame_;
    }

    // Delivers an event as Model would on the next frame.
    void deliver(Evt code, const EventParams& params) { Model::instance()->dispatchEvent(code, params); }

    std::string writable() const { return folder_.path() + "/"; }

    testsupport::TempDir folder_;
    std::shared_ptr<Modules::Login::Frame> frame_;
    std::string oldDomain_, oldUser_, oldAccount_;
};

} // namespace logintest
