#pragma once

namespace gameswf {

class character;
class character_def;

// Binds a new instance to the script class its definition names: asks the
// definition for the class constructor (kept weakly in class_constructor)
// and, when there is a living one, makes the instance "this" of its own
// scripts, gives it a prototype from the constructor, fires onConstruct and
// runs the constructor in a fresh environment of the definition's player.
// A definition that names no class does nothing more than ask.
void construct_class_instance(character_def* definition, character* instance);

} // namespace gameswf
