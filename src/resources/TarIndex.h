#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace cocos2d {
class CCData;
}

// The members of a tar archive held in memory, by name, pointing into the
// archive's own bytes (character bodies, skeleton packages, frame videos).
// The index keeps the archive alive.
class TarIndex {
public:
    struct Entry {
        const uint8_t* data = nullptr;
        int64_t size = 0;
    };

    // The member of that exact name.
    std::optional<Entry> find(const std::string& name) const;
    // A copy of the member in a buffer of its own; null for an unknown name.
    std::shared_ptr<cocos2d::CCData> extract(const std::string& name) const;

    std::shared_ptr<cocos2d::CCData> archive;
    std::map<std::string, Entry> files;
};

// Indexes the regular members of the archive ("./" dropped from their names;
// a later member of a name replaces an earlier one). Only bytes inside the
// buffer are read: a header or a member running past the end stops the scan
// and keeps what was indexed before it.
TarIndex readTarIndex(const std::shared_ptr<cocos2d::CCData>& archive);
