// The live network game: presses and held keys become this end's input once a tick,
// the session runs the tick (or waits for the other end), and a status line says
// what the network is doing when it is anything but playing.
#include "shell/Net_Play.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "game/Tick_Input.h"
#include "net/Net_Recording.h"
#include "platform/Ini_File.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Switch_Aliases.h"
#include "settings/Settings_Table.h"
#include "shell/Cabinet_Rollback.h"
#include "shell/Input_Driver.h"
#include "shell/Net_Reasons.h"
#include "shell/Net_Start.h"
#include "shell/Orbivarp.h"

namespace orbivar {

namespace {

using Steady = std::chrono::steady_clock;

// Presses are few between two ticks; a stuck key-repeat must not grow the list.
constexpr std::size_t Max_Presses_Per_Tick = 32;
// A machine that fell this far behind (a window dragged, a stall) starts its pace afresh
// instead of racing to catch up; the time sync evens out the two ends.
constexpr int Catch_Up_Ticks = 8;
constexpr int Status_After_Leaving_Ms = 6000;

}  // namespace

Net_Play_Options Read_Net_Play_Options(const std::string& settings_path,
                                       const std::vector<std::pair<std::string, std::string>>& overrides) {
  Ini_File file(settings_path);
  const auto is_auto = [](std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "auto";
  };
  // The word in the number's place, written by hand: the delay follows the trip from none.
  if (is_auto(file.read_string(Settings_Section, "Net_Input_Delay_Ticks").value_or(""))) {
    file.write_string(Settings_Section, "Net_Input_Delay_Ticks", "0");
    file.write_string(Settings_Section, "Net_Input_Delay_Auto", "1");
  }
  // Only in memory: the player's file stays as it is.
  for (const auto& [key, value] : overrides) {
    if (key == "Net_Input_Delay_Ticks") {
      file.write_string(Settings_Section, "Net_Input_Delay_Auto", is_auto(value) ? "1" : "0");
      file.write_string(Settings_Section, key, is_auto(value) ? "0" : value);
      continue;
    }
    file.write_string(Settings_Section, key, value);
  }
  const auto value = [&file](const char* name) {
    const Setting_Row& row = *Find_Setting(name);
    return std::clamp(Setting_In_File(file, row), row.minimum, row.maximum);
  };
  return {.input_delay_ticks = value("Net_Input_Delay_Ticks"),
          .max_rollback_ticks = value("Net_Max_Rollback_Ticks"),
          .recordings_folder = {},
          .adapt_input_delay = value("Net_Input_Delay_Auto") != 0};
}

net::Session_Config Session_Config_Of(const Net_Play_Options& options, std::uint32_t tick_milliseconds) {
  return {.input_delay_ticks = options.input_delay_ticks,
          .max_rollback_ticks = options.max_rollback_ticks,
          .adapt_input_delay = options.adapt_input_delay,
          .tick_milliseconds = static_cast<int>(tick_milliseconds),
          .held_bits = Input_Held_Bits};
}

std::optional<net::Net_Match::Join_Line> Print_Join_Line(net::Net_Match& match) {
  auto told = match.take_join_line();
  if (!told) return told;
  std::printf("%s\n", told->line.c_str());
  std::fflush(stdout);
  if (!told->failure.empty()) std::fprintf(stderr, "orbivar: %s\n", told->failure.c_str());
  return told;
}

void Shape_For_Network(net::Settings_Packet& settings) {
  net::put_setting(settings, "Picture_Scaling_RadioGroup", "1");
  const std::string type = net::setting_of(settings, "Next_Game_Type_RadioGroup");
  if (type != "1" && type != "2") net::put_setting(settings, "Next_Game_Type_RadioGroup", "1");
  settings.playfield_width = Design_Client_Width;
  settings.playfield_height = Design_Client_Height;
}

QLabel* Make_Net_Status_Label(QWidget& form) {
  auto* label = new QLabel(&form);
  label->setObjectName("Net_Status_Label");
  label->setStyleSheet(
      "QLabel { background: rgba(0, 0, 0, 200); color: #ffe066; padding: 6px 12px; "
      "font-size: 15px; border: 1px solid #ffe066; }");
  label->hide();
  return label;
}

void Show_Net_Status(QLabel& label, const QWidget& form, const QString& text) {
  if (label.text() != text) {
    label.setText(text);
    label.adjustSize();
  }
  label.move(std::max(0, (form.width() - label.width()) / 2), 8);
  label.raise();
  label.show();
}

Net_Play::Net_Play(TMainForm1& main_form, const net::Settings_Packet& settings, Virtual_Clock& clock,
                   Scripted_Key_State& keys, Key_State& live_keys, net::Net_Match& match, Net_Play_Options options)
    : main_form_(main_form),
      clock_(clock),
      keys_(keys),
      live_keys_(live_keys),
      match_(match),
      options_(std::move(options)),
      status_(Make_Net_Status_Label(main_form)),
      watchers_(new QLabel(&main_form)) {
  main_form_.Random_Seed = settings.seed;
  // The host's settings are this game's, not this player's: nothing of them is saved.
  main_form_.Keep_Settings_File = true;
  main_form_.Window_Key_Handler = [this](std::int32_t code) {
    if (code > 0 && presses_.size() < Max_Presses_Per_Tick) presses_.push_back(code);
  };
  main_form_.Started = [this] { begin(); };
  watchers_->setObjectName("Net_Watchers_Label");
  watchers_->setStyleSheet(
      "QLabel { background: rgba(0, 0, 0, 160); color: #ffe066; padding: 2px 8px; font-size: 13px; }");
  watchers_->hide();
  pacer_.setTimerType(Qt::PreciseTimer);
  pacer_.setInterval(2);
  connect(&pacer_, &QTimer::timeout, this, [this] { step(); });
}

Net_Play::~Net_Play() {
  pacer_.stop();
  if (Cabinet_Settings* settings = main_form_.Settings()) settings->Hold_For_Network_Game(false);
  main_form_.Window_Key_Handler = nullptr;
  main_form_.Gate_Handler = nullptr;
  // The other end hears the goodbye at once instead of noticing the silence.
  if (match_.phase() == net::Net_Match::Phase::Playing) {
    match_.leave();
    for (int i = 0; i < 10; ++i) match_.service(5);
  }
}

void Net_Play::begin() {
  // The window shows the host's settings from here on, this end's file stays its player's.
  if (Cabinet_Settings* settings = main_form_.Settings()) settings->Hold_For_Network_Game(true);
  driver_ = std::make_unique<Input_Driver>(main_form_, clock_, keys_);
  main_form_.Window_Player = match_.local_player() + 1;
  if (!driver_->state()) {
    message_ =
        QCoreApplication::translate("Network", "The game could not start, so there is no network game").toStdString();
    show_status(message_);
    return;
  }
  // The window's gates are read with this end's keys, once a tick.
  main_form_.Gate_Handler = [this](std::int32_t code, bool open) {
    if (Is_Gate_Code(code)) gates_[static_cast<std::size_t>(code - Mouse_Gate_Code)] = open;
  };
  game_ = std::make_unique<Cabinet_Rollback>(*driver_, keys_, main_form_.Switch_Keys(), &main_form_.Cabinet_Value(),
                                             main_form_.Glide_Remote_Rocket(match_.local_player()));
  for (QWidget* button : main_form_.Pause_Buttons) button->installEventFilter(this);
  for (QWidget* button : main_form_.Confirm_Buttons) button->installEventFilter(this);
  main_form_.Start_Button_Image->installEventFilter(this);
  pacer_.start();
  step();
}

void Net_Play::step() {
  if (stepping_ || !driver_ || !game_ || main_form_.Game_Mode() == Mode_Exiting) return;
  stepping_ = true;
  if (!alone_) match_.service(0);
  show_watchers();
  switch (match_.phase()) {
    case net::Net_Match::Phase::Waiting: show_status(waiting_line()); break;
    case net::Net_Match::Phase::Ready: start_session(); break;
    case net::Net_Match::Phase::Ended:
      if (!alone_ && !left_ && message_.empty()) stop_session();
      break;
    case net::Net_Match::Phase::Playing:
      // A reconnection goes on in a new session.
      if (session_ != nullptr && session_ != match_.session()) {
        session_ = match_.session();
        status_->hide();
      }
      break;
    case net::Net_Match::Phase::Reconnecting:
      show_status(QCoreApplication::translate("Network", "Waiting for player %1 \u2014 %2 s")
                      .arg(2 - match_.local_player())
                      .arg(match_.seconds_left())
                      .toStdString());
      break;
  }
  const bool ticking = alone_ || match_.phase() == net::Net_Match::Phase::Playing;
  const auto now = Steady::now();
  if (ticking && now >= next_tick_) {
    const auto tick_length = std::chrono::milliseconds(driver_->tick_interval_ms());
    if (now - next_tick_ > Catch_Up_Ticks * tick_length) next_tick_ = now;
    next_tick_ += tick_length;
    if (alone_)
      play_alone();
    else
      tick_session();
  }
  stepping_ = false;
}

bool Net_Play::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool click =
      type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
  // The window's own filter has seen the press first (a switch's press is taken there).
  if (click && !alone_) return true;
  return QObject::eventFilter(watched, event);
}

