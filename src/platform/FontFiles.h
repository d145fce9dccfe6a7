#pragma once

#include <string>

namespace platform {

// The installed font file that stands for a TrueType font name of the GUI
// ("Arial Unicode", "Zapfino"): a chosen Debian font for the names the GUI
// uses, else a file named name + ".ttf" below the font folder, else the
// default sans font. Empty only when not even that is installed.
std::string trueTypeFontPath(const std::string& name,
                             const std::string& fontFolder = "/usr/share/fonts");

} // namespace platform
