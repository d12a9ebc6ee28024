// A real TURN relay for a test: Debian's coturn on a free loopback port, with one user under
// the long-term credential and loopback peers allowed, its files in a folder of its own;
// stopped (and killed if it must be) when the test is done.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <string>

#include "net/Stun_Message.h"

namespace orbivar::net::test {

class Coturn {
 public:
  // `lifetime_seconds`: the most an allocation is given, so a short game outlives it and
  // shows that it was refreshed; `nonce_seconds`: how soon a nonce goes stale (0: never).
  Coturn(const std::string& user, const std::string& password, int lifetime_seconds = 600, int nonce_seconds = 0) {
    const QString program = QStandardPaths::findExecutable("turnserver");
    if (program.isEmpty()) {
      why_not_ = "turnserver is not installed (Debian's coturn)";
      return;
    }
    port_ = free_udp_port();
    const QString config = folder_.filePath("turnserver.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
      why_not_ = "cannot write the relay's configuration";
      return;
    }
    const std::string text = "listening-ip=127.0.0.1\nrelay-ip=127.0.0.1\nlistening-port=" + std::to_string(port_) +
                             "\nlt-cred-mech\nrealm=orbivar.test\nuser=" + user + ":" + password +
                             "\nallow-loopback-peers\nno-tls\nno-dtls\nno-tcp\nno-tcp-relay\nno-cli\n"
                             "relay-threads=1\nverbose\nmax-allocate-lifetime=" +
                             std::to_string(lifetime_seconds) +
                             (nonce_seconds > 0 ? "\nstale-nonce=" + std::to_string(nonce_seconds) : std::string()) +
                             "\nuserdb=" + folder_.filePath("turndb").toStdString() +
                             "\npidfile=" + folder_.filePath("turn.pid").toStdString() + "\nlog-file=stdout\n";
    file.write(text.c_str());
    file.close();
    // A file, not a pipe: the verbose log must never fill a pipe nobody reads while games run.
    process_.setStandardOutputFile(folder_.filePath("turn.log"));
    process_.setStandardErrorFile(folder_.filePath("turn.log"), QIODevice::Append);
    process_.start(program, {"-c", config});
    if (!process_.waitForStarted(5000)) {
      why_not_ = "turnserver did not start";
      return;
    }
    if (!answers_within(std::chrono::seconds(10))) why_not_ = "turnserver did not answer on its port: " + log();
  }
  ~Coturn() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
      process_.kill();
      process_.waitForFinished(2000);
    }
  }
  Coturn(const Coturn&) = delete;
  Coturn& operator=(const Coturn&) = delete;

  // Empty when the relay runs; otherwise why it does not.
  const std::string& why_not() const { return why_not_; }
  std::uint16_t port() const { return port_; }
  std::string log() const {
    QFile file(folder_.filePath("turn.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }

 private:
  static std::uint16_t free_udp_port() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
  }
  // A STUN Binding request answered: the relay is listening.
  bool answers_within(std::chrono::seconds wait) const {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port_);
    const Stun_Writer ask(Stun_Method::Binding, Stun_Class::Request, Transaction_Id{7});
    const auto give_up = std::chrono::steady_clock::now() + wait;
    bool answered = false;
    while (!answered && std::chrono::steady_clock::now() < give_up) {
      ::sendto(fd, ask.bytes().data(), ask.bytes().size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
      pollfd watch{fd, POLLIN, 0};
      if (::poll(&watch, 1, 100) <= 0) continue;
      std::uint8_t reply[512];
      const auto got = ::recv(fd, reply, sizeof reply, 0);
      const auto message = got > 0 ? read_stun({reply, static_cast<std::size_t>(got)}) : std::nullopt;
      answered = message && message->kind == Stun_Class::Success;
    }
    ::close(fd);
    return answered;
  }

  QTemporaryDir folder_;
  QProcess process_;
  std::uint16_t port_ = 0;
  std::string why_not_;
};

}  // namespace orbivar::net::test
