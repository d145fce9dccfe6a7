#pragma once

#include "core/EventParams.h"
#include "engine/CCData.h"

#include <memory>

// A property-list dictionary as the atlas descriptions are read: text keys to
// texts (numbers and booleans as written, "1"/"0" for true/false) or nested
// dictionaries held by shared pointer. The same map type as event parameters.
using PlistDictionary = EventParams;
using PlistDictionaryPtr = std::shared_ptr<PlistDictionary>;

// The first "dict" of the document's "plist" element; empty for a document
// that does not parse, null for no data. Arrays, dates and data are skipped,
// and a repeated key keeps its first value.
PlistDictionaryPtr readPlistDictionary(const cocos2d::CCDataPtr& data);
