#pragma once

#include <string>

// Creates the directory and every missing one above it (mode 0777 under the
// process's umask). Reports only through errno: ENOTDIR when a component
// exists but is not a directory, or mkdir's own error; directories made before
// a failure stay. Returns whether the whole path is a directory at the end.
bool makeDirectories(const std::string& path);
