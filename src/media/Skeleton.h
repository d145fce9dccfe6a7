#pragma once

#include "core/EventListener.h"
#include "media/SkeletonAnimation.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class SkeletonDecoration;

// One figure's instance of a skeleton animation: copies of the animation's
// records dressed with the frames of its decorations (skin, looks, items,
// weapons). The dressing runs a little per Updater tick and ends with
// Evt::SkeletonLoaded {"skid", "success"} queued on Model.
class Skeleton : public EventListener, public std::enable_shared_from_this<Skeleton> {
public:
    enum State : int32_t {
        Waiting = 0, // the loader still expects packages
        Ready = 1,   // waiting for the animation to finish reading
        Binding = 2, // one decoration (or four skin parts) per tick
        Loaded = 3,  // dressed; success announced
    };

    // Skin parts a Base decoration binds per tick.
    static constexpr int PartsPerTick = 4;

    static std::shared_ptr<Skeleton> create();

    // Called by reset with the skeleton's id, so the package loader can drop
    // a pending load request of it. One hook for the process; empty clears.
    static void setResetHook(std::function<void(int32_t skid)> hook);
    static std::function<void(int32_t skid)> resetHook();

    Skeleton();
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;
    ~Skeleton() override;

    // Stores the animation, empties the copies and returns to Waiting; the
    // decorations stay.
    void setAnimation(const std::shared_ptr<SkeletonAnimation>& animation);
    // Appends a decoration and returns to Waiting.
    void addDecoration(const std::shared_ptr<SkeletonDecoration>& decoration);
    void setFemale(bool female) { isFemale_ = female; }
    void setState(State state) { state_ = state; }
    // Nothing more is pending: Ready, and subscribed to the Updater tick.
    void start();
    // Forgets the current load (animation, decorations, copies), returns to
    // Waiting and leaves the tick; with notify queues Evt::SkeletonLoaded
    // {"skid", "success": false}.
    void reset(bool notify);

    // Evt::Update runs one step of the state machine; other codes are ignored.
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    int32_t skid() const { return skid_; }
    bool isFemale() const { return isFemale_; }
    State state() const { return state_; }
    const std::shared_ptr<SkeletonAnimation>& animation() const { return animation_; }
    const std::vector<std::shared_ptr<SkeletonDecoration>>& decorations() const { return decorations_; }
    // The decorations still to bind, in binding order; the head is bound next.
    const std::list<std::shared_ptr<SkeletonDecoration>>& sortedDecorations() const { return sortedDecorations_; }
    const std::vector<PartRecord>& records() const { return records_; }
    const SkeletonActions& actions() const { return actions_; }
    const SkeletonPartIndex& partIndex() const { return partIndex_; }

    // The two characters of a decoration frame name for a partFrame
    // ('0' + partFrame / 10, '0' + partFrame % 10).
    static std::string frameDigits(uint8_t partFrame);

private:
    void step();
    void copyAnimation();
    void sortDecorations();
    // Binds (part of) the head decoration; true when it is complete.
    bool bindHead();
    bool bindBase();
    void bindSlotItem(const SkeletonDecoration& decoration);
    void bindWeapon(const SkeletonDecoration& decoration);
    void bindLook(const SkeletonDecoration& decoration);
    // Attaches to every record of the part whose partFrame is not 255 the
    // frame "<namePrefix>_NN.png" (NN from the partFrame), or first
    // "<femalePrefix>_NN.png" when a female prefix is given and the frame
    // exists; a weapon frame anchors the part at its centre.
    void attachToPart(int16_t partId, const std::string& namePrefix, TintKind tint, bool weapon,
                      const std::string& femalePrefix);

    int32_t skid_;
    bool isFemale_ = false;
    State state_ = Waiting;
    std::shared_ptr<SkeletonAnimation> animation_;
    std::vector<std::shared_ptr<SkeletonDecoration>> decorations_;
    std::list<std::shared_ptr<SkeletonDecoration>> sortedDecorations_;
    std::vector<PartRecord> records_;
    SkeletonActions actions_;
    SkeletonPartIndex partIndex_;
};
