#pragma once

#include "core/EventParams.h"

#include <memory>

// A property-list dictionary as the atlas descriptions are read: text keys to
// texts (numbers and booleans as written, "1"/"0" for true/false) or nested
// dictionaries held by shared pointer. The same map type as event parameters.
using PlistDictionary = EventParams;
using PlistDictionaryPtr = std::shared_ptr<PlistDictionary>;
