#pragma once

#include <string>

#include "engine/ccColor3B.h"

// The colour of a named text colour of the interface ("standart", "link",
// "brown", ...), with the entries of the static table "clientColors" merged
// in once that table has been loaded. Names are case-sensitive; an unknown
// name gives white. The reference stays valid until exit.
const cocos2d::ccColor3B& getNamedColor(const std::string& name);
