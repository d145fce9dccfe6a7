#pragma once

#include <cstdint>
#include <map>

// A table keyed by a 32-bit integer id, iterated in ascending key order. The
// name says long; the server's ids are 32-bit. Read with readAmfLongMap
// (data/AmfRecord.h).
template <class T>
class AmfLongMap : public std::map<int32_t, T> {
public:
    using std::map<int32_t, T>::map;
};
