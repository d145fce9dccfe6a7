#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the command line asks of start-up. Exact options ("-fullscreen",
// "-width N", "-height N") are whole arguments after the program path; keys
// ("--w=", "--h=", "--account=", "--user=", "--game_domain=", "--splash=")
// are found anywhere in the blank-joined text and end at a blank, comma,
// semicolon or line feed; "token=" and "lang=" end only at a semicolon or a
// line feed and are trimmed.
struct StartupOptions {
    bool fullscreen = false; // "-fullscreen" given
    int32_t width = 0;       // 0: not given
    int32_t height = 0;
    std::string account;
    std::string user;
    std::string gameDomain;
    int32_t splash = 0;
    std::string token;
    std::string language;
};

// Every argument followed by one blank, the program path included.
std::string joinedArguments(const std::vector<std::string>& arguments);

StartupOptions parseStartupOptions(const std::vector<std::string>& arguments);

// Fills a width or height of 0 from the display (all of it in full screen,
// else 70 % of the width and 80 % of the height), then clamps each to the
// display and to at least the minimum.
void chooseWindowSize(int32_t displayWidth, int32_t displayHeight, bool fullscreen, int32_t minimum,
                      int32_t& width, int32_t& height);

// The resource root for the program path: inside an application bundle its
// "Contents/Resources", otherwise the program's folder.
std::string resourceRootFromProgramPath(const std::string& programPath);

// The window title: "Tarvenor (3.8.9 64b)".
std::string windowTitle();
