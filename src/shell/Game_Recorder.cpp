#include "shell/Game_Recorder.h"

#include <QCoreApplication>
#include <QSaveFile>

#include "platform/Ini_File.h"
#include "platform/Messages.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Switch_Aliases.h"
#include "platform/Virtual_Clock.h"
#include "platform/widgets/Qt_Key_State.h"
#include "settings/Settings_Table.h"
#include "shell/Input_Driver.h"
#include "shell/Orbivarp.h"
#include "shell/State_Line.h"

namespace orbivar {

namespace {
// A crash loses at most this much of the game.
constexpr int Save_Every_Ms = 3000;
}  // namespace

Game_Recorder::Game_Recorder(TMainForm1& main_form, std::string file_name, std::string settings_file, Clock& real_clock,
                             Virtual_Clock& clock, Scripted_Key_State& keys, Qt_Key_State& live_keys,
                             Message_Sink& messages)
    : main_form_(main_form),
      file_name_(std::move(file_name)),
      settings_file_(std::move(settings_file)),
      real_clock_(real_clock),
      clock_(clock),
      keys_(keys),
      live_keys_(live_keys),
      messages_(messages) {
  script_.seed = real_clock_.now_ms();
  main_form_.Random_Seed = script_.seed;
  // Presses reach the game from the recording, between ticks, exactly as a replay will bring them.
  main_form_.Window_Key_Handler = [](std::int32_t) {};
  live_keys_.on_change = [this](std::int32_t code, bool down) { pending_keys_.emplace_back(code, down); };
  main_form_.Started = [this] { begin(); };
  pacer_.setSingleShot(true);
  pacer_.setTimerType(Qt::PreciseTimer);
  connect(&pacer_, &QTimer::timeout, this, [this] { step(); });
  saver_.setInterval(Save_Every_Ms);
  connect(&saver_, &QTimer::timeout, this, [this] { save(); });
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { save(); });
}

Game_Recorder::~Game_Recorder() {
  live_keys_.on_change = nullptr;
  main_form_.Gate_Handler = nullptr;
}

void Game_Recorder::begin() {
  driver_ = std::make_unique<Input_Driver>(main_form_, clock_, keys_);
  main_form_.Gate_Handler = [this](std::int32_t code, bool open) { pending_keys_.emplace_back(code, open); };
  // The size the formation of the first demo was placed on.
  window_ = main_form_.size();
  script_.window = Window_Size{window_.width(), window_.height()};
  record_settings();
  script_.events.reserve(64 * 1024);
  real_at_last_step_ = real_clock_.now_ms();
  pacer_.start(static_cast<int>(driver_->tick_interval_ms()));
  saver_.start();
}

// The values the settings file gave, by the file's own reading rules: loading
// them over any settings file gives the same game.
void Game_Recorder::record_settings() {
  const Ini_File file(settings_file_);
  for (const Setting_Row& row : Settings_Rows()) {
    const bool one_button = row.check_box == &TSettings_Form::P1_One_Button_Game_CheckBox ||
                            row.check_box == &TSettings_Form::P2_One_Button_Game_CheckBox;
    const std::int32_t value = one_button ? file.read_bool(Settings_Section, row.name, true)
                                          : file.read_integer(Settings_Section, row.name, row.factory);
    script_.settings.emplace_back(row.name, std::to_string(value));
  }
}

void Game_Recorder::add(Input_Kind kind, std::int64_t value, std::int32_t height) {
  script_.events.push_back({driver_->tick(), kind, value, height});
}

void Game_Recorder::step() {
  if (!driver_ || main_form_.Game_Mode() == Mode_Exiting) return;
  const std::uint32_t real_now = real_clock_.now_ms();
  driver_->begin_tick(clock_.now_ms() + (real_now - real_at_last_step_));
  real_at_last_step_ = real_now;
  add(Input_Kind::Clock, clock_.now_ms());
  record_keys();
  if (main_form_.size() != window_) {
    window_ = main_form_.size();
    add(Input_Kind::Window, window_.width(), window_.height());
  }
  driver_->end_tick();
  last_state_ = State_Line(main_form_);
  pacer_.start(static_cast<int>(driver_->tick_interval_ms()));
}

// Presses and releases in the order they came, then whatever else the live keys
// hold differently (mouse buttons, pads, keys let go while the window was away).
void Game_Recorder::record_keys() {
  for (std::size_t i = 0; i < pending_keys_.size(); ++i) {  // a handler may add more as we go
    const auto [code, down] = pending_keys_[i];
    if (keys_.is_down(code) == down) continue;
    add(down ? Input_Kind::Down : Input_Kind::Up, code);
    driver_->key(code, down);
  }
  pending_keys_.clear();
  // The pads are read here, before the tick, as a live tick reads them before its switches.
  live_keys_.poll();
  for (std::int32_t code = 1; code <= Scripted_Key_State::Highest_Code; ++code) {
    if (Is_Gate_Code(code)) continue;  // no device holds a gate: it comes only as a change
    const bool down = live_keys_.is_down(code);
    if (down == keys_.is_down(code)) continue;
    add(down ? Input_Kind::Down : Input_Kind::Up, code);
    driver_->key(code, down);
  }
}

bool Game_Recorder::save() {
  if (!driver_) return true;
  QSaveFile file(QString::fromStdString(file_name_));
  const std::string text = format_input_script(script_, last_state_);
  const bool ok = file.open(QIODevice::WriteOnly) &&
                  file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
                  file.commit();
  if (!ok && !save_failed_)  // said once, not every few seconds
    messages_.show(Message_Kind::Error,
                   "The recording \"" + file_name_ + "\" could not be written: " + file.errorString().toStdString());
  save_failed_ = !ok;
  return ok;
}

}  // namespace orbivar
