#pragma once

#include "core/PlistDictionary.h"
#include "resources/PlistReader.h"
