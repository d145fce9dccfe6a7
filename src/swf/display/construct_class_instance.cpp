#include "swf/display/construct_class_instance.h"

#include "swf/character_def.h"
#include "swf/display/character.h"
#include "swf/display/event_id.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_function.h"
#include "swf/script/as_value.h"
#include "swf/script/player.h"
#include "swf/script/smart_ptr.h"

namespace gameswf {

void construct_class_instance(character_def* definition, character* instance)
{
    if (definition == nullptr || instance == nullptr) {
        return;
    }
    definition->class_constructor = definition->find_class_constructor(instance);
    smart_ptr<as_function> constructor(definition->class_constructor.get());
    if (!constructor) {
        return;
    }
    // Kept while its own handlers and the constructor run.
    smart_ptr<character> keep(instance);
    instance->set_this_override(instance);
    instance->create_proto(as_value(static_cast<as_object*>(constructor.get())));
    instance->on_event(event_id(event_id::CONSTRUCT));
    as_environment env(definition->get_player());
    as_value result;
    as_value::call_function(&result, constructor.get(), &env, as_value(static_cast<as_object*>(instance)), 0,
                            env.get_top_index());
}

} // namespace gameswf
