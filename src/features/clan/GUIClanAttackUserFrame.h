#pragma once

#include "data/AmfLongMap.h"
#include "data/Assault.h"
#include "data/BaseUser.h"
#include "gui/core/GUIFrame.h"

#include <memory>

class ClanAssaultList;
class GUIClanAttackUserFrame;
using GUIClanAttackUserFramePtr = std::shared_ptr<GUIClanAttackUserFrame>;

// The clan-assault section of the attack dialog: the prompt and the shown
// player's line above one column per clan standard on offer (its item cell
// and, as the player's level and stock allow, the attack button or the
// button offering the item). The frame asks for the offer when it is made;
// a click on a standard starts the clan assault and closes the dialog.
class GUIClanAttackUserFrame : public GUIFrame {
public:
    static GUIClanAttackUserFramePtr create(const BaseUser& user);

    GUIClanAttackUserFrame();
    ~GUIClanAttackUserFrame() override;

    // Refills the header and the standards from the offer; nothing while no
    // offer has come.
    void updateStandards();

    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    // The list request's seq (-1 when it was not sent), the shown player
    // and the offer of the own reply (empty until it comes).
    int32_t getSeq() const;
    const BaseUser& getUser() const;
    const AmfLongMap<Assault>& getAssaults() const;
    const GUIFramePtr& getStandardsFrame() const { return standardsFrame_; }
    const GUIFramePtr& getHeaderFrame() const { return headerFrame_; }

private:
    void construct(const BaseUser& user);
    GUIFramePtr makeColumn(int32_t assaultId, int32_t itemTplId);

    GUIFramePtr standardsFrame_;
    GUIFramePtr headerFrame_;
    std::unique_ptr<ClanAssaultList> list_;
};
