#include "core/PlistValues.h"

#include <boost/any.hpp>

std::string plistGetText(const boost::any& value) { return boost::any_cast<std::string>(value); }

PlistDictionaryPtr plistGetDictionary(const PlistDictionary& dictionary, const std::string& key,
                                      PlistDictionaryPtr defaultValue)
{
    auto it = dictionary.find(key);
    if (it == dictionary.end())
        return defaultValue;
    if (const auto* nested = boost::any_cast<PlistDictionaryPtr>(&it->second))
        return *nested;
    return defaultValue;
}
