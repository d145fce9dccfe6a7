#pragma once

#include <string>
#include <vector>

// The intro videos for the start: the cached copies of the videos that the
// intro video list names, or else the bundle's own intro video (empty when
// the bundle has none either).
std::vector<std::string> loadIntroVideoList();
