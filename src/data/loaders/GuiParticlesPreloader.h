#pragma once

#include "data/loaders/ParticlesPreloaderBase.h"

// The particle effects of the game: "static/data/particles/tvn_fx.ptc" and its
// prepared atlas "static/data/particles/tvn_fx.png". Titled "Отступает
// Изначальный Хаос" (localized).
class GuiParticlesPreloader : public ParticlesPreloaderBase {
public:
    GuiParticlesPreloader();
    void initLoad() override;
};
