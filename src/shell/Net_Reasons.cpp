#include "shell/Net_Reasons.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <iterator>
#include <vector>

namespace orbivar {

namespace {

// The reasons as the network layer words them, with %1, %2... where it puts what varies.
constexpr const char* Reasons[] = {
    QT_TRANSLATE_NOOP("Network", "No host answered at %1 through the relay within %2 s"),
    QT_TRANSLATE_NOOP("Network", "No host answered at %1 within %2 s"),
    QT_TRANSLATE_NOOP("Network", "The line stayed quiet for %1 s: the network game is over"),
    QT_TRANSLATE_NOOP("Network", "Player 2 has left (this game cannot be handed over)"),
    QT_TRANSLATE_NOOP("Network", "The game could not be taken over: %1"),
    QT_TRANSLATE_NOOP("Network", "The games went out of step at tick %1"),
    QT_TRANSLATE_NOOP("Network", "Player %1 has left"),
    QT_TRANSLATE_NOOP("Network", "The host closed the game"),
    QT_TRANSLATE_NOOP("Network", "You left the game"),
    QT_TRANSLATE_NOOP("Network", "The host has no room for another watcher"),
    QT_TRANSLATE_NOOP("Network", "The watched game skipped ticks %1 to %2"),
    QT_TRANSLATE_NOOP("Network",
                      "Player 2's copy speaks netplay protocol version %1, this one %2: both players need the same "
                      "version of Orbivar Simulator"),
    QT_TRANSLATE_NOOP("Network",
                      "The host's copy speaks netplay protocol version %1, this one %2: both players need the same "
                      "version of Orbivar Simulator"),
    QT_TRANSLATE_NOOP("Network", "The host's copy speaks another netplay protocol"),
    QT_TRANSLATE_NOOP("Network", "The host already has a second player"),
    QT_TRANSLATE_NOOP("Network", "The game is over on both ends"),
    QT_TRANSLATE_NOOP("Network", "The game is over"),
    QT_TRANSLATE_NOOP("Network", "The host closed the connection"),
    QT_TRANSLATE_NOOP("Network", "Player 2 left before the game began"),
    QT_TRANSLATE_NOOP("Network", "The host wants a join code: ask the host for it"),
    QT_TRANSLATE_NOOP("Network", "The host did not take the join code %1: ask the host for it again"),
    QT_TRANSLATE_NOOP("Network", "The network library could not start"),
    QT_TRANSLATE_NOOP("Network", "There is not the memory to make the join code's key"),
    QT_TRANSLATE_NOOP("Network", "The address '%1' is not known"),
    QT_TRANSLATE_NOOP("Network", "Cannot listen on port %1 (is it in use?)"),
    QT_TRANSLATE_NOOP("Network", "Cannot open a network socket"),
    QT_TRANSLATE_NOOP("Network", "Cannot start connecting to %1"),
    QT_TRANSLATE_NOOP("Network", "the port %1 is out of range (%2 to 65535)"),
    QT_TRANSLATE_NOOP("Network", "'%1' has no port number (%2 to 65535) after the last ':'"),
    QT_TRANSLATE_NOOP("Network", "'%1' needs an address before the port, as in 192.168.1.20:%2"),
    QT_TRANSLATE_NOOP("Network", "'%1' is not a join code (%2 to %3 letters or digits)"),
    QT_TRANSLATE_NOOP("Network", "'%1' is not a relay as USER@HOST:PORT"),
    QT_TRANSLATE_NOOP("Network", "the relay's port '%1' is not a port number (1 to 65535)"),
    QT_TRANSLATE_NOOP("Network", "'%1' names no relay after the '@'"),
    QT_TRANSLATE_NOOP("Network", "The system's random source is not there"),
    QT_TRANSLATE_NOOP("Network", "The relay's address '%1' is not known"),
    QT_TRANSLATE_NOOP("Network", "Cannot open a socket to %1"),
    QT_TRANSLATE_NOOP("Network", "Nothing answers at the relay %1 (is it running, and is the port right?)"),
    QT_TRANSLATE_NOOP("Network", "The relay %1 did not answer within %2 s"),
    QT_TRANSLATE_NOOP("Network", "The relay %1 gave no IPv4 address to relay through"),
    QT_TRANSLATE_NOOP("Network", "The relay %1 would not let other players reach this end"),
    QT_TRANSLATE_NOOP("Network", "Cannot open a local socket for the relay"),
    QT_TRANSLATE_NOOP("Network",
                      "The relay %1 did not take the password of its user %2 (401 Unauthorized): check the relay "
                      "password"),
};

struct Known_Reason {
  QRegularExpression pattern;
  const char* source;
};

// Each reason whole, its %N parts each matching whatever stands there.
const std::vector<Known_Reason>& Known_Reasons() {
  static const std::vector<Known_Reason> known = [] {
    std::vector<Known_Reason> made;
    made.reserve(std::size(Reasons));
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    for (const char* source : Reasons) {
      const QString text = QString::fromUtf8(source);
      QString pattern = QStringLiteral("^");
      qsizetype from = 0;
      for (auto it = place.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch at = it.next();
        pattern += QRegularExpression::escape(text.mid(from, at.capturedStart() - from)) + QStringLiteral("(.+?)");
        from = at.capturedEnd();
      }
      pattern += QRegularExpression::escape(text.mid(from)) + QStringLiteral("$");
      made.push_back({QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption), source});
    }
    return made;
  }();
  return known;
}

}  // namespace

std::string Net_Reason_Text(const std::string& english) {
  const QString text = QString::fromStdString(english);
  for (const Known_Reason& reason : Known_Reasons()) {
    const QRegularExpressionMatch found = reason.pattern.match(text);
    if (!found.hasMatch()) continue;
    const QString translated = QCoreApplication::translate("Network", reason.source);
    // All at once: a part that itself holds "%2" (a typed address) is never taken for a place.
    switch (found.lastCapturedIndex()) {
      case 0: return translated.toStdString();
      case 1: return translated.arg(found.captured(1)).toStdString();
      case 2: return translated.arg(found.captured(1), found.captured(2)).toStdString();
      default: return translated.arg(found.captured(1), found.captured(2), found.captured(3)).toStdString();
    }
  }
  return english;
}

}  // namespace orbivar