void Net_Play::start_session() {
  session_ = &match_.begin(*game_, Session_Config_Of(options_, driver_->tick_interval_ms()));
  std::fprintf(stderr, "orbivar: the network game begins; this end is player %d\n", match_.local_player() + 1);
  status_->hide();
  presses_.clear();
  next_tick_ = Steady::now();
}

void Net_Play::tick_session() {
  if (!pending_) pending_ = local_input();
  const net::Tick_Outcome outcome = session_->tick(*pending_);
  watch_leaving();
  if (left_) return;
  if (outcome == net::Tick_Outcome::Stalled) {
    // A game that stands still says why, well before the other end counts as gone.
    const auto now = Steady::now();
    if (!stalled_since_) stalled_since_ = now;
    if (now - *stalled_since_ >= Stall_Shown_After)
      show_status(QCoreApplication::translate("Network", "Waiting for player %1...")
                      .arg(2 - match_.local_player())
                      .toStdString());
    return;
  }
  if (outcome != net::Tick_Outcome::Advanced) return;
  if (stalled_since_ && message_.empty()) status_->hide();
  stalled_since_.reset();
  pending_.reset();
  ++ticks_;
}

// Both ends' games leave together by the shared panel; the end whose player picked goes on
// with what it picked (Exit closes its window, and the goodbye goes with it), the other's
// network game is over.
void Net_Play::watch_leaving() {
  const Cabinet_Rollback::Leave& leave = game_->leave();
  if (left_ || leave.choice == Leave_Choice::None) return;
  left_ = true;
  const int here = match_.local_player() + 1;
  if (leave.player != 0 && leave.player != here) {
    end_by_other_end(
        QCoreApplication::translate("Network", "Player %1 has left the game").arg(leave.player).toStdString());
    return;
  }
  // Both answered at once: an Exit closes neither program, the window goes back to its own game.
  if (leave.player == 0 && leave.choice == Leave_Choice::Exit) {
    end_by_other_end(QCoreApplication::translate("Network", "The network game has ended").toStdString());
    return;
  }
  if (leave.choice == Leave_Choice::Exit) return;
  match_.leave();
  for (int i = 0; i < 10; ++i) match_.service(5);
  message_ = QCoreApplication::translate("Network", "You left the network game").toStdString();
  // Back in the demo, the player is back in a game of its own, with its own settings.
  if (leave.choice == Leave_Choice::Demo && Ended) {
    std::fprintf(stderr, "orbivar: %s\n", message_.c_str());
    pacer_.stop();
    Ended({});
    return;
  }
  std::fprintf(stderr, "orbivar: %s\n", message_.c_str());
  show_status(message_);
  alone_ = true;
  pending_.reset();
  QTimer::singleShot(Status_After_Leaving_Ms, status_, &QWidget::hide);
}

