#pragma once

#include <map>
#include <string>

// A table keyed by text, iterated in ascending byte order of the keys. Read
// with readAmfMap (data/AmfRecord.h).
template <class T>
class AmfMap : public std::map<std::string, T> {
public:
    using std::map<std::string, T>::map;
};
