#include "network/NetworkError.h"
#include "network/NetworkManager.h"

#include "core/EventListener.h"
#include "core/Model.h"
#include "support/LoopbackTcp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <system_error>

using namespace Vesku::Network;

namespace {

struct ErrorListener : EventListener {
    std::vector<std::error_condition> errors;
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto c = findAnyValue<std::error_condition>(p, "error_condition"))
            errors.push_back(*c);
    }
};

} // namespace

TEST(NetworkManager, PostsRunOnTheNetworkThreadInOrder)
{
    NetworkManager& nm = NetworkManager::instance();
    ASSERT_TRUE(nm.isRunning());
    std::mutex m;
    std::vector<int> order;
    std::atomic<bool> onNetworkThread{true};
    for (int i = 0; i < 50; ++i) {
        nm.post([&, i] {
            if (!NetworkManager::instance().isNetworkThread())
                onNetworkThread = false;
            std::lock_guard<std::mutex> lock(m);
            order.push_back(i);
        });
    }
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        std::lock_guard<std::mutex> lock(m);
        return order.size() == 50;
    }));
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_TRUE(onNetworkThread);
}

TEST(NetworkManager, ThrowingHandlersBecomeNetworkErrorsAndTheLoopGoesOn)
{
    ErrorListener listener;
    Model::instance()->addListener(Evt::NetworkError, &listener);
    NetworkManager& nm = NetworkManager::instance();
    nm.post([] { throw std::runtime_error("boom"); });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return listener.errors.size() == 1; }));
    EXPECT_EQ(listener.errors[0], makeNetworkError(6));

    nm.post([] { throw std::system_error(std::make_error_code(std::errc::connection_reset), "x"); });
    std::atomic<bool> ran{false};
    nm.post([&] { ran = true; });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return listener.errors.size() == 2 && ran; }));
    EXPECT_EQ(listener.errors[1], std::make_error_condition(std::errc::connection_reset));

    // An empty function is reported where it runs, on the loop.
    nm.post(std::function<void()>());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return listener.errors.size() == 3; }));
    EXPECT_EQ(listener.errors[2], makeNetworkError(6));
    testsupport::pumpFor(0.05);
    EXPECT_EQ(listener.errors.size(), 3u);
    Model::instance()->removeListener(Evt::NetworkError, &listener);
}
