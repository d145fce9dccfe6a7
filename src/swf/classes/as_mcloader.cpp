#include "swf/classes/as_mcloader.h"

#include "swf/classes/class_support.h"
#include "swf/display/character.h"
#include "swf/display/event_id.h"
#include "swf/movie_def_impl.h"
#include "swf/root.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
#include "swf/script/execution_budget.h"
#include "swf/script/player.h"

namespace gameswf {

namespace {

// The error code of a load that gives no movie.
const char* const kMcloaderNotFound = "URLNotFound";

as_mcloader* mcloaderThis(const call_record& fn)
{
    if (fn.this_ptr == nullptr || !fn.this_ptr->is(AS_MCLOADER))
        return nullptr;
    return static_cast<as_mcloader*>(fn.this_ptr);
}

// The loader of a call that takes `wanted` arguments. With another count
// the result is false; none is answered then, and when `this` is no loader.
as_mcloader* mcloaderWithArgs(const call_record& fn, int wanted)
{
    as_mcloader* loader = mcloaderThis(fn);
    if (loader != nullptr && fn.nargs != wanted) {
        fn.result->set_bool(false);
        return nullptr;
    }
    return loader;
}

listener* mcloaderAdvanceList(as_object* loader)
{
    root* r = loader->get_root();
    return r != nullptr ? r->get_advance_listeners() : nullptr;
}

void mcloaderNotFound(as_mcloader* loader)
{
    const as_value args[2] = {as_value(), as_value(kMcloaderNotFound)};
    loader->deliver(event_id::ON_LOAD_ERROR, args, 2);
}

// The movie for a script's URL: only a relative name (no scheme, drive, root
// or ".." segment) is looked up, after the player's prefix, and the host's
// file opener confines it to the movie folders. Anything else is not found.
movie_def_impl* mcloaderLoadMovie(player* p, const swf_string& url, bool* found)
{
    *found = false;
    if (p == nullptr || !movie_def_impl::is_importable_url(url))
        return nullptr;
    const swf_string full = p->get_url_prefix() + url;
    character_def* def = p->load_movie_definition(full.c_str());
    *found = def != nullptr;
    return def != nullptr && def->is_instance_of(character_def::MOVIE_DEFINITION) ? static_cast<movie_def_impl*>(def)
                                                                                  : nullptr;
}

} // namespace

as_mcloader::as_mcloader(player* p) : as_object(p) {}

as_mcloader::~as_mcloader() = default;

bool as_mcloader::is(int type_id) const
{
    return type_id == AS_MCLOADER || type_id == AS_OBJECT;
}

void as_mcloader::add_load(const load_record& record)
{
    m_pending.push_back(record);
}

void as_mcloader::deliver(int event, const as_value* args, int count)
{
    m_listeners.notify_event(event_id(uint8_t(event), args, count));
}

void as_mcloader::advance(float)
{
    smart_ptr<as_mcloader> keep(this);
    if (m_pending.empty()) {
        if (listener* list = mcloaderAdvanceList(this))
            list->remove_member(this);
        return;
    }
    // Handlers may start loads (appended at the end); nothing else changes
    // the list, so a record keeps its index while its events run.
    execution_budget& budget = execution_budget::current();
    for (size_t i = 0; i < m_pending.size();) {
        // One unit per record: the loads left over wait for the next frame.
        if (!budget.charge())
            return;
        smart_ptr<movie_def_impl> def = m_pending[i].definition;
        // A load that gives no movie, or whose movie could not be read, is
        // reported once and dropped: it would never complete.
        if (def == nullptr || def->load_failed()) {
            m_pending.erase(m_pending.begin() + long(i));
            mcloaderNotFound(this);
            continue;
        }
        as_value args[3];
        args[0].set_object(m_pending[i].instance.get());
        if (def->loaded_frame_count() >= 1 && m_pending[i].instance == nullptr) {
            if (character* target = m_pending[i].target.get())
                m_pending[i].instance = target->replace_with_movie(def.get());
            deliver(event_id::ON_LOAD_INIT, args, 1);
        }
        // The end flag first: once it is set the byte count is final.
        const bool ended = def->is_load_complete();
        const int32_t loaded = def->loaded_bytes();
        const uint32_t total = def->file_length();
        args[1].set_number(double(loaded));
        args[2].set_number(double(total));
        deliver(event_id::ON_LOAD_PROGRESS, args, 3);
        if (loaded >= 0 && uint32_t(loaded) >= total) {
            deliver(event_id::ON_LOAD_COMPLETE, args, 3);
            m_pending.erase(m_pending.begin() + long(i));
        } else if (ended) {
            // Reading stopped short of the declared length: it never
            // completes.
            m_pending.erase(m_pending.begin() + long(i));
            mcloaderNotFound(this);
        } else {
            ++i;
        }
    }
}

void as_global_mcloader_ctor(const call_record& fn)
{
    smart_ptr<as_mcloader> loader(new as_mcloader(fn.get_player()));
    store_class_method(loader.get(), "addListener", &as_mcloader_addlistener);
    store_class_method(loader.get(), "removeListener", &as_mcloader_removelistener);
    store_class_method(loader.get(), "loadClip", &as_mcloader_loadclip);
    store_class_method(loader.get(), "unloadClip", &as_mcloader_unloadclip);
    store_class_method(loader.get(), "getProgress", &as_mcloader_getprogress);
    fn.result->set_object(loader.get());
}

void as_mcloader_addlistener(const call_record& fn)
{
    as_mcloader* loader = mcloaderWithArgs(fn, 1);
    if (loader == nullptr)
        return;
    loader->listeners().add_member(fn.arg(0).to_object());
    if (listener* list = mcloaderAdvanceList(loader))
        list->add_member(loader);
    fn.result->set_bool(true);
}

void as_mcloader_removelistener(const call_record& fn)
{
    as_mcloader* loader = mcloaderWithArgs(fn, 1);
    if (loader == nullptr)
        return;
    loader->listeners().remove_member(fn.arg(0).to_object());
    fn.result->set_bool(true);
}

void as_mcloader_loadclip(const call_record& fn)
{
    as_mcloader* loader = mcloaderWithArgs(fn, 2);
    if (loader == nullptr)
        return;
    smart_ptr<as_mcloader> keep(loader);
    // The pending list is a table a script fills: it stays within the
    // table limit of the budget, and a refused load records nothing.
    if (!execution_budget::current().fits_entries(int64_t(loader->pending_count()) + 1)) {
        fn.result->set_bool(false);
        return;
    }
    bool found = false;
    movie_def_impl* def = mcloaderLoadMovie(fn.get_player(), fn.arg(0).to_string(), &found);
    if (!found) {
        fn.result->set_bool(false);
        mcloaderNotFound(loader);
        return;
    }
    as_mcloader::load_record record;
    record.definition = def;
    smart_ptr<as_object> target = resolve_call_target(fn, fn.arg(1));
    if (target != nullptr && target->is(AS_CHARACTER))
        record.target = static_cast<character*>(target.get());
    loader->add_load(record);
    fn.result->set_bool(true);
    const as_value args[1];
    loader->deliver(event_id::ON_LOAD_START, args, 1);
}

void as_mcloader_unloadclip(const call_record& fn)
{
    as_mcloader* loader = mcloaderWithArgs(fn, 1);
    if (loader == nullptr)
        return;
    fn.result->set_bool(true);
    // Unloading: the target leaves its parent, or a clip without a live
    // parent empties its own display list.
    smart_ptr<as_object> target = resolve_call_target(fn, fn.arg(0));
    if (target == nullptr || !target->is(AS_CHARACTER))
        return;
    character* clip = static_cast<character*>(target.get());
    if (character* parent = clip->get_parent())
        parent->remove_child(clip);
    else
        clip->clear_display_list();
}

void as_mcloader_getprogress(const call_record& fn)
{
    if (mcloaderThis(fn) == nullptr)
        return;
    as_object* target = fn.nargs == 1 ? fn.arg(0).to_object() : nullptr;
    if (target == nullptr || !target->is(AS_SPRITE)) {
        fn.result->set_null();
        return;
    }
    character_def* def = static_cast<character*>(target)->definition();
    double loaded = 0;
    double total = 0;
    if (def != nullptr && def->is_instance_of(character_def::MOVIE_DEFINITION)) {
        loaded = double(static_cast<movie_def_impl*>(def)->loaded_bytes());
        total = double(static_cast<movie_def_impl*>(def)->file_length());
    }
    smart_ptr<as_object> progress(new as_object(fn.get_player()));
    progress->set_member("bytesLoaded", as_value(loaded));
    progress->set_member("bytesTotal", as_value(total));
    fn.result->set_object(progress.get());
}

} // namespace gameswf
