#pragma once

#include "features/tooltips/GUIBaseAlt.h"

class GUILabel;

// The health tooltip of the player's portrait ("userIcon"), the dragon and
// mount icons ("dragonIcon", "mountIcon") and a fighter ("fightUser"):
// health, mana for fighters that have it, and a footer line.
class GUIHealAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUIHealAlt> create(const EventParams& data);

    explicit GUIHealAlt(const EventParams& data);
    ~GUIHealAlt() override;

    void clientUpdate(float dt) override;

    const std::shared_ptr<GUILabel>& healthLabel() const { return health_; }
    const std::shared_ptr<GUILabel>& manaLabel() const { return mana_; }
    const std::shared_ptr<GUILabel>& footerLabel() const { return footer_; }

private:
    std::string type_;
    std::shared_ptr<GUILabel> health_;
    std::shared_ptr<GUILabel> mana_;
    std::shared_ptr<GUILabel> footer_;
};