void Net_Play::end_by_other_end(std::string message) {
  left_ = true;
  message_ = std::move(message);
  std::fprintf(stderr, "orbivar: %s\n", message_.c_str());
  if (match_.phase() != net::Net_Match::Phase::Ended) match_.leave();
  pacer_.stop();
  show_status(message_);
  if (Ended) {
    // At once: a shared Exit is closing this window too, and the program must know before
    // its loop ends that it goes on.
    Ended(message_);
    return;
  }
  alone_ = true;
  pacer_.start();
}

// The other end is gone (or never came): this window goes on by itself.
void Net_Play::stop_session() {
  message_ = match_.message().empty() ? QCoreApplication::translate("Network", "The network game stopped").toStdString()
                                      : match_.message();
  if (Ended) {
    if (session_ && message_.find("out of step") != std::string::npos) {
      write_recordings();
    } else if (session_ && message_.find("stayed quiet") == std::string::npos) {
      // A line that stayed quiet past the wait says so, as the other end says it too.
      message_ = QCoreApplication::translate("Network", "Player %1 has left the game")
                     .arg(2 - match_.local_player())
                     .toStdString();
    }
    end_by_other_end(Net_Reason_Text(message_));
    return;
  }
  std::fprintf(stderr, "orbivar: %s\n", message_.c_str());
  show_status(Net_Reason_Text(message_));
  if (!session_) {
    // No game was shared yet: the window is a single machine again, on its own keys and timers.
    pacer_.stop();
    main_form_.Window_Key_Handler = nullptr;
    driver_->release(&live_keys_);
    return;
  }
  if (message_.find("out of step") != std::string::npos) write_recordings();
  // A deathmatch needs its opponent: it ends with its result. Co-op goes on against the saucers.
  if (main_form_.Game_Mode() == Mode_Deathmatch && main_form_.Settings())
    main_form_.Set_Game_Time_Elapsed(std::max(1, main_form_.Settings()->Game_Time_Limit()));
  alone_ = true;
  QTimer::singleShot(Status_After_Leaving_Ms, status_, &QWidget::hide);
}

