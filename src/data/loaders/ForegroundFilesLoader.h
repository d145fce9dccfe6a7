#pragma once

#include "data/LoadItemInterface.h"

#include <string>

// Brings the promotional video named by the settings ("promoVideoDesktop")
// into the file cache while the player waits; the player may skip it (the
// button caption), and a failed download only leaves the video out.
class ForegroundFilesLoader : public LoadItemInterface {
public:
    ForegroundFilesLoader(std::string title, std::string message, std::string buttonCaption);

    void initLoad() override;
};
