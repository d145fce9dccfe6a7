#pragma once

#include "core/PlistDictionary.h"

#include <memory>

namespace cocos2d {
class CCData;
}

// Reads the first "dict" of the "plist" element of an Apple property-list
// XML file: keys, scalar values (kept as their texts; true and false as "1"
// and "0") and nested dictionaries; arrays, dates and data are skipped.
// Null data gives null; anything else a dictionary, empty for a document
// that does not parse. Never throws for bad input; safe on any thread.
std::shared_ptr<PlistDictionary> readPlistDictionary(const std::shared_ptr<cocos2d::CCData>& data);