void Net_Play::play_alone() {
  std::array<net::Net_Input, 2> inputs{};
  inputs[static_cast<std::size_t>(match_.local_player())] = local_input();
  game_->advance_tick(inputs, false);
  ++ticks_;
}

// This end's player plays with player 1's keys, pad and mouse switch, whichever player it is
// in the game. A key tapped between two ticks counts as held for one, so no tap is lost.
net::Net_Input Net_Play::local_input() {
  live_keys_.poll();
  // A message box takes the switch while it is up: the press that closes it plays no part.
  if (gates_[static_cast<std::size_t>(Message_Up_Code - Mouse_Gate_Code)]) {
    presses_.clear();
    return 0;
  }
  // Keys typed into another window of the game (a key-capture dialog) are that window's.
  const bool keys_elsewhere = gates_[static_cast<std::size_t>(Keys_Elsewhere_Code - Mouse_Gate_Code)];
  const auto keyboard = [](std::int32_t code) { return code > 6 && code < 256; };
  Scripted_Key_State::Held held;
  for (std::int32_t code = 1; code <= Scripted_Key_State::Highest_Code; ++code)
    if (!Is_Gate_Code(code) && !(keys_elsewhere && keyboard(code)) && live_keys_.is_down(code))
      held.set(static_cast<std::size_t>(code));
  if (keys_elsewhere) std::erase_if(presses_, keyboard);
  for (std::int32_t code : presses_)
    if (code > 0 && code <= Scripted_Key_State::Highest_Code) held.set(static_cast<std::size_t>(code));
  keys_.set_held(held);
  Switch_Aliases& switches = main_form_.Switch_Keys();
  for (std::size_t i = 0; i < gates_.size(); ++i) switches.set_gate(Mouse_Gate_Code + static_cast<int>(i), gates_[i]);
  const Tick_Input input = main_form_.Read_Tick_Input(presses_);
  presses_.clear();
  keys_.release_all();
  for (std::size_t i = 0; i < gates_.size(); ++i) switches.set_gate(Mouse_Gate_Code + static_cast<int>(i), false);
  return input.of(1);
}

std::string Net_Play::waiting_line() const {
  const std::uint32_t refused = match_.link().refused_joiners();
  return Where_To_Join(match_) +
         (refused > 0 ? QCoreApplication::translate("Network", " (%1 refused)").arg(refused).toStdString()
                      : std::string()) +
         (router_advice_.empty() ? std::string() : "\n" + router_advice_);
}

// The players know who sees their game: the host counts its watchers.
void Net_Play::show_watchers() {
  const std::size_t count = alone_ ? 0 : match_.watchers();
  if (count == watchers_shown_) return;
  watchers_shown_ = count;
  std::fprintf(stderr, "orbivar: %zu watching\n", count);
  if (count == 0) {
    watchers_->hide();
    return;
  }
  watchers_->setText(QCoreApplication::translate("Network", "%n watching", nullptr, static_cast<int>(count)));
  watchers_->adjustSize();
  watchers_->move(8, 8);
  watchers_->raise();
  watchers_->show();
}

void Net_Play::show_status(const std::string& text) {
  Show_Net_Status(*status_, main_form_, QString::fromStdString(text));
}

void Net_Play::write_recordings() {
  const std::string path = options_.recordings_folder + "/" + net::net_recording_name(match_.local_player());
  const std::string error =
      net::write_net_recording(path, match_.settings(), *session_, match_.local_player(), message_);
  std::fprintf(stderr, "orbivar: %s\n", error.empty() ? ("the recording is in " + path).c_str() : error.c_str());
}

}  // namespace orbivar
