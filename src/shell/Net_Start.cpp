#include "shell/Net_Start.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

#include "net/Join_Code.h"
#include "net/Relay_Match.h"
#include "platform/Secret_Store.h"
#include "platform/widgets/Qt_Messages.h"
#include "settings/Settings_Table.h"
#include "shell/Net_Play.h"
#include "shell/Net_Timed_Demo.h"

namespace orbivar {

Net_Request Net_Request_Of(const QStringList& options) {
  Net_Request request;
  for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
    const std::string value = options[i + 1].toStdString();
    if (options[i] == "--host" || options[i] == "--join" || options[i] == "--watch") {
      request.hosting = options[i] == "--host";
      request.watching = options[i] == "--watch";
      request.address = value;
    } else if (options[i] == "--code") {
      request.code = value;
    }
  }
  return request;
}

std::optional<Relay_Use> Relay_Of(const std::string& settings_path,
                                  const std::vector<std::pair<std::string, std::string>>& overrides,
                                  std::string& error) {
  error.clear();
  const std::string text = Read_Relay_Setting(settings_path, overrides);
  if (text.empty()) return std::nullopt;
  auto account = net::parse_relay_account(text, error);
  if (!account) {
    error = QCoreApplication::translate("Network", "The setting %1: %2")
                .arg(QString::fromLatin1(Net_Relay_Key), QString::fromStdString(error))
                .toStdString();
    return std::nullopt;
  }
  auto password = Relay_Password(text, error);
  if (!password) return std::nullopt;
  return Relay_Use{std::move(*account), std::move(*password), text};
}

std::unique_ptr<net::Net_Match> Host_Match(const Net_Request& request, Input_Script script,
                                           const std::string& settings_path, std::string& error) {
  const auto address = net::parse_net_address(request.address, false, error);
  if (!address) return nullptr;
  script.seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  net::Settings_Packet game = Host_Game_Settings(script, settings_path);
  Shape_For_Network(game);
  if (!net::read_packet(net::write_packet(game)).packet) {
    error = QCoreApplication::translate("Network",
                                        "a setting cannot be sent over the network (keys and values in plain ASCII)")
                .toStdString();
    return nullptr;
  }
  std::string code = request.code;
  if (code.empty() && net::setting_of(game, "Net_Require_Code") != "0") code = net::make_join_code();
  const std::optional<Relay_Use> relay = Relay_Of(settings_path, script.settings, error);
  if (!relay && !error.empty()) return nullptr;
  if (relay) {
    auto match = net::host_through_relay(relay->account, relay->password, std::move(game), {}, error, code);
    if (match) std::fprintf(stderr, "orbivar: waiting for a player through the relay %s\n", relay->text.c_str());
    return match;
  }
  auto match = net::Net_Match::host(*address, std::move(game), {}, error, code);
  if (!match) return nullptr;
  std::fprintf(stderr, "orbivar: waiting for a player on port %u\n", unsigned{match->link().port()});
  // A host on the loopback address plays this machine alone: there is no router to ask.
  if (net::setting_of(match->settings(), "Net_Open_Port") != "0" && !address->host.starts_with("127."))
    match->open_port();
  return match;
}

std::string Where_To_Join(const net::Net_Match& match) {
  const std::string& code = match.join_code();
  const QString address = QString::fromStdString(match.address_to_give());
  return (code.empty()
              ? QCoreApplication::translate("Network", "Waiting for player 2 to join at %1 (no code needed)...")
                    .arg(address)
              : QCoreApplication::translate("Network", "Waiting for player 2 to join at %1, code %2...")
                    .arg(address, QString::fromStdString(code)))
      .toStdString();
}

std::string Waiting_Text(net::Net_Match& match) {
  const std::uint32_t refused = match.link().refused_joiners();
  const QString waiting = QString::fromStdString(Where_To_Join(match));
  const int watching = static_cast<int>(match.watchers());
  return (waiting +
          (refused > 0 ? "\n" + QCoreApplication::translate("Network", "%1 attempts refused").arg(refused)
                       : QString()) +
          (watching > 0 ? "\n" + QCoreApplication::translate("Network", "%n watching", nullptr, watching) : QString()))
      .toStdString();
}

bool Wait_For_Joiner(Qt_Messages& boxes, net::Net_Match& match, std::string& failure) {
  std::string advice;
  const bool ended = boxes.wait(Waiting_Text(match), [&](std::string& text) {
    const net::Net_Match::Phase phase = match.service(0);
    if (const auto told = Print_Join_Line(match); told && !told->failure.empty()) advice = told->failure;
    text = Waiting_Text(match) + (advice.empty() ? std::string() : "\n" + advice);
    return phase == net::Net_Match::Phase::Waiting;
  });
  if (ended && match.phase() == net::Net_Match::Phase::Ready) return true;
  failure = ended ? match.message() : std::string();
  if (!ended) {
    std::fprintf(stderr, "orbivar: the network game was cancelled\n");
    match.leave();
    for (int i = 0; i < 10; ++i) match.service(5);
  }
  return false;
}

}  // namespace orbivar
