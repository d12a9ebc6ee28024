// Joining a network game from inside the game: a window of its own over the cabinet with
// the host's address (or one of the hosts joined last), the join code, Join, Watch and Cancel.
// While it tries it says so and how long it waits; a failure is told in a box, and the
// game that was running goes on.
#pragma once

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Enet_Link.h"
#include "net/Net_Match.h"
#include "platform/widgets/Scanning_Light.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orbivar {

class Message_Sink;

inline constexpr std::size_t Recent_Hosts_Kept = 5;
inline constexpr const char* Recent_Hosts_Key = "Net_Recent_Hosts";

// The hosts joined last, newest first, as the settings file keeps them ("A,B,C"), and the
// list with one more joined: at the front, once, at most Recent_Hosts_Kept.
std::vector<std::string> Recent_Hosts_Of(const std::string& kept);
std::string Recent_Hosts_With(const std::vector<std::string>& recent, const std::string& joined);

class Join_Window final : public QWidget {
 public:
  Join_Window(QWidget* parent, Message_Sink& messages);
  ~Join_Window() override;

  // Shows the window with these in its fields; `recent` newest first.
  void Open(const std::string& address, const std::string& code, const std::vector<std::string>& recent);
  // Joins at what the fields say (the Join button's click).
  void Join();
  // Joins as a watcher of the game hosted there (the Watch button's click): the match told
  // by Joined is then a watcher's.
  void Watch();
  // Stops trying, if it was, and closes (the Cancel button's click).
  void Cancel();
  bool Trying() const { return match_ != nullptr; }

  // Told with the match once the host's game is here, ready to build and play, and the
  // address it was joined at.
  std::function<void(std::unique_ptr<net::Net_Match> match, const std::string& address)> Joined;
  // Where the settings stand now: a relay set there is the way to the host.
  std::function<std::string()> Settings_Path;
  // How long a try waits for the host (tests wait less).
  std::uint32_t Wait_Milliseconds = net::Join_Wait_Milliseconds;

  QLineEdit* Address_Edit = nullptr;
  QLineEdit* Code_Edit = nullptr;
  std::vector<QPushButton*> Recent_Buttons;  // one a host, as many as there are
  QPushButton* Join_Button = nullptr;
  QPushButton* Watch_Button = nullptr;
  QPushButton* Cancel_Button = nullptr;
  QLabel* Progress_Label = nullptr;
  // Over the hosts joined last, Join and Cancel; the cabinet's switch steps and presses it.
  Scanning_Light Light;

 private:
  void try_to_join(bool watching);
  void look();
  void fail(std::string why);
  void light_what_can_be_picked();

  Message_Sink& messages_;
  std::unique_ptr<net::Net_Match> match_;
  std::string joining_;
  bool watching_ = false;
  std::chrono::steady_clock::time_point began_{};
  QTimer looker_;
};

}  // namespace orbivar
