// Hosting from inside the running program: the match is made and its joiner waited for in
// a box over the game, which goes on meanwhile, and which the player can cancel by the
// switch; only a game that is ready to play replaces the one running.
#pragma once

#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/Net_Match.h"
#include "net/Turn_Relay.h"
#include "platform/Input_Script.h"

namespace orbivar {

class Qt_Messages;

struct Net_Request {
  bool hosting = false;
  bool watching = false;  // joining to watch
  std::string address;    // "[ADDRESS:]PORT" to host on, "ADDRESS:PORT" to join
  std::string code;       // in capitals; empty: none given
};

// The relay the settings name (`Net_Relay`, the file's value with `overrides` over it), with
// its password from the secret store or the environment. Nullopt with `error` empty when no
// relay is set; nullopt with the reason when one is set and cannot be used.
struct Relay_Use {
  net::Relay_Account account;
  std::string password;
  std::string text;  // as the setting gives it, for messages (it holds no secret)
};
std::optional<Relay_Use> Relay_Of(const std::string& settings_path,
                                  const std::vector<std::pair<std::string, std::string>>& overrides,
                                  std::string& error);

// `--host ADDRESS`, `--join ADDRESS` or `--watch ADDRESS`, with `--code CODE`, as the settings window asks for them.
Net_Request Net_Request_Of(const QStringList& options);

// The host's match, its game made from `script` and the settings file with a fresh seed;
// null with the reason otherwise. Asks the router for the port unless told not to or on loopback.
std::unique_ptr<net::Net_Match> Host_Match(const Net_Request& request, Input_Script script,
                                           const std::string& settings_path, std::string& error);

// Where others join the waiting host and with which code ("Waiting for player 2 to join at
// ADDRESS, code CODE...").
std::string Where_To_Join(const net::Net_Match& match);

// What the host's box shows while it waits: where others join and with which code, the
// attempts turned away and who watches.
std::string Waiting_Text(net::Net_Match& match);

// The host waits in a box with Cancel until its joiner's game is built (true). False when it
// failed (`failure` says why) or the player cancelled (`failure` empty).
bool Wait_For_Joiner(Qt_Messages& boxes, net::Net_Match& match, std::string& failure);

}  // namespace orbivar
