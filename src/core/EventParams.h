#pragma once

#include <boost/any.hpp>

#include <string>
#include <unordered_map>
#include <utility>

// The parameters of one event: text keys to values of any type.
using EventParams = std::unordered_map<std::string, boost::any>;

// The value under the key when present and of exactly type T; otherwise the
// default. A value of another type counts as missing.
template <typename T>
T getAnyValue(const EventParams& params, const std::string& key, T def)
{
    auto it = params.find(key);
    if (it == params.end())
        return def;
    if (const T* v = boost::any_cast<T>(&it->second))
        return *v;
    return def;
}

// A pointer to the value under the key when it has exactly type T, else null.
template <typename T>
const T* findAnyValue(const EventParams& params, const std::string& key)
{
    auto it = params.find(key);
    return it == params.end() ? nullptr : boost::any_cast<T>(&it->second);
}
