#pragma once

namespace gameswf {

class swf_stream;

// Reads a FILTERLIST (UI8 count, then each filter by its id) and drops it,
// leaving the stream after the list on a byte boundary. The player draws no
// filters; place-object and button records read past them. An unknown id
// (8 or more) has no body: the next byte is taken as the next filter's id.
// Like every stream read, the list never reads past the open tag's end.
void skip_filter_list(swf_stream* in);

}  // namespace gameswf
