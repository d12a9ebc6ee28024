// SIGTERM, SIGINT, SIGHUP and the desktop's logout end the game the way a close
// does, so the settings are saved; the signal itself only wakes the event loop.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace orbivar {

class Session_End final : public QObject {
 public:
  // `close` runs in the event loop after SIGTERM, SIGINT or SIGHUP; `save` when
  // the session manager asks the application to keep its data before a logout.
  // One instance at a time: the signals have one handler each. Should the event
  // loop not come round within Exit_Deadline_Seconds (start-up busy, a stuck
  // save), the process ends there without saving rather than outlive a shutdown.
  Session_End(std::function<void()> close, std::function<void()> save);
  ~Session_End() override;
  static constexpr unsigned Exit_Deadline_Seconds = 1;
  // Whether a signal asked the game to end: the message loop must not start (again).
  bool Signalled() const { return signalled_; }
  Session_End(const Session_End&) = delete;
  Session_End& operator=(const Session_End&) = delete;

 private:
  static void on_signal(int signal_number);
  void on_readable();

  static void on_deadline(int signal_number);

  std::function<void()> close_;
  bool signalled_ = false;
  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace orbivar
