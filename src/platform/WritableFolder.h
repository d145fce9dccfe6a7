#pragma once

#include <string>

namespace platform {

// The application's folder name below the per-user cache folder.
extern const char* const applicationId;

// The per-user writable folder, ending with "/": $XDG_CACHE_HOME (when it is
// an absolute path), else $HOME/.cache, followed by the application id. The
// first call for a folder creates it (mode 0700) with its "cache" and
// "settings" sub-folders, so the first settings write of a fresh machine
// finds its folder.
std::string writableFolder();

// Replaces the folder for the rest of the process (tests run on temporary
// folders); an empty path restores the per-user folder.
void setWritableFolderOverride(const std::string& path);

// Creates the folder and every missing folder above it with mode 0700.
// True when the folder exists afterwards.
bool makePrivateDirectories(const std::string& path);

} // namespace platform
