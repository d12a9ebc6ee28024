// The guide's HTML made safe for the text viewer: Qt parses deep nesting in
// quadratic time and lays out nested tables in exponential time, so a guide is
// rewritten with its nesting bounded before the viewer ever sees it.
#pragma once

#include <string>
#include <string_view>

namespace orbivar {

struct Bounded_Html {
  std::string html;
  bool cut = false;  // some tags lay deeper than the bounds and were left out
};

// Every element the result holds is closed explicitly and at most `max_depth`
// deep, with at most `max_table_depth` tables inside one another; tags deeper
// than that are left out, their text kept. Paragraphs, list items and table
// cells close the open one as in HTML, so a page that never closes them is not
// cut. Comments, doctype and scripts are dropped; every tag is written anew
// with its attributes quoted, so no attribute can hide a tag from the bounds.
Bounded_Html Bound_Html_Nesting(std::string_view html, int max_depth, int max_table_depth);

}  // namespace orbivar
