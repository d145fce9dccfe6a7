#include "support/LocalServerProcess.h"

#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

namespace testsupport {

LocalServerProcess::LocalServerProcess(const std::vector<std::string>& args, bool tls, bool keepLog)
{
    auto p = boost::filesystem::temp_directory_path() /
             boost::filesystem::unique_path("tarvenor-server-%%%%-%%%%");
    boost::filesystem::create_directories(p);
    dir_ = p.string();
    const std::string portFile = dir_ + "/ports";
    std::vector<std::string> all{binaryDir() + "/tools/LocalServer/LocalGameServer", "--port-file", portFile};
    if (!keepLog)
        all.push_back("--quiet");
    if (tls) {
        // The CA is made once per build tree and shared by every test.
        all.push_back("--tls-dir");
        all.push_back(binaryDir() + "/tests/local-server-tls");
    }
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (keepLog) {
        logFile_ = dir_ + "/server.log";
        posix_spawn_file_actions_addopen(&actions, 1, logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return;
    pid_ = pid;
    // Bounded wait for the server to write its ports (the first start makes
    // the certificates, which takes a moment).
    for (int i = 0; i < 600; ++i) {
        std::ifstream in(portFile);
        std::string line;
        while (std::getline(in, line)) {
            auto eq = line.find('=');
            if (eq == std::string::npos)
                continue;
            std::string k = line.substr(0, eq), v = line.substr(eq + 1);
            if (k == "tcp") tcpPort_ = std::atoi(v.c_str());
            else if (k == "http") httpPort_ = std::atoi(v.c_str());
            else if (k == "https") httpsPort_ = std::atoi(v.c_str());
            else if (k == "ca") caFile_ = v;
        }
        if (tcpPort_ > 0 || httpPort_ > 0)
            return;
        int status;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::string LocalServerProcess::log() const
{
    if (logFile_.empty())
        return std::string();
    std::ifstream in(logFile_, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void LocalServerProcess::stop()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
}

LocalServerProcess::~LocalServerProcess()
{
    stop();
    boost::system::error_code ec;
    boost::filesystem::remove_all(dir_, ec);
}

} // namespace testsupport
