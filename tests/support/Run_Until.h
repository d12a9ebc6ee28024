// Runs the event loop (windows' timers, the network) until `done` holds, bounded in time.
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>

namespace orbivar::testing {

inline bool run_until(const std::function<bool()>& done, int limit_ms = 20000) {
  if (done()) return true;
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(limit_ms, &loop, &QEventLoop::quit);
  check.start(5);
  loop.exec();
  return done();
}

}  // namespace orbivar::testing
