// A session bus of the test's own (a private dbus-daemon) with a fake desktop on
// it that answers as the screensaver service and the sandbox portal do, and
// notes every request it gets.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>
#include <string>
#include <vector>

namespace orbivar::testing {

class Fake_Desktop : public QDBusVirtualObject {
 public:
  std::vector<std::string> requests;

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    const QString member = message.interface() + "." + message.member();
    const QList<QVariant> args = message.arguments();
    QList<QVariant> answer;
    if (member == "org.freedesktop.ScreenSaver.Inhibit") {
      requests.push_back("Inhibit " + args.value(0).toString().toStdString());
      answer << QVariant::fromValue(++last_cookie);
    } else if (member == "org.freedesktop.ScreenSaver.UnInhibit") {
      requests.push_back("UnInhibit " + std::to_string(args.value(0).toUInt()));
    } else if (member == "org.freedesktop.portal.Inhibit.Inhibit") {
      requests.push_back("Portal Inhibit flags " + std::to_string(args.value(1).toUInt()));
      answer << QVariant::fromValue(
          QDBusObjectPath(QString("/org/freedesktop/portal/desktop/request/1/t%1").arg(++last_cookie)));
    } else if (member == "org.freedesktop.portal.Request.Close") {
      requests.push_back("Close " + message.path().toStdString());
    } else if (member != "org.orbivar.Test.Ping") {
      return false;
    }
    connection.send(message.createReply(answer));
    return true;
  }

 private:
  std::uint32_t last_cookie = 40;
};

class Fake_Desktop_Bus {
 public:
  Fake_Desktop_Bus() {
    // No service folders: nothing on the machine is started in the fake's place.
    QFile config(folder_.filePath("bus.conf"));
    if (!config.open(QIODevice::WriteOnly)) return;
    config.write(
        "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
        "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
        "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    config.close();
    daemon_.start("dbus-daemon", {"--config-file=" + config.fileName(), "--nofork", "--print-address"});
    if (!daemon_.waitForStarted(5000) || !daemon_.waitForReadyRead(5000)) return;
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    desktop_bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, "orbivar-fake-desktop"));
    desktop_bus_->registerVirtualObject("/", &desktop, QDBusConnection::SubPath);
    desktop_bus_->registerService("org.freedesktop.ScreenSaver");
    desktop_bus_->registerService("org.freedesktop.portal.Desktop");
  }
  ~Fake_Desktop_Bus() {
    if (desktop_bus_) desktop_bus_->unregisterObject("/", QDBusConnection::UnregisterTree);
    desktop_bus_.reset();
    QDBusConnection::disconnectFromBus("orbivar-fake-desktop");
    QDBusConnection::disconnectFromBus("orbivar-game");
    daemon_.kill();
    daemon_.waitForFinished(5000);
  }

  // A desktop that offers neither service.
  void remove_services() {
    desktop_bus_->unregisterService("org.freedesktop.ScreenSaver");
    desktop_bus_->unregisterService("org.freedesktop.portal.Desktop");
  }

  bool ready() const { return desktop_bus_ && desktop_bus_->isConnected(); }

  // The game's own connection to this bus.
  QDBusConnection game_bus() const { return QDBusConnection::connectToBus(address_, "orbivar-game"); }

  // Lets every request the game has sent reach the fake, and every answer come
  // back to the game (which may send more), by round trips the bus keeps in order.
  void settle() {
    for (int round = 0; round < 3; ++round) {
      QDBusMessage ping =
          QDBusMessage::createMethodCall(desktop_bus_->baseService(), "/ping", "org.orbivar.Test", "Ping");
      game_bus().call(ping, QDBus::BlockWithGui, 5000);
      QCoreApplication::processEvents();
    }
  }

  Fake_Desktop desktop;

 private:
  QTemporaryDir folder_;
  QProcess daemon_;
  QString address_;
  std::unique_ptr<QDBusConnection> desktop_bus_;
};

}  // namespace orbivar::testing
