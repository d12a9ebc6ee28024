// Shows a recorded game in the window at its recorded pace; only Esc or Pause
// (to pause the showing) and closing the window reach it; then the demo resumes.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "platform/Input_Script.h"

namespace orbivar {

class Input_Driver;
class Key_State;
class Scripted_Key_State;
class TMainForm1;
class Virtual_Clock;

class Game_Playback final : public QObject {
 public:
  Game_Playback(TMainForm1& main_form, Input_Script script, Virtual_Clock& clock, Scripted_Key_State& keys,
                Key_State& live_keys);
  ~Game_Playback() override;

  bool finished() const { return finished_; }
  std::uint32_t ticks_shown() const;
  // One tick of the recording; its own timer calls it at the recorded pace.
  void step();

 private:
  void begin();
  void viewer_key(std::int32_t code);
  void arm_next_step();
  void finish();

  TMainForm1& main_form_;
  Input_Script script_;
  Virtual_Clock& clock_;
  Scripted_Key_State& keys_;
  Key_State& live_keys_;
  std::unique_ptr<Input_Driver> driver_;
  QTimer pacer_;
  std::size_t next_ = 0;
  bool viewer_paused_ = false;
  std::uint16_t mode_at_viewer_pause_ = 0;
  bool finished_ = false;
};

}  // namespace orbivar
