#include "swf/display/display_list.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "swf/display/character.h"
#include "swf/display/event_id.h"
#include "swf/render_handler.h"

namespace gameswf {

namespace {

std::atomic<display_list::key_listener_hook> s_display_list_add_key_listener{nullptr};
std::atomic<display_list::key_listener_hook> s_display_list_remove_key_listener{nullptr};

// One line per kind of refusal for the life of the process: a damaged movie
// replays the same placement every frame.
void displayListReportOnce(std::atomic<bool>& reported, const char* text)
{
    if (!reported.exchange(true)) {
        std::fprintf(stderr, "gameswf: %s\n", text);
    }
}

std::atomic<bool> s_display_list_reported_nesting{false};
std::atomic<bool> s_display_list_reported_full{false};

}  // namespace

void display_list::set_key_listener_hooks(key_listener_hook add, key_listener_hook remove)
{
    s_display_list_add_key_listener.store(add);
    s_display_list_remove_key_listener.store(remove);
}

display_list::display_list() = default;

display_list::~display_list()
{
    while (!m_entries.empty()) {
        m_entries.pop_back();
    }
}

character* display_list::get_character(int index) const
{
    if (index < 0 || index >= size()) {
        return nullptr;
    }
    return m_entries[size_t(index)].get();
}

int display_list::find_character(const character* ch) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].get() == ch) {
            return int(i);
        }
    }
    return -1;
}

character* display_list::find_character_by_name(const swf_string& name) const
{
    for (const smart_ptr<character>& entry : m_entries) {
        if (entry->get_name() == name) {
            return entry.get();
        }
    }
    return nullptr;
}

int display_list::find_display_index(int depth) const
{
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), depth,
                               [](const smart_ptr<character>& entry, int d) { return entry->get_depth() < d; });
    return int(it - m_entries.begin());
}

bool display_list::add_display_object(character* ch, int depth, bool replace_if_taken, const cxform& cx,
                                      const matrix& m, float ratio, uint16_t clip_depth, uint8_t blend_mode)
{
    if (ch == nullptr) {
        return false;
    }
    smart_ptr<character> keep(ch);
    if (ch->nesting_depth() > character::MAX_NESTING_DEPTH) {
        displayListReportOnce(s_display_list_reported_nesting, "display objects nest too deep; the deeper ones are not placed");
        return false;
    }
    int index = find_display_index(depth);
    if (replace_if_taken && index < size() && m_entries[size_t(index)]->get_depth() == depth) {
        remove_at(index);
        // The unload handlers may have changed the list.
        index = find_display_index(depth);
    }
    if (size() >= MAX_ENTRIES) {
        displayListReportOnce(s_display_list_reported_full, "a display list is full; further placements are dropped");
        return false;
    }
    ch->set_depth(depth);
    ch->set_cxform(cx);
    ch->set_matrix(m);
    ch->set_ratio(ratio);
    ch->set_clip_depth(clip_depth);
    ch->set_blend_mode(blend_mode);
    m_entries.insert(m_entries.begin() + index, keep);

    ch->run_frame_tags(0, false);

    if (ch->has_key_press_action()) {
        root* r = ch->get_root();
        key_listener_hook add = s_display_list_add_key_listener.load();
        if (r != nullptr && add != nullptr) {
            add(r, ch);
        }
    }
    return true;
}

void display_list::replace_display_object(character* ch, int depth, bool use_cxform, const cxform& cx,
                                          bool use_matrix, const matrix& m, float ratio, uint16_t clip_depth,
                                          uint8_t blend_mode)
{
    int index = find_display_index(depth);
    if (index < size() && m_entries[size_t(index)]->get_depth() == depth) {
        const character* old = m_entries[size_t(index)].get();
        cxform usedCxform = use_cxform ? cx : old->get_cxform();
        matrix usedMatrix = use_matrix ? m : old->get_matrix();
        add_display_object(ch, depth, true, usedCxform, usedMatrix, ratio, clip_depth, blend_mode);
        return;
    }
    add_display_object(ch, depth, true, cx, m, ratio, clip_depth, blend_mode);
}

bool display_list::move_display_object(int depth, bool use_cxform, const cxform& cx, bool use_matrix,
                                       const matrix& m, float ratio, uint8_t blend_mode)
{
    int index = find_display_index(depth);
    if (index >= size() || m_entries[size_t(index)]->get_depth() != depth) {
        return false;
    }
    character* ch = m_entries[size_t(index)].get();
    if (!ch->accepts_timeline_moves()) {
        return true;
    }
    if (use_cxform) {
        ch->set_cxform(cx);
    }
    if (use_matrix) {
        ch->set_matrix(m);
    }
    ch->set_ratio(ratio);
    ch->set_blend_mode(blend_mode);
    return true;
}

