#include "network/NetworkManager.h"

#include "core/EventParams.h"
#include "network/CurlClient.h"
#include "app/Dispatcher.h"
#include "network/NetworkError.h"
#include "network/TcpClient.h"

#include <boost/asio.hpp>
#include <curl/curl.h>

#include <system_error>

namespace Vesku {
namespace Network {

struct NetworkManager::Work {
    explicit Work(boost::asio::io_context& io) : guard(boost::asio::make_work_guard(io)) {}
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard;
};

namespace networkmanager_detail {
std::atomic<bool> alive{false};
}

bool NetworkManager::exists() { return networkmanager_detail::alive.load(); }

NetworkManager& NetworkManager::instance()
{
    static NetworkManager manager;
    return manager;
}

NetworkManager::NetworkManager()
{
    // The dispatcher records the main thread on its first call; make sure
    // that call is not the network thread's.
    Thread::Dispatcher::instance();
    ioContext_ = std::make_shared<boost::asio::io_context>();
    if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK)
        throw NetworkManagerException("Error initializing curl, network will not work");
    curlClient_ = std::make_shared<CurlClient>(ioContext_);
    tcpClient_ = std::make_shared<TcpClient>(ioContext_);
    // Made once, before the thread starts, and released only by shutdown():
    // the loop survives a handler's exception with the guard still in
    // place, so no two threads ever write it.
    workGuard_.reset(new Work(*ioContext_));
    if (!running_.exchange(true))
        thread_ = std::thread([this] { run(); });
    networkmanager_detail::alive.store(true);
}

NetworkManager::~NetworkManager()
{
    networkmanager_detail::alive.store(false);
    shutdown();
    curl_global_cleanup();
    tcpClient_.reset();
    curlClient_.reset();
    ioContext_.reset();
}

void NetworkManager::shutdown()
{
    if (!running_.exchange(false))
        return;
    workGuard_.reset();
    ioContext_->stop();
    if (thread_.joinable())
        thread_.join();
    ioContext_->restart();
}

void postNetworkError(const std::error_condition& condition)
{
    EventParams params;
    params["error_condition"] = condition;
    Thread::Dispatcher::instance().postEvent(Evt::NetworkError, params);
}

void NetworkManager::run()
{
    while (running_.load()) {
        try {
            ioContext_->run();
            ioContext_->restart();
            return;
        } catch (const std::system_error& e) {
            postNetworkError(e.code().default_error_condition());
        } catch (const boost::system::system_error& e) {
            postNetworkError(std::error_code(e.code()).default_error_condition());
        } catch (const std::exception&) {
            postNetworkError(makeNetworkError(HandlerException));
        }
        ioContext_->restart();
    }
}

void NetworkManager::post(const std::function<void()>& fn)
{
    if (!running_.load())
        return;
    std::function<void()> copy = fn;
    boost::asio::post(*ioContext_, [copy]() {
        // An empty function throws here, on the loop, where it is reported.
        copy();
    });
}

} // namespace Network
} // namespace Vesku
