// Bringing a window that the settings file places off every screen back onto
// the nearest one, whole, whatever numbers the file holds.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

namespace orbivar {

// The top-left for a window of outer `size` that the file puts at (left, top).
// A window whose title strip shows on some screen stays where it was put (a tall
// window on a small screen is the player's choice); any other is moved onto the
// screen nearest to it, whole where it fits and top-left first where it does not.
QPoint Place_On_Nearest_Screen(std::int64_t left, std::int64_t top, QSize size, const std::vector<QRect>& screens);

// A window size the settings file or an input file asks for, brought within the
// screens before anything is allocated for it: a side larger than the largest
// screen's becomes that screen's, a side shorter than `smallest`'s (and one of 0
// or less) the design's. Without any screen the bound is the largest picture the
// engine draws.
QSize Fit_Window_Size(std::int64_t width, std::int64_t height, QSize design, const std::vector<QRect>& screens,
                      QSize smallest = QSize(1, 1));

// The top-left for a window of outer `size` opening beside `cabinet` on `screen`:
// beside the cabinet where there is room, else below, above or beside the panel,
// whichever hides least of `panel` (and then of the cabinet), the first on a tie.
QPoint Place_Clear_Of(QSize size, const QRect& panel, const QRect& cabinet, const QRect& screen);

// The available areas of the screens the desktop has now.
std::vector<QRect> Screen_Areas();

}  // namespace orbivar
