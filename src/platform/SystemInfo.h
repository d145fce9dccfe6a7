#pragma once

#include <string>
#include <vector>

namespace platform {

// The language code of a POSIX locale name: "de_DE.UTF-8" gives "de";
// "C", "POSIX" and the empty name give "en".
std::string languageOfLocale(const std::string& locale);

// The user's language from LC_ALL, LC_MESSAGES and LANG, the first one set
// deciding, as the C library chooses the messages locale.
std::string systemLanguage();

// The hardware address of the network card as 12 uppercase hexadecimal
// digits, empty when there is none: the default route's interface first,
// else the first other interface (by name) with a non-zero address. The
// folders are parameters so the choice can be tried on a made-up tree.
std::string readMacAddress(const std::string& netFolder = "/sys/class/net",
                           const std::string& routeFile = "/proc/net/route");

// The machine's model from the firmware's product name, else the kernel's
// name and machine type; never empty.
std::string deviceModel(const std::string& productNameFile = "/sys/class/dmi/id/product_name");

struct ScreenInfo {
    double width = 0;
    double height = 0;
    double scale = 1;
};

// The displays SDL knows, in its order; empty when SDL's video is not
// running.
std::vector<ScreenInfo> screens();

} // namespace platform
