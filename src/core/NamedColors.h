#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ccColor3B.h"

// The colour of a named text colour of the interface ("standart", "link",
// "brown", ...), with the entries of the static table "clientColors" merged
// in once that table has been loaded. Names are case-sensitive; an unknown
// name gives white. The reference stays valid until exit.
const cocos2d::ccColor3B& getNamedColor(const std::string& name);

// The entries of the static table "clientColors" as (name, 0xRRGGBB);
// empty while the table has not been loaded. The game installs the source
// once at start; without one only the built-in colours exist.
using ClientColorsSource = std::function<std::vector<std::pair<std::string, uint32_t>>()>;
void setClientColorsSource(ClientColorsSource source);