void display_list::remove_display_object(int depth, int id)
{
    int index = find_display_index(depth);
    if (index >= size() || m_entries[size_t(index)]->get_depth() != depth) {
        return;
    }
    if (id != -1) {
        while (index < size() && m_entries[size_t(index)]->get_depth() == depth &&
               m_entries[size_t(index)]->get_id() != id) {
            ++index;
        }
        if (index >= size() || m_entries[size_t(index)]->get_depth() != depth) {
            return;
        }
    }
    remove_at(index);
}

void display_list::remove_character(character* ch)
{
    int index = find_character(ch);
    if (index >= 0) {
        remove_at(index);
    }
}

void display_list::remove_at(int index)
{
    if (index < 0 || index >= size()) {
        return;
    }
    smart_ptr<character> ch = m_entries[size_t(index)];
    ch->clear_display_list();
    ch->on_event(event_id(event_id::KILLFOCUS));
    ch->on_event(event_id(event_id::UNLOAD));
    ch->set_depth(0);
    root* r = ch->get_root();
    key_listener_hook remove = s_display_list_remove_key_listener.load();
    if (r != nullptr && remove != nullptr) {
        remove(r, ch.get());
    }
    // The handlers may have moved the entry: it is erased where it stands.
    if (index < size() && m_entries[size_t(index)] == ch) {
        m_entries.erase(m_entries.begin() + index);
    } else {
        erase_character(ch.get());
    }
}

void display_list::clear()
{
    // Unload handlers may place new entries; the walk ends after as many
    // removals as a full list holds beyond the entries it started with.
    int budget = size() + MAX_ENTRIES;
    while (!m_entries.empty() && budget-- > 0) {
        remove_at(0);
    }
}

void display_list::clear_except(const std::vector<int>& depths)
{
    int budget = size() + MAX_ENTRIES;
    int index = 0;
    while (index < size() && budget-- > 0) {
        int depth = m_entries[size_t(index)]->get_depth();
        if (std::find(depths.begin(), depths.end(), depth) != depths.end()) {
            ++index;
        } else {
            remove_at(index);
        }
    }
}

void display_list::swap_characters(character* a, character* b)
{
    int ia = find_character(a);
    int ib = find_character(b);
    if (ia < 0 || ib < 0) {
        return;
    }
    std::swap(m_entries[size_t(ia)], m_entries[size_t(ib)]);
}

void display_list::change_character_depth(character* ch, int depth)
{
    if (ch == nullptr) {
        return;
    }
    smart_ptr<character> keep(ch);
    if (!erase_character(ch) && size() >= MAX_ENTRIES) {
        return;
    }
    ch->set_depth(depth);
    m_entries.insert(m_entries.begin() + find_display_index(depth), keep);
}

void display_list::display()
{
    bool maskActive = false;
    int maskDepth = 0;
    // Drawing may run scripts (a clip advances once before its first
    // display); the walk re-reads the size and holds the entry it draws.
    for (int i = 0; i < size(); ++i) {
        smart_ptr<character> ch = m_entries[size_t(i)];
        if (!ch->visible()) {
            continue;
        }
        if (maskActive && ch->get_depth() > maskDepth) {
            if (s_render_handler != nullptr) {
                s_render_handler->disable_mask();
            }
            maskActive = false;
        }
        const uint16_t clipDepth = ch->get_clip_depth();
        if (clipDepth != 0 && s_render_handler != nullptr) {
            s_render_handler->begin_submit_mask();
        }
        ch->display();
        if (clipDepth != 0) {
            if (s_render_handler != nullptr) {
                s_render_handler->end_submit_mask();
            }
            maskDepth = clipDepth;
            maskActive = true;
        }
    }
    if (maskActive && s_render_handler != nullptr) {
        s_render_handler->disable_mask();
    }
}

void display_list::snapshot(std::vector<smart_ptr<character>>* out) const
{
    if (out == nullptr) {
        return;
    }
    out->clear();
    out->insert(out->end(), m_entries.begin(), m_entries.end());
}

bool display_list::erase_character(const character* ch)
{
    int index = find_character(ch);
    if (index < 0) {
        return false;
    }
    m_entries.erase(m_entries.begin() + index);
    return true;
}

}  // namespace gameswf
