// SIGTERM, SIGINT and the desktop's logout end the game the way a close does, so
// the settings are saved; the signal itself only wakes the event loop.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace orbivar {

class Session_End final : public QObject {
 public:
  // `close` runs in the event loop after SIGTERM or SIGINT; `save` when the
  // session manager asks the application to keep its data before a logout.
  // One instance at a time: the signals have one handler each.
  Session_End(std::function<void()> close, std::function<void()> save);
  ~Session_End() override;
  Session_End(const Session_End&) = delete;
  Session_End& operator=(const Session_End&) = delete;

 private:
  static void on_signal(int signal_number);
  void on_readable();

  std::function<void()> close_;
  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace orbivar
