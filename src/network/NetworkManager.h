#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>

namespace boost {
namespace asio {
class io_context;
}
} // namespace boost

namespace Vesku {
namespace Network {

class CurlClient;
class TcpClient;

// Owns the network thread and its one I/O loop. Every socket, curl transfer,
// timer and session callback of the process runs on that thread; results
// leave it only through the main-thread dispatcher.
class NetworkManager {
public:
    // Built on first use (the launch makes that call on the main thread);
    // released at program exit.
    static NetworkManager& instance();
    // False before the first instance() and again once it has been torn
    // down at exit; objects released late check it before posting.
    static bool exists();

    ~NetworkManager();

    // Runs a copy of the function on the network thread, in posting order.
    // Dropped when the thread is not running.
    void post(const std::function<void()>& fn);

    const std::shared_ptr<boost::asio::io_context>& ioContext() const { return ioContext_; }
    const std::shared_ptr<CurlClient>& curlClient() const { return curlClient_; }
    const std::shared_ptr<TcpClient>& tcpClient() const { return tcpClient_; }
    bool isRunning() const { return running_.load(); }
    // Stops the I/O loop and joins the network thread; the program's orderly
    // end calls it so no thread runs into static destruction.
    void stop() { shutdown(); }
    bool isNetworkThread() const { return std::this_thread::get_id() == thread_.get_id(); }

    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

private:
    NetworkManager();
    void run();
    void shutdown();

    struct Work;

    std::atomic<bool> running_{false};
    std::thread thread_;
    std::unique_ptr<Work> workGuard_;
    std::shared_ptr<boost::asio::io_context> ioContext_;
    std::shared_ptr<CurlClient> curlClient_;
    std::shared_ptr<TcpClient> tcpClient_;
};

// Posts Evt::NetworkError with the condition to the main thread.
void postNetworkError(const std::error_condition& condition);

} // namespace Network
} // namespace Vesku
