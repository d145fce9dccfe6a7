#include "swf/DefinitionReiniter.h"

#include <climits>
#include <cstdio>

#include "core/Model.h"
#include "engine/CCData.h"
#include "swf/TSWFDefinition.h"
#include "swf/movie_def_impl.h"
#include "swf/swf_file.h"

DefinitionReiniter::DefinitionReiniter(std::shared_ptr<TSWFDefinition> definition)
    : definition(std::move(definition))
{
}

DefinitionReiniter::~DefinitionReiniter() { definition.reset(); }

void DefinitionReiniter::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::ResourceLoaded || !definition)
        return;
    const std::string* url = findAnyValue<std::string>(params, "url");
    const bool* success = findAnyValue<bool>(params, "success");
    if (!url || !success || *url != definition->url)
        return;
    if (!*success) {
        std::fprintf(stderr, "SWF reload of \"%.200s\" failed; waiting for another read\n", url->c_str());
        return;
    }
    auto data = getAnyValue<cocos2d::CCDataPtr>(params, "data", nullptr);
    if (gameswf::movie_def_impl* movie = definition->movie) {
        const bool usable = data && data->bytes && data->size <= uint64_t(INT_MAX);
        // The pass clears the movie's flags, reads the header of the new
        // bytes and decodes their bitmap tags into the movie's bitmaps.
        movie->start_bitmap_reload(
            gameswf::swf_file::open_memory_copy(usable ? data->bytes : nullptr, usable ? int(data->size) : 0));
    }
    dataArrived = true;
    Model::instance()->removeListener(Evt::ResourceLoaded, this);
}
