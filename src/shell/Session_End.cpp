/*
 * Turns an ending signal into an ordinary close: the handler writes a byte to a pipe, the notifier
 * wakes the event loop, and the close callback runs there before the loop is told to quit. The
 * first signal also starts an alarm, which ends the process unless the destructor cancels it. A
 * logout request from the session manager only runs the save callback.
 */
#include "shell/Session_End.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <csignal>

namespace orbivar {

namespace {

// The write end, for the handler: a signal may only do async-signal-safe work.
volatile std::sig_atomic_t signal_pipe = -1;
volatile std::sig_atomic_t first_signal = 0;

constexpr int Ending_Signals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

Session_End::Session_End(std::function<void()> close, std::function<void()> save) : close_(std::move(close)) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signal_pipe = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { on_readable(); });
  struct sigaction action {};
  action.sa_handler = &Session_End::on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : Ending_Signals) ::sigaction(number, &action, nullptr);
  action.sa_handler = &Session_End::on_deadline;
  ::sigaction(SIGALRM, &action, nullptr);
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(gui, &QGuiApplication::commitDataRequest, this, [save = std::move(save)](QSessionManager&) {
      if (save) save();
    });
}

Session_End::~Session_End() {
  if (pipe_[1] < 0) return;
  // Default handling returns before the pipe closes, so no handler can write to a closed
  // descriptor.
  for (const int number : Ending_Signals) std::signal(number, SIG_DFL);
  ::alarm(0);  // the ending came in time
  std::signal(SIGALRM, SIG_DFL);
  first_signal = 0;
  signal_pipe = -1;
  delete notifier_;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void Session_End::on_signal(int signal_number) {
  const int fd = signal_pipe;
  if (fd < 0) return;
  // Later signals do not push the deadline back.
  if (first_signal == 0) {
    first_signal = signal_number;
    ::alarm(Exit_Deadline_Seconds);
  }
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(fd, &byte, 1);
}

void Session_End::on_deadline(int) {
  // The shell's convention for death by signal: SIGTERM, 15, gives 143.
  if (first_signal != 0) ::_exit(128 + first_signal);
}

void Session_End::on_readable() {
  char bytes[64];
  // The pipe does not block, so reading stops once it is empty.
  while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  if (signalled_) return;
  signalled_ = true;
  if (close_) close_();
  QCoreApplication::exit(0);
}

}  // namespace orbivar
