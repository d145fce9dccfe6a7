#pragma once

#include "data/loaders/AmfLoaderBase.h"

#include <cstdint>
#include <string>
#include <vector>

// The table step of the data load: every static table the configuration
// lists is fetched, read off the main thread and stored in World. It holds
// the game entry while it runs; at its end the client version check releases
// the hold or keeps it for an update dialog.
class AmfLoader : public AmfLoaderBase {
public:
    explicit AmfLoader(std::string title);

    // Registers the listed tables (data/StaticTableList.h order) and sets the
    // hold when it registered any: a configuration listing none has no
    // version to check.
    void initLoad() override;
    // The client version check against "mobileVersions".
    void finishLoad() override;
};

// The client's own version ("3.8.9").
const char* clientVersion();
// The numbers of a version text: the parts between points that begin with a
// decimal number (after blanks and a sign) within 32 bits; other parts are
// left out ("3.x.9" gives 3, 9; "9rc1" gives 9).
std::vector<int32_t> parseVersion(const std::string& version);
// Whether a is not lower than b, comparing the common parts as numbers; an
// empty list on either side counts as not lower.
bool compareVersions(const std::string& a, const std::string& b);
