#pragma once

// The project's stand-in movies, written at build time: the location
// movies of the generated world and the GUI bundle's movies. Every symbol
// is one flat colour of its own (standInColours) so that screenshots tell
// them apart. The same build gives the same bytes.

#include "SwfBits.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace swfwriter {

// Kinds of stand-in movies:
//   "area_back"      class "Loc" > "back" (sprite of a bitmap-filled shape)
//   "area_front"     class "Loc" > "maps" > part ids > "back", "flag";
//                    "Loc" > "objects" > "object1" ... "object4"
//   "area_object"    class "object", one labelled frame per farm and
//                    clan-war state, each with "obj" and "selector", and
//                    the farm group beds "ridge1" ... "ridge6" in every frame
//   "bot"            class "Bot" > "selector", "idledown", "idleup",
//                    "moveup", "movedown" (four frames each)
//   "area_preloader" root frame labelled "object" with the bitmap sprite "object"
//   "sub_area"       class "Loc" > "back" (bitmap), a sub-location's picture
//   "dice"           class "object" > "bg", "d1" ... "d6"; each die has the
//                    frame labels "v1" ... "v6" with a child "obj"
const std::vector<std::string>& standInKinds();
// The movie of a kind; empty for an unknown kind.
std::vector<uint8_t> standInMovie(const std::string& kind);

// A movie with one class-linked sprite of that name (a flat rectangle).
std::vector<uint8_t> panelMovie(const std::string& className);

// The world's location movies: kind and path below the SWF tree.
struct WorldMovie {
    std::string kind;
    std::string path;
};
const std::vector<WorldMovie>& worldMovies();
// The path of a kind among worldMovies(); empty when none.
std::string worldMoviePath(const std::string& kind);

// The area front movie's part ids under "Loc.maps" (an area's subAreaId
// names one) and its number of "Loc.objects" children.
const std::vector<std::string>& areaFrontParts();
int areaFrontObjectCount();
// The frame labels of the area object movie, in frame order, and its
// number of "ridge" children (places 1 ... n of a farm point group).
const std::vector<std::string>& areaObjectLabels();
int areaObjectRidgeCount();

// A GUI bundle movie by its bundle path: the dice movie for its path, a
// panel movie named after the file otherwise.
std::vector<uint8_t> bundleMovie(const std::string& path);

// Symbol (kind/path) and its colour, for every stand-in symbol.
const std::vector<std::pair<std::string, Rgba>>& standInColours();

} // namespace swfwriter
