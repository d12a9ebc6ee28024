// What a screen reader finds in the game's windows: controls kept only for the layout's
// sake are left out, and the light's moves reach it as moves of the focus.
#pragma once

class QWidget;

namespace orbivar {

// Once the application exists, before any window is made: a window asked about before
// would keep Qt's own view of it, with every child listed.
void Install_Accessible_Tree();

// `widget` stays where it is (its name, its place, its parent's findChild), but its parent
// no longer lists it to assistive technology. Call before the window is first shown.
void Leave_Out_Of_Accessible_Tree(QWidget& widget);
// The same while `widget` is hidden only: a box shown now and then, empty until it shows.
void Leave_Out_Of_Accessible_Tree_While_Hidden(QWidget& widget);
bool Left_Out_Of_Accessible_Tree(const QWidget& widget);

// The light lit `widget`: a screen reader reads it as if the focus had moved there, while the
// keyboard focus stays with the window (a focused button would take the switch's key as a click).
// False when no reader listens or `widget` is not on the screen.
bool Tell_Screen_Reader_Lit(QWidget& widget);

}  // namespace orbivar
