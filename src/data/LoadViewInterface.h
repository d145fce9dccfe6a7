#pragma once

#include <boost/optional.hpp>

#include <cstdint>
#include <string>

// What a load controller tells the page that shows the load (the login
// screen's Loading page): a step has started, and how far it has got.
class LoadViewInterface {
public:
    virtual ~LoadViewInterface() = default;

    // A step started: its title, the number of files it waits for, their
    // total size when known, whether the player may skip it, and the two
    // texts (message, button caption) the step shows.
    virtual void addItemFrame(const std::string& title, uint64_t expected, const boost::optional<uint64_t>& total,
                              bool skippable, const boost::optional<std::string>& text1,
                              const boost::optional<std::string>& text2) = 0;
    // Files finished so far, and the bytes loaded when the step knows its
    // total size.
    virtual void updateItemProgress(uint64_t done, const boost::optional<uint64_t>& loadedBytes) = 0;
};
