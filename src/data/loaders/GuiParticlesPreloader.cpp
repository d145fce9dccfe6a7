#include "data/loaders/GuiParticlesPreloader.h"

#include "app/Locale.h"

GuiParticlesPreloader::GuiParticlesPreloader() : ParticlesPreloaderBase(localizeText("Отступает Изначальный Хаос")) {}

void GuiParticlesPreloader::initLoad()
{
    addPendingFile(LoadFileInfo{"static/data/particles/tvn_fx.ptc", ResourcesNeedData::Yes(), boost::none});
    addPendingFile(LoadFileInfo{"static/data/particles/tvn_fx.png", ResourcesNeedData::Yes(), boost::none});
    countPendingFiles();
}
