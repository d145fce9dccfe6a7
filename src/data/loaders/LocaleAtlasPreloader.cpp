#include "data/loaders/LocaleAtlasPreloader.h"

#include "app/Locale.h"

LocaleAtlasPreloader::LocaleAtlasPreloader(std::string language)
    : AtlasPreloaderBase(localizeText("Зарождается жизнь")), language_(std::move(language))
{
}

void LocaleAtlasPreloader::initLoad()
{
    requestAtlas("static/data/atlas_locale_" + language_);
}
