#include "app/StartupOptions.h"

#include "resources/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace startupoptions_detail {

// Like atoi (optional sign, leading digits, 0 when none), but a number too
// large for 32 bits clamps instead of being undefined.
int32_t readNumber(const std::string& text)
{
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return int32_t(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, v)));
}

// The index of the first argument (after the program path) equal to name.
size_t findExact(const std::vector<std::string>& arguments, const char* name)
{
    for (size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == name)
            return i;
    }
    return 0;
}

// The size option: the exact form's next argument, or the key when the exact
// form is absent. An exact form given last counts as not given.
int32_t sizeOption(const std::vector<std::string>& arguments, const std::string& joined, const char* exact,
                   const char* key)
{
    const size_t at = findExact(arguments, exact);
    if (at == 0)
        return readNumber(extractTagValue(joined, key, " ,;\n"));
    if (at + 1 >= arguments.size())
        return 0;
    return readNumber(arguments[at + 1]);
}

} // namespace startupoptions_detail

std::string joinedArguments(const std::vector<std::string>& arguments)
{
    std::string joined;
    for (const auto& a : arguments) {
        joined += a;
        joined += ' ';
    }
    return joined;
}

StartupOptions parseStartupOptions(const std::vector<std::string>& arguments)
{
    StartupOptions o;
    const std::string joined = joinedArguments(arguments);
    o.fullscreen = startupoptions_detail::findExact(arguments, "-fullscreen") != 0;
    o.width = startupoptions_detail::sizeOption(arguments, joined, "-width", "--w=");
    o.height = startupoptions_detail::sizeOption(arguments, joined, "-height", "--h=");
    o.account = extractTagValue(joined, "--account=", " ,;\n");
    o.user = extractTagValue(joined, "--user=", " ,;\n");
    o.gameDomain = extractTagValue(joined, "--game_domain=", " ,;\n");
    o.splash = startupoptions_detail::readNumber(extractTagValue(joined, "--splash=", " ,;\n"));
    if (o.splash < 1)
        o.splash = 0;
    // The keys and terminators are ASCII, which never occurs inside a UTF-8
    // sequence, so the byte text gives the same cuts as the wide text.
    o.token = extractTagValue(joined, "token=", ";\n");
    trim(o.token);
    o.language = extractTagValue(joined, "lang=", ";\n");
    trim(o.language);
    return o;
}

void chooseWindowSize(int32_t displayWidth, int32_t displayHeight, bool fullscreen, int32_t minimum,
                      int32_t& width, int32_t& height)
{
    if (width == 0)
        width = fullscreen ? displayWidth : int32_t(float(displayWidth) * 0.7f);
    if (height == 0)
        height = fullscreen ? displayHeight : int32_t(float(displayHeight) * 0.8f);
    width = std::max(std::min(width, displayWidth), minimum);
    height = std::max(std::min(height, displayHeight), minimum);
}

std::string resourceRootFromProgramPath(const std::string& path)
{
    const size_t app = path.rfind(".app");
    if (app != std::string::npos)
        return path.substr(0, app) + ".app/Contents/Resources";
    return directoryOfPath(path);
}

std::string windowTitle()
{
    return std::string("Tarvenor (") + TARVENOR_VERSION + " 64b)";
}
