// The watcher runs the confirmed ticks as they come: a few behind the players, as far as
// the line and their agreeing take; further behind, two a tick until it has caught up.
#include "shell/Net_Watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

#include "platform/Gamepad_Codes.h"
#include "platform/Key_State.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Switch_Aliases.h"
#include "shell/Cabinet_Rollback.h"
#include "shell/Input_Driver.h"
#include "shell/Net_Play.h"
#include "shell/Net_Reasons.h"
#include "shell/Orbivarp.h"

namespace orbivar {

namespace {

using Steady = std::chrono::steady_clock;

constexpr int Catch_Up_Ticks = 8;
constexpr int Status_Shown_Ms = 6000;

}  // namespace

Net_Watch::Net_Watch(TMainForm1& main_form, const net::Settings_Packet& settings, Virtual_Clock& clock,
                     Scripted_Key_State& keys, Key_State& live_keys, net::Net_Match& match)
    : main_form_(main_form),
      clock_(clock),
      keys_(keys),
      live_keys_(live_keys),
      match_(match),
      status_(Make_Net_Status_Label(main_form)) {
  main_form_.Random_Seed = settings.seed;
  // The host's settings are this game's, not this viewer's: nothing of them is saved.
  main_form_.Keep_Settings_File = true;
  // Nobody here picks anything on the panel, not even the window's own full screen.
  main_form_.Window_Player = -1;
  main_form_.Window_Key_Handler = [this](std::int32_t code) {
    if (code > 0) switch_pressed();
  };
  main_form_.Started = [this] { begin(); };
  status_hider_.setSingleShot(true);
  connect(&status_hider_, &QTimer::timeout, status_, &QWidget::hide);
  pacer_.setTimerType(Qt::PreciseTimer);
  pacer_.setInterval(2);
  connect(&pacer_, &QTimer::timeout, this, [this] { step(); });
}

Net_Watch::~Net_Watch() {
  pacer_.stop();
  if (Cabinet_Settings* settings = main_form_.Settings()) settings->Hold_For_Network_Game(false);
  main_form_.Window_Key_Handler = nullptr;
  main_form_.Gate_Handler = nullptr;
  if (!ended_ && match_.phase() == net::Net_Match::Phase::Playing) {
    match_.leave();
    for (int i = 0; i < 5; ++i) match_.service(5);
  }
}

void Net_Watch::begin() {
  if (Cabinet_Settings* settings = main_form_.Settings()) settings->Hold_For_Network_Game(true);
  driver_ = std::make_unique<Input_Driver>(main_form_, clock_, keys_);
  if (!driver_->state()) {
    end(QCoreApplication::translate("Network", "The game could not start, so there is no network game").toStdString());
    return;
  }
  // The mouse switch opens its gate here; this end's keys never reach the game.
  main_form_.Gate_Handler = [this](std::int32_t code, bool open) {
    if (code == Mouse_Gate_Code && open) switch_pressed();
  };
  game_ = std::make_unique<Cabinet_Rollback>(*driver_, keys_, main_form_.Switch_Keys(), &main_form_.Cabinet_Value());
  if (!match_.begin_watching(*game_)) {
    end(match_.message().empty()
            ? QCoreApplication::translate("Network", "The game could not be handed over").toStdString()
            : Net_Reason_Text(match_.message()));
    return;
  }
  tick_ = match_.watched_tick();
  std::fprintf(stderr, "orbivar: watching the network game from tick %u (%zu bytes handed over)\n", tick_,
               match_.handed_state_bytes());
  for (QWidget* button : main_form_.Pause_Buttons) button->installEventFilter(this);
  for (QWidget* button : main_form_.Confirm_Buttons) button->installEventFilter(this);
  main_form_.Start_Button_Image->installEventFilter(this);
  show_status(QCoreApplication::translate("Network", "Watching the network game: press the switch twice to stop"));
  status_hider_.start(Status_Shown_Ms);
  next_tick_ = Steady::now();
  pacer_.start();
}

Watched_Ticks Run_Watched_Ticks(net::Net_Match& match, net::Rollback_Game& game, std::uint32_t& tick,
                                std::uint32_t limit) {
  Watched_Ticks ran;
  const int runs = match.watched_waiting() > 2 * Watch_Behind_Ticks ? 2 : 1;
  while (ran.run < runs && tick < limit) {
    const auto inputs = match.next_watched();
    if (!inputs) break;
    game.advance_tick(*inputs, false);
    ++tick;
    ++ran.run;
    const auto players = match.watched_hash(tick);
    if (players && *players != game.state_hash()) {
      ran.parted_at = tick;
      break;
    }
    if (players) ++ran.agreed;
  }
  return ran;
}

void Net_Watch::step() {
  if (stepping_ || ended_ || !game_ || main_form_.Game_Mode() == Mode_Exiting) return;
  // A step inside a step (a box's loop) would run ticks out of order.
  stepping_ = true;
  const struct Stepped {
    bool& flag;
    ~Stepped() { flag = false; }
  } stepped{stepping_};
  match_.service(0);
  if (match_.phase() == net::Net_Match::Phase::Ended && match_.watched_waiting() == 0) {
    std::fprintf(stderr, "orbivar: watched %u ticks to tick %u, the players' game checked alike %u times\n", ticks_run_,
                 tick_, hashes_agreed_);
    end(QCoreApplication::translate("Network", "The watched game has ended (%1)")
            .arg(QString::fromStdString(Net_Reason_Text(match_.message())))
            .toStdString());
    return;
  }
  const auto now = Steady::now();
  if (now < next_tick_) return;
  const auto tick_length = std::chrono::milliseconds(driver_->tick_interval_ms());
  if (now - next_tick_ > Catch_Up_Ticks * tick_length) next_tick_ = now;
  next_tick_ += tick_length;
  // A gamepad's A is the viewer's switch too, polled once a tick as the players' pads are.
  live_keys_.poll();
  const bool pad_down =
      live_keys_.is_down(Gamepad_Key_Code(1, Pad_A)) || live_keys_.is_down(Gamepad_Key_Code(2, Pad_A));
  if (pad_down && !pad_down_) switch_pressed();
  pad_down_ = pad_down;
  if (ended_) return;
  const Watched_Ticks ran = Run_Watched_Ticks(match_, *game_, tick_);
  ticks_run_ += static_cast<std::uint32_t>(ran.run);
  hashes_agreed_ += ran.agreed;
  if (ran.parted_at)
    end(QCoreApplication::translate("Network", "The watched game went out of step at tick %1")
            .arg(*ran.parted_at)
            .toStdString());
}

void Net_Watch::switch_pressed() {
  if (ended_) return;
  const auto now = Steady::now();
  if (first_press_ && now - *first_press_ <= Second_Press_Within) {
    std::fprintf(stderr, "orbivar: stopped watching at tick %u\n", tick_);
    end({});
    return;
  }
  first_press_ = now;
  show_status(QCoreApplication::translate("Network", "Press the switch again to stop watching"));
  status_hider_.start(static_cast<int>(Second_Press_Within.count()));
}

bool Net_Watch::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)
    return true;
  return QObject::eventFilter(watched, event);
}

void Net_Watch::end(std::string message) {
  if (ended_) return;
  ended_ = true;
  pacer_.stop();
  if (match_.phase() != net::Net_Match::Phase::Ended) {
    match_.leave();
    for (int i = 0; i < 5; ++i) match_.service(5);
  }
  if (!message.empty()) {
    std::fprintf(stderr, "orbivar: %s\n", message.c_str());
    show_status(QString::fromStdString(message));
  }
  if (Ended) Ended(message);
}

void Net_Watch::show_status(const QString& text) { Show_Net_Status(*status_, main_form_, text); }

}  // namespace orbivar
