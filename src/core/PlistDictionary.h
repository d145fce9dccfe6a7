#pragma once

#include "core/EventParams.h"

#include <memory>

// A property list's dictionary: text keys to values that are either a text
// (std::string) or a nested dictionary (std::shared_ptr<PlistDictionary>).
// The same map type as event parameters.
using PlistDictionary = EventParams;
using PlistDictionaryPtr = std::shared_ptr<PlistDictionary>;
