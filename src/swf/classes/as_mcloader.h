#pragma once

#include <vector>

#include "swf/classes/listener.h"
#include "swf/script/as_object.h"
#include "swf/script/smart_ptr.h"
#include "swf/script/weak_ptr.h"

namespace gameswf {

class character;
class movie_def_impl;
struct call_record;

// "MovieClipLoader": starts loading movies into target clips, puts an
// instance of each in its target's place once its first frame is in, and
// reports the progress to its listeners ("onLoadStart", "onLoadError",
// "onLoadInit", "onLoadProgress", "onLoadComplete"). It polls its loads once
// per frame from its root's advance list.
class as_mcloader : public as_object {
public:
    struct load_record {
        // None when what the library gave is not a movie read from a file.
        smart_ptr<movie_def_impl> definition;
        weak_ptr<character> target;
        smart_ptr<character> instance;
    };

    explicit as_mcloader(player* p);
    ~as_mcloader() override;

    bool is(int type_id) const override;
    // One poll of every pending load.
    void advance(float delta_time) override;

    listener& listeners() { return m_listeners; }
    int pending_count() const { return int(m_pending.size()); }
    void add_load(const load_record& record);

    // Delivers an event to every live listener with the argument values.
    void deliver(int event, const as_value* args, int count);

private:
    listener m_listeners;
    std::vector<load_record> m_pending;
};

void as_global_mcloader_ctor(const call_record& fn);
void as_mcloader_addlistener(const call_record& fn);
void as_mcloader_removelistener(const call_record& fn);
void as_mcloader_loadclip(const call_record& fn);
void as_mcloader_unloadclip(const call_record& fn);
void as_mcloader_getprogress(const call_record& fn);

} // namespace gameswf
