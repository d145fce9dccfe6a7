#pragma once

#include "core/EventListener.h"

#include <functional>
#include <memory>
#include <string>

namespace core {
class Amf;
}

// Fetches the cross-shard document ("shared/data/crossshard.amf" on a game
// host) of the main or the test source, keeps it for the shard list and
// tells the waiting screen when it has arrived. With "--game_domain=" no
// file is fetched: a document naming that host as "deploy_url" stands in.
class CrossShard : public EventListener {
public:
    enum Source { Main = 0, Test = 1 };

    static CrossShard& instance();
    ~CrossShard() override;

    void requestShardList(Source source, std::function<void()> callback);
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    std::shared_ptr<core::Amf> document(Source source) const { return state_[source].document; }
    bool isRequested(Source source) const { return state_[source].requested; }
    // "https://" + the host setting + "/shared/data/crossshard.amf".
    std::string url(Source source) const;

    // Forgets both lists, their waiting callbacks and the login flag (a
    // session torn down).
    void reset();

    // Set the first time the login screen is entered in this process.
    bool isLoginEnteredBefore() const { return loginEnteredBefore_; }
    void setLoginEnteredBefore(bool entered) { loginEnteredBefore_ = entered; }

private:
    CrossShard();

    struct State {
        std::function<void()> callback;
        std::shared_ptr<core::Amf> document;
        bool requested = false;
    };
    State state_[2];
    bool loginEnteredBefore_ = false;
};
