#include "data/loaders/GuiAtlasPreloader.h"

void GuiAtlasPreloader::initLoad() { requestAtlas("static/data/atlas_gui"); }
