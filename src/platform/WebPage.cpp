#include "platform/WebPage.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace webpage_detail {

bool startsWithNoCase(const std::string& text, const char* prefix)
{
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size() ||
            std::tolower(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(prefix[i]))
            return false;
    }
    return true;
}

// The program's path from PATH, found before the fork so that the child
// only calls what is safe between fork and exec.
std::string findProgram(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        // Relative PATH entries would depend on the working folder.
        if (!dir.empty() && dir[0] == '/') {
            std::string candidate = dir + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

} // namespace webpage_detail

bool isWebAddress(const std::string& url)
{
    size_t hostStart;
    if (webpage_detail::startsWithNoCase(url, "http://"))
        hostStart = 7;
    else if (webpage_detail::startsWithNoCase(url, "https://"))
        hostStart = 8;
    else
        return false;
    if (hostStart >= url.size() || url[hostStart] == '/')
        return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

bool openWebPage(const std::string& url)
{
    if (!isWebAddress(url))
        return false;
    const std::string program = webpage_detail::findProgram("xdg-open");
    if (program.empty())
        return false;
    std::vector<char> programArg(program.begin(), program.end());
    programArg.push_back('\0');
    std::vector<char> urlArg(url.begin(), url.end());
    urlArg.push_back('\0');
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};

    // Two forks: the intermediate child exits at once and is reaped here, so
    // the browser launcher never becomes a zombie of the client.
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            const int devnull = open("/dev/null", O_RDONLY);
            if (devnull >= 0) {
                dup2(devnull, STDIN_FILENO);
                if (devnull != STDIN_FILENO)
                    close(devnull);
            }
            execv(argv[0], argv);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace platform
