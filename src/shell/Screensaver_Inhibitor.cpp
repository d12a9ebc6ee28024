// Keeps the screensaver from blanking the screen while a game runs, by asking
// the desktop over the session bus (through the portal inside a sandbox).
#include "shell/Screensaver_Inhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QVariantMap>

namespace orbivar {

namespace {

const QString Screensaver_Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Screensaver_Path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString Portal_Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Portal_Path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Reason = QStringLiteral("A game is running");
constexpr std::uint32_t Portal_Inhibit_Idle = 8;

}  // namespace

Screensaver_Inhibitor::Screensaver_Inhibitor() : route_(Route_For_This_Process()) {}

Screensaver_Inhibitor::Screensaver_Inhibitor(QDBusConnection bus, Route route) : bus_(std::move(bus)), route_(route) {}

Screensaver_Inhibitor::~Screensaver_Inhibitor() {
  if (held_) let_go();
}

// Flatpak places this file at the root of each sandbox, so its presence tells that the portal is
// needed.
Screensaver_Inhibitor::Route Screensaver_Inhibitor::Route_For_This_Process() {
  return QFileInfo::exists(QStringLiteral("/.flatpak-info")) ? Route::Portal : Route::Screensaver;
}

// Connects at the first call and keeps the connection; one handed to the constructor is used as it
// is.
QDBusConnection& Screensaver_Inhibitor::bus() {
  if (!bus_) bus_ = QDBusConnection::sessionBus();
  return *bus_;
}

// wanted_ is what the game asks for, held_ what the desktop has granted, and asking_ bridges the
// two. If the game pauses while a request is on its way, only wanted_ changes here, and answered()
// then gives the grant straight back. If it resumes before the answer, no second request goes out.
void Screensaver_Inhibitor::Set_Game_Running(bool running) {
  if (running == wanted_) return;
  wanted_ = running;
  // A request still on its way is settled when its answer comes.
  if (asking_) return;
  if (running && !held_) ask();
  if (!running && held_) let_go();
}

void Screensaver_Inhibitor::ask() {
  // With no bus nothing is marked as asked or held, so the next attempt comes when a game starts
  // or continues again.
  if (!bus().isConnected()) return;
  QDBusMessage call;
  if (route_ == Route::Portal) {
    call = QDBusMessage::createMethodCall(Portal_Service, Portal_Path, QStringLiteral("org.freedesktop.portal.Inhibit"),
                                          QStringLiteral("Inhibit"));
    call << QString() << Portal_Inhibit_Idle << QVariantMap{{QStringLiteral("reason"), Reason}};
  } else {
    call = QDBusMessage::createMethodCall(Screensaver_Service, Screensaver_Path, Screensaver_Service,
                                          QStringLiteral("Inhibit"));
    call << QStringLiteral("Orbivar Simulator") << Reason;
  }
  asking_ = true;
  // The watcher is a child of this object, so destroying the inhibitor also drops the callback and
  // answered() cannot run on a dead object.
  auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, &Screensaver_Inhibitor::answered);
}

void Screensaver_Inhibitor::answered(QDBusPendingCallWatcher* call) {
  call->deleteLater();
  asking_ = false;
  if (call->isError()) return;  // no screensaver service: nothing to hold
  // The two routes answer with different types: the portal with the path of a request object, the
  // screensaver with a number. let_go() needs the matching one to end the inhibition.
  if (route_ == Route::Portal) {
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    portal_request_ = reply.value();
  } else {
    const QDBusPendingReply<std::uint32_t> reply = *call;
    cookie_ = reply.value();
  }
  held_ = true;
  if (!wanted_) let_go();
}

// Sent without waiting for an answer: the game may be closing.
void Screensaver_Inhibitor::let_go() {
  // Cleared before the bus is checked, so a lost connection does not leave a stale hold that would
  // keep the next game from asking.
  held_ = false;
  if (!bus().isConnected()) return;
  if (route_ == Route::Portal) {
    // The portal has no counterpart to UnInhibit: closing the request object ends the inhibition.
    bus().send(QDBusMessage::createMethodCall(Portal_Service, portal_request_.path(),
                                              QStringLiteral("org.freedesktop.portal.Request"),
                                              QStringLiteral("Close")));
  } else {
    QDBusMessage call = QDBusMessage::createMethodCall(Screensaver_Service, Screensaver_Path, Screensaver_Service,
                                                       QStringLiteral("UnInhibit"));
    call << cookie_;
    bus().send(call);
  }
}

}  // namespace orbivar
