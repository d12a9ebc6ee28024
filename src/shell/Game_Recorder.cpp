#include "shell/Game_Recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include "platform/Ini_File.h"
#include "platform/Messages.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Switch_Aliases.h"
#include "platform/Virtual_Clock.h"
#include "platform/Whole_File_Write.h"
#include "platform/widgets/Qt_Key_State.h"
#include "settings/Settings_Table.h"
#include "shell/Input_Driver.h"
#include "shell/Orbivarp.h"
#include "shell/State_Line.h"

namespace orbivar {

namespace {
// A crash loses at most this much of the game.
constexpr int Save_Every_Ms = 3000;

std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The folder must take a new file beside the recording. Permission bits speak
// for the owner even to the superuser, whom the kernel would let write anyway.
std::string folder_problem(const std::string& path) {
  struct stat folder {};
  if (::stat(folder_of(path).c_str(), &folder) != 0) return "its folder does not exist";
  if (!S_ISDIR(folder.st_mode)) return "its folder is not a folder";
  if ((folder.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(folder_of(path).c_str(), W_OK | X_OK) != 0)
    return "its folder is read-only";
  return "";
}

// Whether an existing regular file begins as a recording does.
std::string first_line_problem(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::string("it cannot be opened: ") + std::strerror(errno);
  char head[64] = {};
  const ssize_t got = ::read(fd, head, sizeof head);
  ::close(fd);
  if (got <= 0) return "";  // nothing there to lose
  std::string_view line(head, static_cast<std::size_t>(got));
  line = line.substr(0, line.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line != Input_Script_Header)
    return "it is not a recording (its first line is not \"" + std::string(Input_Script_Header) + "\")";
  return "";
}

}  // namespace

std::string Recording_Target_Problem(const std::string& file_name) {
  struct stat info {};
  if (::lstat(file_name.c_str(), &info) != 0) {
    if (errno != ENOENT) return std::strerror(errno);
    return folder_problem(file_name);
  }
  if (S_ISLNK(info.st_mode)) return "it is a symbolic link";
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  const std::string first_line = first_line_problem(file_name);
  return first_line.empty() ? folder_problem(file_name) : first_line;
}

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
  main_form_.Click_Handler = nullptr;
}

void Game_Recorder::begin() {
  driver_ = std::make_unique<Input_Driver>(main_form_, clock_, keys_);
  // The player plays at this window: a full screen picked is theirs, and its size goes in the file.
  main_form_.Window_Player = 0;
  main_form_.Ticks_Paced = true;
  main_form_.Gate_Handler = [this](std::int32_t code, bool open) { pending_keys_.emplace_back(code, open); };
  main_form_.Click_Handler = [this](const std::string& control) { pending_clicks_.push_back(control); };
  // The size the formation of the first demo was placed on.
  window_ = main_form_.size();
  script_.window = Window_Size{window_.width(), window_.height()};
  record_settings();
  settings_after_tick_ = settings_now();
  script_.events.reserve(64 * 1024);
  real_at_last_step_ = real_clock_.now_ms();
  pacer_.start(static_cast<int>(driver_->tick_interval_ms()));
  saver_.start();
}

// The values the settings file gave, by the file's own reading rules: loading
// them over any settings file gives the same game.
void Game_Recorder::record_settings() {
  const Ini_File file(settings_file_);
  // Text rows (the relay) are this player's own, not the game's.
  for (const Setting_Row& row : Settings_Rows())
    if (row.kind != Setting_Kind::Text)
      script_.settings.emplace_back(row.name, std::to_string(Setting_In_File(file, row)));
}

std::vector<int> Game_Recorder::settings_now() const {
  std::vector<int> values;
  const Cabinet_Settings* settings = main_form_.Settings();
  if (!settings) return values;
  values.reserve(Settings_Rows().size());
  for (const Setting_Row& row : Settings_Rows()) values.push_back(settings->Value(row.name));
  return values;
}

// What the settings window changed since the last tick; what the game's own rules
// changed during a tick (the switch's page, the panel's game types) is left to the replay's
// rules. The window's handlers ran at once, so the changes come before the tick's keys.
void Game_Recorder::record_changed_settings() {
  const std::vector<int> now = settings_now();
  for (std::size_t i = 0; i < now.size() && i < settings_after_tick_.size(); ++i)
    if (now[i] != settings_after_tick_[i])
      script_.events.push_back({driver_->tick(), Input_Kind::Setting, now[i], 0, Settings_Rows()[i].name});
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
  record_changed_settings();
  record_keys();
  // The clicks after the keys, in the order they came, as a replay brings them.
  for (std::size_t i = 0; i < pending_clicks_.size(); ++i) {  // a click's handler may not add more, but may run
    script_.events.push_back({driver_->tick(), Input_Kind::Click, 0, 0, pending_clicks_[i]});
    driver_->click(pending_clicks_[i]);
  }
  pending_clicks_.clear();
  if (main_form_.size() != window_ || main_form_.isFullScreen() != full_screen_) {
    window_ = main_form_.size();
    full_screen_ = main_form_.isFullScreen();
    script_.events.push_back({driver_->tick(), Input_Kind::Window, window_.width(), window_.height(),
                              full_screen_ ? std::string("full") : std::string()});
  }
  driver_->end_tick();
  settings_after_tick_ = settings_now();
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
  // Looked at again each time: the name may have been given to something else since.
  std::string reason = Recording_Target_Problem(file_name_);
  if (reason.empty()) reason = write_file_whole(file_name_, format_input_script(script_, last_state_)).reason;
  const bool ok = reason.empty();
  if (!ok && !failure_said_)  // said once, not every few seconds
    messages_.show(Message_Kind::Error, "The recording \"" + file_name_ + "\" could not be written (" + reason + "); " +
                                            what_is_kept() + ".");
  failure_said_ = failure_said_ || !ok;
  save_failed_ = !ok;
  written_whole_ = written_whole_ || ok;
  return ok;
}

// Until one save has gone through, whatever the name holds is not this game.
std::string Game_Recorder::what_is_kept() const {
  if (written_whole_) return "it keeps the game as it was last written whole";
  struct stat info {};
  if (::lstat(file_name_.c_str(), &info) != 0) return "no recording was kept";
  return "no recording of this game was kept, and the file is left as it was";
}

}  // namespace orbivar
