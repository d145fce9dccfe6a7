#include "swf/display/execute_tag.h"

namespace gameswf {

void execute_tag::run(character*) {}

void execute_tag::run_state(character*) {}

void execute_tag::undo(character* sprite, int)
{
    run_state(sprite);
}

} // namespace gameswf
