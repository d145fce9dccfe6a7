#pragma once

#include "engine/CCFileData.h"

#include <cstdint>
#include <functional>
#include <string>

namespace cocos2d {

// The resource root: the absolute folder of the application's resources,
// without a trailing "/"; set once at start-up, empty before.
void setResourceRoot(const std::string& root);
const std::string& getResourceRoot();

// The path of a bundle resource: root + "/" + name, unless the root is empty
// (the name unchanged) or the name is absolute and already contains it (the
// name unchanged). A result that would lie outside the resource root (through
// ".." or an absolute name that contains the root without being inside it)
// is empty.
std::string fullPathForFilename(const char* name);
std::string fullPathForFilename(const std::string& name);

// The whole file in a buffer made with new[] (the caller owns it), or null
// when the file cannot be opened; an empty file gives a buffer of size 0.
uint8_t* getFileData(const char* path, const char* mode, uint64_t* outSize);
// The same, held.
CCFileData readFileData(const std::string& path);

// The per-user writable folder with a trailing "/".
std::string getWritablePath();
// Run by initWritablePaths before it sets the root: the application reads
// the settings that go with the writable folders here ("cacheOnSd", whose
// first read writes its default back).
void setWritablePathsHook(std::function<void()> hook);
// Sets the writable root and creates its "cache" and "settings" folders.
void initWritablePaths();
// The writable root, set up on first use.
const std::string& getWritableRoot();

} // namespace cocos2d
