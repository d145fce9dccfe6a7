#pragma once

#include "data/loaders/AtlasPreloaderBase.h"

#include <string>

// The atlas of one language: "static/data/atlas_locale_<code>".
class LocaleAtlasPreloader : public AtlasPreloaderBase {
public:
    explicit LocaleAtlasPreloader(std::string language);
    void initLoad() override;

private:
    std::string language_;
};
