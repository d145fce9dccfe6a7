#pragma once

#include "resources/ResourcesNeedData.h"

#include <boost/optional.hpp>

#include <cstdint>
#include <string>

// One entry of the data-file list: the resource path to read, what the read
// must deliver and the file's size when known.
struct LoadFileInfo {
    std::string name;
    ResourcesNeedData::Need needData;
    boost::optional<uint64_t> size;
};
