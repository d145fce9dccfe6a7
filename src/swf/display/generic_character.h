#pragma once

#include "swf/display/character.h"
#include "swf/script/smart_ptr.h"

namespace gameswf {

class character_def;

// The instance of a definition without an instance class of its own
// (shapes, morph shapes, static texts, bitmaps): it draws and hit-tests
// through its definition.
class generic_character : public character {
public:
    generic_character(character_def* def, player* p, character* parent, int id);
    ~generic_character() override;

    // The instance maker of character_def::create_instance; installs itself
    // with install_instance_maker.
    static character* make_instance(character_def* def, character* parent, int id);
    static void install_instance_maker();

    bool topmost_mouse_target(float x, float y, character** hit) override;
    void display() override;
    character_def* definition() override;

private:
    smart_ptr<character_def> m_definition;
};

}  // namespace gameswf
