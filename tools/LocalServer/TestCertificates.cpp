#include "TestCertificates.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>
#include <vector>

extern char** environ;

namespace localserver {

namespace {

bool fileExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Runs openssl with an argument list; no shell is involved.
bool runOpenssl(const std::vector<std::string>& args, std::string& error)
{
    std::vector<char*> argv;
    std::vector<std::string> all{"openssl"};
    all.insert(all.end(), args.begin(), args.end());
    for (auto& a : all)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int rc = posix_spawnp(&pid, "openssl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = "cannot start openssl";
        return false;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "openssl " + args.front() + " failed";
        return false;
    }
    return true;
}

} // namespace

bool TestCertificates::ensure(const std::string& dir, TestCertificates& out, std::string& error)
{
    ::mkdir(dir.c_str(), 0700);
    out.caCert = dir + "/ca.pem";
    out.serverCert = dir + "/server.pem";
    out.serverKey = dir + "/server.key";
    const std::string caKey = dir + "/ca.key";
    const std::string csr = dir + "/server.csr";
    const std::string ext = dir + "/server.ext";
    // Several servers may start at once on a fresh folder: one makes the
    // files while the others wait.
    int lock = ::open((dir + "/.lock").c_str(), O_CREAT | O_RDWR, 0600);
    if (lock >= 0)
        ::flock(lock, LOCK_EX);
    struct Unlock {
        int fd;
        ~Unlock()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } unlock{lock};
    if (fileExists(out.caCert) && fileExists(out.serverCert) && fileExists(out.serverKey))
        return true;
    {
        std::ofstream e(ext);
        e << "basicConstraints=CA:FALSE\n"
             "keyUsage=digitalSignature,keyEncipherment\n"
             "extendedKeyUsage=serverAuth\n"
             "subjectAltName=DNS:localhost,IP:127.0.0.1\n";
    }
    return runOpenssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "3650",
                       "-subj", "/CN=Tarvenor Local Test CA", "-keyout", caKey, "-out", out.caCert,
                       "-addext", "basicConstraints=critical,CA:TRUE",
                       "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
                      error) &&
           runOpenssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
                       "-keyout", out.serverKey, "-out", csr},
                      error) &&
           runOpenssl({"x509", "-req", "-in", csr, "-CA", out.caCert, "-CAkey", caKey,
                       "-CAcreateserial", "-days", "3650", "-extfile", ext, "-out", out.serverCert},
                      error);
}

} // namespace localserver
