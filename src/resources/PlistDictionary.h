#pragma once

#include "resources/PlistReader.h"

#include <memory>

using PlistDictionaryPtr = std::shared_ptr<PlistDictionary>;
