#pragma once

#include "core/PlistDictionary.h"

#include <string>

// The text a dictionary value holds; throws boost::bad_any_cast when it holds
// something else.
std::string plistGetText(const boost::any& value);
// The nested dictionary under the key, or the default when the key is missing
// or holds something else.
PlistDictionaryPtr plistGetDictionary(const PlistDictionary& dictionary, const std::string& key,
                                      PlistDictionaryPtr defaultValue);
