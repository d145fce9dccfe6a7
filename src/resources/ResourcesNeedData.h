#pragma once

#include <boost/any.hpp>
#include <boost/variant.hpp>

#include <functional>

namespace core {
class Amf;
}

// What a resource read must deliver.
namespace ResourcesNeedData {
// Only fetch and cache the file.
struct No {
};
// The file's bytes.
struct Yes {
};
// The file decoded as one AMF3 value, turned into the caller's value.
struct Amf {
    std::function<boost::any(core::Amf&&)> converter;
};
using Need = boost::variant<No, Yes, Amf>;
} // namespace ResourcesNeedData
