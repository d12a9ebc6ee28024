// The guide's HTML made safe for the text viewer: Qt parses deep nesting in
// quadratic time and lays out nested tables in exponential time, so a guide is
// rewritten with its nesting bounded before the viewer ever sees it.
#pragma once

#include <string>
#include <string_view>

namespace orbivar {

struct Html_Bounds {
  int depth;        // elements inside one another
  int table_depth;  // tables inside one another
  int pictures;     // pictures on the page: the viewer lays out a paragraph of them in quadratic time
};

struct Bounded_Html {
  std::string html;
  bool cut = false;           // some tags lay deeper than the bounds and were left out
  bool pictures_cut = false;  // and some pictures beyond their number
};

// Every element the result holds is closed explicitly and at most `depth` deep,
// with at most `table_depth` tables inside one another; tags deeper than that are
// left out, their text kept, and so are pictures after the first `pictures`.
// Paragraphs, list items and table cells close the open one as in HTML, so a
// page that never closes them is not cut. Comments, doctype and scripts are
// dropped; every tag is written anew with its attributes quoted, so no attribute
// can hide a tag from the bounds.
Bounded_Html Bound_Html_Nesting(std::string_view html, Html_Bounds bounds);

}  // namespace orbivar
