// Records a game as it is played: seed, settings in force, window size, every
// change of a polled key and the clock at every tick, saved every few seconds and
// at exit, ending with the state line the recording reached.
#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Input_Script.h"

namespace orbivar {

class Input_Driver;
class Message_Sink;
class Qt_Key_State;
class Scripted_Key_State;
class TMainForm1;
class Virtual_Clock;

// Why FILE may not take a recording (empty when it may): it must be a regular
// file that already holds a recording, or a new name in a folder the game can
// write. Never a link, a device, a FIFO, the settings file or the program.
std::string Recording_Target_Problem(const std::string& file_name);

class Game_Recorder final : public QObject {
 public:
  // `real_clock` paces the recording (the steady clock in the game); `clock` is the game's.
  Game_Recorder(TMainForm1& main_form, std::string file_name, std::string settings_file, Clock& real_clock,
                Virtual_Clock& clock, Scripted_Key_State& keys, Qt_Key_State& live_keys, Message_Sink& messages);
  ~Game_Recorder() override;

  // Writes the file now; false (after a message naming the file, once a run) when
  // it could not be written whole: the last whole recording is then left as it was,
  // and the message says whether there is one.
  bool save();
  // Whether the last save failed, so the recording on disk lacks the game's end.
  bool Failed() const { return save_failed_; }
  const Input_Script& script() const { return script_; }
  // One tick of the recorded game; its own timer calls it at the tick interval.
  void step();

 private:
  void begin();
  void record_keys();
  void record_settings();
  std::vector<int> settings_now() const;
  void record_changed_settings();
  void add(Input_Kind kind, std::int64_t value, std::int32_t height = 0);
  std::string what_is_kept() const;

  TMainForm1& main_form_;
  std::string file_name_, settings_file_;
  Clock& real_clock_;
  Virtual_Clock& clock_;
  Scripted_Key_State& keys_;
  Qt_Key_State& live_keys_;
  Message_Sink& messages_;
  std::unique_ptr<Input_Driver> driver_;
  Input_Script script_;
  std::vector<std::pair<std::int32_t, bool>> pending_keys_;
  std::vector<std::string> pending_clicks_;
  std::vector<int> settings_after_tick_;  // each row's value as the last tick left it
  std::uint32_t real_at_last_step_ = 0;
  QSize window_;
  bool full_screen_ = false;
  std::string last_state_;
  QTimer pacer_, saver_;
  bool save_failed_ = false, failure_said_ = false, written_whole_ = false;
};

}  // namespace orbivar
