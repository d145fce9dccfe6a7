#include "platform/SystemInfo.h"

#include "platform/WindowAttention.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <dirent.h>
#include <sys/utsname.h>

namespace platform {

namespace systeminfo_detail {

std::string readFirstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    if (in)
        std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    size_t begin = 0;
    while (begin < line.size() && std::isspace(static_cast<unsigned char>(line[begin])))
        ++begin;
    return line.substr(begin);
}

// Interface names come from the kernel, but they still name a path: refuse
// anything that could leave the folder.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// "aa:bb:cc:dd:ee:ff" as 12 uppercase digits; empty for anything else and
// for the all-zero address.
std::string formatAddress(const std::string& text)
{
    if (text.size() != 17)
        return std::string();
    std::string digits;
    bool nonZero = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i % 3 == 2) {
            if (c != ':')
                return std::string();
            continue;
        }
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::string();
        if (c != '0')
            nonZero = true;
        digits += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return nonZero ? digits : std::string();
}

std::string addressOf(const std::string& netFolder, const std::string& iface)
{
    if (!isPlainName(iface))
        return std::string();
    return formatAddress(readFirstLine(netFolder + "/" + iface + "/address"));
}

bool isLoopback(const std::string& netFolder, const std::string& iface)
{
    // 772 is the kernel's hardware type of the loopback device.
    return iface == "lo" || readFirstLine(netFolder + "/" + iface + "/type") == "772";
}

std::string defaultRouteInterface(const std::string& routeFile)
{
    std::ifstream in(routeFile);
    std::string line;
    std::getline(in, line); // the column titles
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refcnt, use, metric, mask;
        if (!(fields >> iface >> destination >> gateway >> flags >> refcnt >> use >> metric >> mask))
            continue;
        const unsigned long f = std::strtoul(flags.c_str(), nullptr, 16);
        if (destination == "00000000" && mask == "00000000" && (f & 0x1u))
            return iface;
    }
    return std::string();
}

} // namespace systeminfo_detail

std::string languageOfLocale(const std::string& locale)
{
    std::string lang;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-')
            break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lang.empty() || lang == "c" || lang == "posix")
        return "en";
    return lang;
}

std::string systemLanguage()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return languageOfLocale(value);
    }
    return "en";
}

std::string readMacAddress(const std::string& netFolder, const std::string& routeFile)
{
    const std::string primary = systeminfo_detail::defaultRouteInterface(routeFile);
    if (!primary.empty()) {
        std::string mac = systeminfo_detail::addressOf(netFolder, primary);
        if (!mac.empty())
            return mac;
    }
    std::vector<std::string> names;
    if (DIR* dir = opendir(netFolder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (systeminfo_detail::isPlainName(name))
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        if (systeminfo_detail::isLoopback(netFolder, name))
            continue;
        std::string mac = systeminfo_detail::addressOf(netFolder, name);
        if (!mac.empty())
            return mac;
    }
    return std::string();
}

std::string deviceModel(const std::string& productNameFile)
{
    std::string model = systeminfo_detail::readFirstLine(productNameFile);
    if (!model.empty())
        return model;
    struct utsname names;
    if (uname(&names) == 0)
        return std::string(names.sysname) + " " + names.machine;
    return "Linux";
}

std::vector<ScreenInfo> screens()
{
    std::vector<ScreenInfo> list;
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return list;
    const int count = SDL_GetNumVideoDisplays();
    SDL_Window* window = mainWindow();
    const int windowDisplay = window ? SDL_GetWindowDisplayIndex(window) : -1;
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) != 0)
            continue;
        ScreenInfo info;
        info.width = bounds.w;
        info.height = bounds.h;
        // SDL knows a backing scale only through a window: the ratio of the
        // window's drawable to its size on the display that shows it.
        if (i == windowDisplay) {
            int w = 0, h = 0, dw = 0, dh = 0;
            SDL_GetWindowSize(window, &w, &h);
            SDL_GL_GetDrawableSize(window, &dw, &dh);
            if (w > 0 && dw > 0)
                info.scale = double(dw) / double(w);
        }
        list.push_back(info);
    }
    return list;
}

} // namespace platform
