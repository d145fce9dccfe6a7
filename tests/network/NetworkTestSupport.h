#pragma once

#include "core/Amf.h"
#include "network/Session.h"
#include "network/SessionHandler.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

// Records what a session tells its handler, from the network thread.
struct RecordingAmfHandler : Vesku::Network::AmfSessionHandler {
    struct Message {
        core::Amf value;
        std::error_condition condition;
    };

    void onSessionStarted(const std::shared_ptr<Vesku::Network::Session>&, const std::error_condition& c) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        started.push_back(c);
        cv.notify_all();
    }
    void onSessionFinished(const std::shared_ptr<Vesku::Network::Session>&) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++finished;
        cv.notify_all();
    }
    void onSessionError(const std::shared_ptr<Vesku::Network::Session>&, const std::error_condition& c) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        errors.push_back(c);
        cv.notify_all();
    }
    void onAmfReceived(const std::shared_ptr<core::Amf>& m, const std::shared_ptr<Vesku::Network::Session>&,
                       const std::error_condition& c) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        messages.push_back({m ? *m : core::Amf(), c});
        cv.notify_all();
    }

    // Waits (with a hang guard) until the predicate holds under the lock.
    template <typename Pred>
    bool waitFor(Pred pred)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(60), pred);
    }

    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::error_condition> started;
    std::vector<std::error_condition> errors;
    std::vector<Message> messages;
    int finished = 0;
};

inline std::vector<uint8_t> amfBytes(const core::Amf& v) { return v.encodeToBytes(); }

inline core::Amf amfObject(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf v = core::Amf::makeArray();
    for (const auto& m : members)
        v[m.first] = m.second;
    return v;
}
