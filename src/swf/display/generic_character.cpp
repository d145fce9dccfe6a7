#include "swf/display/generic_character.h"

#include "swf/character_def.h"
#include "swf/script/player.h"

namespace gameswf {

generic_character::generic_character(character_def* def, player* p, character* parent, int id)
    : character(p, parent, id), m_definition(def)
{
}

generic_character::~generic_character() = default;

character* generic_character::make_instance(character_def* def, character* parent, int id)
{
    if (def == nullptr) {
        return nullptr;
    }
    return new generic_character(def, def->get_player(), parent, id);
}

void generic_character::install_instance_maker()
{
    character_def::set_generic_instance_maker(&generic_character::make_instance);
}

bool generic_character::topmost_mouse_target(float x, float y, character** hit)
{
    if (m_definition == nullptr) {
        return false;
    }
    // The own matrix only: the caller passes the point in the parent's
    // coordinates. A singular matrix inverts to the negated translation.
    matrix inverse;
    make_inverse(&inverse, get_matrix());
    float lx = 0;
    float ly = 0;
    inverse.transform(x, y, &lx, &ly);
    if (!m_definition->hit_test_local(lx, ly)) {
        return false;
    }
    if (hit != nullptr) {
        *hit = this;
    }
    return true;
}

void generic_character::display()
{
    if (m_definition != nullptr) {
        m_definition->draw_instance(this);
    }
    run_display_callback();
}

character_def* generic_character::definition()
{
    return m_definition.get();
}

}  // namespace gameswf
