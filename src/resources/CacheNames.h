#pragma once

#include <string>

struct URI;

// The text without a leading "http://" or, failing that, "https://".
std::string stripUrlScheme(const std::string& text);

// The name, relative to the writable folder, of the cached copy of a network
// file: "cache/" + host and path without the scheme + "&" + query, with
// ".mp4" once more for videos. Server texts cannot steer it: "." and ".."
// segments, "\", "%", NUL and control bytes are percent-encoded, and so is an
// "&" of the path, so one address gives one name and every name lies under
// "cache/". A segment longer than 224 bytes becomes its first 180 bytes, "%~"
// and its MD5; a host folder never begins with "file_cache." (the index and
// the downloads in progress are named so). Empty when no safe name results.
std::string cachedCopyName(const URI& uri);

// A relative path free of "." and ".." segments, "\" and control bytes.
bool isSafeRelativePath(const std::string& path);
// A safe relative path below "cache/": the only paths the cache ever writes,
// indexes or deletes.
bool isCacheLocalPath(const std::string& path);
