// Keeps the screensaver from blanking the screen while a game runs, by asking
// the desktop over the session bus (through the portal inside a sandbox).
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>

#include <cstdint>
#include <optional>

class QDBusPendingCallWatcher;

namespace orbivar {

class Screensaver_Inhibitor : public QObject {
  Q_OBJECT
 public:
  enum class Route {
    Screensaver,  // org.freedesktop.ScreenSaver, which the desktops offer directly
    Portal,       // org.freedesktop.portal.Inhibit, the only way out of a Flatpak sandbox
  };

  // The session bus, reached only once a game first runs, by the route the
  // game's surroundings call for.
  Screensaver_Inhibitor();
  Screensaver_Inhibitor(QDBusConnection bus, Route route);
  ~Screensaver_Inhibitor() override;  // lets the screensaver go

  // Told whenever "a game runs and is not paused" may have changed; does
  // nothing when it has not. Never waits for the desktop's answer, and never
  // complains: without a bus or a screensaver service there is nothing to keep off.
  void Set_Game_Running(bool running);

  static Route Route_For_This_Process();

 private:
  QDBusConnection& bus();
  void ask();
  void let_go();
  void answered(QDBusPendingCallWatcher* call);

  std::optional<QDBusConnection> bus_;
  Route route_;
  bool wanted_ = false;
  bool asking_ = false;  // an inhibit request is on its way
  bool held_ = false;
  std::uint32_t cookie_ = 0;        // the screensaver's name for our request
  QDBusObjectPath portal_request_;  // the portal's
};

}  // namespace orbivar
