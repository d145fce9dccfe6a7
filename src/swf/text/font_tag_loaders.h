#pragma once

#include <cstdint>

namespace gameswf {

class movie_definition_sub;
class swf_stream;

// The font tags; register_font_tag_loaders (swf/tag_loader.h) installs them.
// Every count and offset is checked against the tag's end: a tag that breaks
// its own layout ends with what was read so far, and a font tag still
// registers its font.

// DefineFont (10), DefineFont2 (48), DefineFont3 (75).
void define_font_loader(swf_stream* in, int tag_code, movie_definition_sub* m);
// DefineFontInfo (13), DefineFontInfo2 (62).
void define_font_info_loader(swf_stream* in, int tag_code, movie_definition_sub* m);
// DefineFontAlignZones (73).
void define_font_align_zones_loader(swf_stream* in, int tag_code, movie_definition_sub* m);
// CSMTextSettings (74): handed to the text definition it names.
void csm_text_settings_loader(swf_stream* in, int tag_code, movie_definition_sub* m);
// DefineFontName (88).
void define_font_name_loader(swf_stream* in, int tag_code, movie_definition_sub* m);

// The 16-bit float of an alignment zone: sign, 5-bit exponent re-biased to
// the float's (0 stays 0) and the 10-bit fraction at the top of the float's.
float font_zone_float(uint16_t bits);

} // namespace gameswf
