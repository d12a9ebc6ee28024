// The scripted run that plays the cabinet as a rollback game against the other end
// at the tick pace, and the host's settings that both ends play under.
#include "shell/Net_Timed_Demo.h"

#include <QCoreApplication>
#include <QLabel>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "game/Game_Tick.h"
#include "net/Net_Recording.h"
#include "platform/Gamepad_Codes.h"
#include "platform/Ini_File.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Switch_Aliases.h"
#include "platform/Virtual_Clock.h"
#include "settings/Settings_Table.h"
#include "shell/Cabinet_Rollback.h"
#include "shell/Input_Driver.h"
#include "shell/Net_Play.h"
#include "shell/Net_Watch.h"
#include "shell/Orbivarp.h"
#include "shell/State_Line.h"
#include "shell/Timed_Demo.h"

namespace orbivar {

net::Settings_Packet Host_Game_Settings(const Input_Script& script, const std::string& settings_path) {
  net::Settings_Packet packet;
  packet.seed = script.seed.value_or(1);
  packet.playfield_width = static_cast<std::uint16_t>(script.window ? script.window->width : Design_Client_Width);
  packet.playfield_height = static_cast<std::uint16_t>(script.window ? script.window->height : Design_Client_Height);
  const Ini_File file(settings_path);
  // Every row as the host's start-up reads it (a missing key is its factory value), so a
  // joiner's own file can change nothing. The relay is each end's own, and its user name
  // the host's business alone.
  for (const Setting_Row& row : Settings_Rows())
    if (row.kind != Setting_Kind::Text) net::put_setting(packet, row.name, std::to_string(Setting_In_File(file, row)));
  for (const auto& [key, value] : script.settings) {
    const Setting_Row* row = Find_Setting(key);
    if (row == nullptr || row->kind != Setting_Kind::Text)
      net::put_setting(packet, key, value.substr(0, net::Max_Setting_Value_Bytes));
  }
  return packet;
}

std::string Read_Relay_Setting(const std::string& settings_path,
                               const std::vector<std::pair<std::string, std::string>>& overrides) {
  std::string relay = Ini_File(settings_path).read_string(Settings_Section, Net_Relay_Key).value_or("");
  for (const auto& [key, value] : overrides)
    if (QString::fromStdString(key).compare(QLatin1String(Net_Relay_Key), Qt::CaseInsensitive) == 0) relay = value;
  return QString::fromStdString(relay).trimmed().toStdString();
}

void Take_Host_Settings(Input_Script& script, const net::Settings_Packet& settings) {
  script.seed = settings.seed;
  script.window = Window_Size{settings.playfield_width, settings.playfield_height};
  script.settings = settings.entries;
}

std::string Netplay_Line(const net::Session_Stats& stats, std::uint32_t round_trip_ms, std::uint32_t reconnections,
                         std::uint32_t watchers) {
  const std::uint32_t mean = stats.round_trip_samples == 0
                                 ? round_trip_ms
                                 : (stats.round_trip_sum + stats.round_trip_samples / 2) / stats.round_trip_samples;
  char line[260];
  std::snprintf(line, sizeof line,
                "netplay: ticks %u, rollbacks %u, longest rollback %u, stalls %u, waits %u, input delay %u-%u, "
                "rtt-ms %u (mean %u), mismatches %u, reconnections %u, watchers %u",
                stats.ticks, stats.rollbacks, stats.longest_rollback, stats.stalls, stats.sync_waits,
                stats.least_input_delay, stats.most_input_delay, round_trip_ms, mean, stats.mismatches, reconnections,
                watchers);
  return line;
}

Net_Timed_Demo::Net_Timed_Demo(TMainForm1& main_form, Input_Script script, int ticks, Virtual_Clock& clock,
                               Scripted_Key_State& keys, net::Net_Match& match, Net_Play_Options options,
                               std::string settings_folder)
    : main_form_(main_form),
      script_(std::move(script)),
      ticks_wanted_(ticks),
      clock_(clock),
      keys_(keys),
      match_(match),
      options_(std::move(options)),
      settings_folder_(std::move(settings_folder)),
      local_keys_(std::make_unique<Scripted_Key_State>()) {
  Drive_From_File(main_form_, script_, this, clock_, keys_, driver_, [this] { run(); });
}

Net_Timed_Demo::~Net_Timed_Demo() = default;

// This end's player plays with player 1's keys, whichever player it is in the game.
net::Net_Input Net_Timed_Demo::local_input(std::uint32_t tick) {
  std::vector<std::int32_t> presses;
  for (; next_event_ < script_.events.size() && script_.events[next_event_].tick <= tick; ++next_event_) {
    const Input_Event& e = script_.events[next_event_];
    if (e.kind != Input_Kind::Down && e.kind != Input_Kind::Up) continue;
    const auto code = static_cast<std::int32_t>(e.value);
    local_keys_->set(code, e.kind == Input_Kind::Down);
    if (code == Mouse_Gate_Code) gate_ = e.kind == Input_Kind::Down;
    int pad = 0, button = 0;
    if (e.kind == Input_Kind::Down && code > 6 && code < 256 && !Gamepad_Of_Code(code, pad, button))
      presses.push_back(code);
  }
  keys_.set_held(local_keys_->held());
  main_form_.Switch_Keys().set_mouse_gate(gate_);
  const Tick_Input input = main_form_.Read_Tick_Input(presses);
  keys_.release_all();
  main_form_.Switch_Keys().set_mouse_gate(false);
  return input.of(1);
}

void Net_Timed_Demo::run() {
  using Clock = std::chrono::steady_clock;
  if (!driver_->state()) {
    std::fprintf(stderr, "orbivar: the game could not start, so no netplay\n");
    main_form_.close();
    return;
  }
  // The host waits here for its joiner's game to be running; the joiner is ready at once.
  // A signal closes the window meanwhile: the host stops waiting, and its router mapping goes.
  while (match_.phase() == net::Net_Match::Phase::Waiting && main_form_.Game_Mode() != Mode_Exiting) {
    Print_Join_Line(match_);
    match_.service(20);
    QCoreApplication::processEvents();
  }
  if (match_.phase() != net::Net_Match::Phase::Ready) {
    report_stop();
    return;
  }
  game_ = std::make_unique<Cabinet_Rollback>(*driver_, keys_, main_form_.Switch_Keys(), nullptr,
                                             main_form_.Glide_Remote_Rocket(match_.local_player()));
  if (match_.watching()) {
    watch();
    return;
  }
  net::Session_Config config = Session_Config_Of(options_, driver_->tick_interval_ms());
  config.tick_limit = static_cast<std::uint32_t>(std::max(ticks_wanted_, 1));
  match_.begin(*game_, config);
  std::fprintf(stderr, "orbivar: the network game begins; this end is player %d\n", match_.local_player() + 1);
  if (match_.reconnections() > 0) {
    // Started again into a game under way: the file's lines before its tick are past.
    skip_to(match_.session()->current_tick());
    std::fprintf(stderr, "orbivar: given the game at tick %u (%zu bytes)\n", match_.session()->current_tick(),
                 match_.handed_state_bytes());
  }
  const auto tick_length = std::chrono::milliseconds(driver_->tick_interval_ms());
  auto next_tick = Clock::now();
  std::optional<net::Net_Input> pending;
  std::uint32_t reconnections = match_.reconnections();
  while (main_form_.Game_Mode() != Mode_Exiting) {
    const auto now = Clock::now();
    const auto wait =
        next_tick > now ? std::chrono::duration_cast<std::chrono::milliseconds>(next_tick - now).count() : 0;
    match_.service(static_cast<std::uint32_t>(std::min<long long>(wait, 5)));
    net::Rollback_Session& session = *match_.session();
    if (match_.phase() == net::Net_Match::Phase::Reconnecting) {
      show_waiting(match_.waiting_text());
      // The game stands; the tick pace starts again from the moment it goes on.
      next_tick = Clock::now();
      pending.reset();
      continue;
    }
    if (match_.reconnections() != reconnections) {
      reconnections = match_.reconnections();
      show_waiting({});
      std::fprintf(stderr, "orbivar: the game goes on from tick %u (%zu bytes handed over)\n", session.current_tick(),
                   match_.handed_state_bytes());
    }
    // Finished may come with a packet as well as with a tick; either way the other end hears it.
    if (session.finished()) match_.say_finished();
    if (match_.phase() == net::Net_Match::Phase::Ended || (session.finished() && match_.peer_finished())) break;
    if (Clock::now() < next_tick) continue;
    next_tick += tick_length;
    if (!pending) pending = local_input(session.current_tick() + 1);
    if (session.tick(*pending) == net::Tick_Outcome::Advanced) pending.reset();
    QCoreApplication::processEvents();
  }
  net::Rollback_Session& session = *match_.session();
  if (!session.finished()) {
    report_stop();
    return;
  }
  // Measured while the link stands: it is gone once both ends have said goodbye.
  const std::uint32_t round_trip = match_.round_trip_milliseconds();
  // Our last word and acknowledgements go out before the window closes, and the watchers
  // have every tick.
  match_.disconnect();
  for (int i = 0; i < 20; ++i) match_.service(10);
  finish(Netplay_Line(session.stats(), round_trip, match_.reconnections(), match_.watchers_seen()));
}

void Net_Timed_Demo::finish(const std::string& netplay_line) {
  // The digits are the picture's, and the last ticks may have been run again unseen after
  // it was drawn: drawn again from the game as both ends agree on it, they say the same.
  if (main_form_.The_Animation) main_form_.The_Animation->Compose_Frame(main_form_.Cabinet_Value().seconds_elapsed);
  std::printf("%s\n", State_Line(main_form_).c_str());
  std::printf("%s\n", Hash_Line(driver_->state()->hash()).c_str());
  std::printf("%s\n", netplay_line.c_str());
  std::fflush(stdout);
  exit_code_ = 0;
  main_form_.close();
}

// The watcher runs the confirmed ticks as they come at the tick pace: a few behind the
// players, as far as the line and their agreeing take; further behind, it catches up.
void Net_Timed_Demo::watch() {
  using Clock = std::chrono::steady_clock;
  if (!match_.begin_watching(*game_)) {
    report_stop();
    return;
  }
  std::uint32_t tick = match_.watched_tick();
  const std::uint32_t limit = static_cast<std::uint32_t>(std::max(ticks_wanted_, 1));
  std::fprintf(stderr, "orbivar: watching the network game from tick %u (%zu bytes handed over)\n", tick,
               match_.handed_state_bytes());
  const auto tick_length = std::chrono::milliseconds(driver_->tick_interval_ms());
  auto next_tick = Clock::now();
  std::optional<std::uint32_t> parted_at;  // the players' hash said otherwise there
  while (main_form_.Game_Mode() != Mode_Exiting && tick < limit) {
    const auto now = Clock::now();
    const auto wait =
        next_tick > now ? std::chrono::duration_cast<std::chrono::milliseconds>(next_tick - now).count() : 0;
    match_.service(static_cast<std::uint32_t>(std::min<long long>(wait, 5)));
    const bool over = match_.phase() == net::Net_Match::Phase::Ended;
    if (over && match_.watched_waiting() == 0) break;
    if (Clock::now() < next_tick) continue;
    next_tick += tick_length;
    parted_at = Run_Watched_Ticks(match_, *game_, tick, limit).parted_at;
    if (parted_at) break;
    QCoreApplication::processEvents();
  }
  net::Session_Stats stats;
  stats.ticks = tick;
  if (tick < limit || parted_at) {
    const std::string why = parted_at ? "The watched game went out of step at tick " + std::to_string(*parted_at)
                            : match_.message().empty() ? std::string("the game stopped")
                                                       : match_.message();
    std::fprintf(stderr, "orbivar: %s\n", why.c_str());
    std::printf("%s\n", Netplay_Line(stats, match_.round_trip_milliseconds(), 0, 0).c_str());
    std::fflush(stdout);
    main_form_.close();
    return;
  }
  const std::uint32_t round_trip = match_.round_trip_milliseconds();
  match_.disconnect();
  for (int i = 0; i < 5; ++i) match_.service(10);
  finish(Netplay_Line(stats, round_trip, 0, 0));
}

void Net_Timed_Demo::skip_to(std::uint32_t tick) {
  for (; next_event_ < script_.events.size() && script_.events[next_event_].tick <= tick; ++next_event_) {
    const Input_Event& e = script_.events[next_event_];
    if (e.kind != Input_Kind::Down && e.kind != Input_Kind::Up) continue;
    const auto code = static_cast<std::int32_t>(e.value);
    local_keys_->set(code, e.kind == Input_Kind::Down);
    if (code == Mouse_Gate_Code) gate_ = e.kind == Input_Kind::Down;
  }
}

// On the cabinet while the game waits for the other end, and once on stderr for a script.
void Net_Timed_Demo::show_waiting(const std::string& text) {
  if (text.empty()) {
    if (waiting_) waiting_->hide();
    shown_waiting_.clear();
    return;
  }
  if (text == shown_waiting_) return;
  if (shown_waiting_.empty()) std::fprintf(stderr, "orbivar: %s\n", text.c_str());
  shown_waiting_ = text;
  if (!waiting_) {
    waiting_ = new QLabel(&main_form_);
    waiting_->setStyleSheet(
        "QLabel { background: rgba(0, 0, 0, 190); color: #ffe066; padding: 8px; font-size: 15px; "
        "border: 1px solid #ffe066; }");
  }
  waiting_->setText(QString::fromStdString(text));
  waiting_->adjustSize();
  waiting_->move((main_form_.width() - waiting_->width()) / 2, (main_form_.height() - waiting_->height()) / 2);
  waiting_->show();
  waiting_->raise();
  QCoreApplication::processEvents();
}

void Net_Timed_Demo::report_stop() {
  std::fprintf(stderr, "orbivar: %s\n", match_.message().empty() ? "the game stopped" : match_.message().c_str());
  if (net::Rollback_Session* session = match_.session()) {
    if (session->stats().mismatches > 0 || match_.message().find("out of step") != std::string::npos) {
      const std::string path = settings_folder_ + "/" + net::net_recording_name(match_.local_player());
      const std::string error =
          write_net_recording(path, match_.settings(), *session, match_.local_player(), match_.message());
      std::fprintf(stderr, "orbivar: %s\n", error.empty() ? ("the recording is in " + path).c_str() : error.c_str());
    }
    std::printf("%s\n",
                Netplay_Line(session->stats(), match_.round_trip_milliseconds(), match_.reconnections(), 0).c_str());
    std::fflush(stdout);
  }
  exit_code_ = 1;
  main_form_.close();
}

}  // namespace orbivar
