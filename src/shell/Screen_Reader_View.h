// The cabinet as a screen reader finds it: its pictures named, the scores and the clock
// drawn into the playfield told in words, the controls kept only for the layout left out.
#pragma once

namespace orbivar {

class TMainForm1;

// Once, while the window is made.
void Name_Cabinet_For_Screen_Readers(TMainForm1& main_form);
// After each tick shown: the words follow what the last frame drew.
void Describe_Cabinet_For_Screen_Readers(TMainForm1& main_form);

}  // namespace orbivar
