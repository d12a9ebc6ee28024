#include "shell/Join_Window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "net/Join_Code.h"
#include "net/Relay_Match.h"
#include "platform/Messages.h"
#include "shell/Net_Reasons.h"
#include "shell/Net_Start.h"

namespace orbivar {

std::vector<std::string> Recent_Hosts_Of(const std::string& kept) {
  std::vector<std::string> hosts;
  std::size_t from = 0;
  while (from <= kept.size() && hosts.size() < Recent_Hosts_Kept) {
    const std::size_t comma = std::min(kept.find(',', from), kept.size());
    std::string host = kept.substr(from, comma - from);
    std::string error;
    // The file is the player's to edit: what is no address is left out.
    if (!host.empty() && net::parse_net_address(host, true, error) &&
        std::find(hosts.begin(), hosts.end(), host) == hosts.end())
      hosts.push_back(std::move(host));
    from = comma + 1;
  }
  return hosts;
}

std::string Recent_Hosts_With(const std::vector<std::string>& recent, const std::string& joined) {
  std::string kept = joined;
  std::size_t count = 1;
  for (const std::string& host : recent) {
    if (host == joined || count == Recent_Hosts_Kept) continue;
    kept += "," + host;
    ++count;
  }
  return kept;
}

Join_Window::Join_Window(QWidget* parent, Message_Sink& messages) : QWidget(parent, Qt::Window), messages_(messages) {
  setObjectName("Join_Window");
  setWindowTitle(QCoreApplication::translate("Network", "Orbivar Simulator - Join a Network Game"));
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QGridLayout;
  auto* address_caption = new QLabel(QCoreApplication::translate("Network", "Host's address (ADDRESS:PORT) :"), this);
  Address_Edit = new QLineEdit(this);
  Address_Edit->setObjectName("Join_Address_Edit");
  Address_Edit->setMaxLength(255);
  Address_Edit->setToolTip(QCoreApplication::translate("Network", "The address and port the host's waiting box shows"));
  address_caption->setBuddy(Address_Edit);
  auto* code_caption = new QLabel(QCoreApplication::translate("Network", "Join code :"), this);
  Code_Edit = new QLineEdit(this);
  Code_Edit->setObjectName("Join_Code_Edit");
  Code_Edit->setMaxLength(static_cast<int>(net::Max_Join_Code_Length));
  Code_Edit->setToolTip(QCoreApplication::translate(
      "Network", "The code the host's waiting box shows; empty for a host that needs none"));
  code_caption->setBuddy(Code_Edit);
  fields->addWidget(address_caption, 0, 0);
  fields->addWidget(Address_Edit, 0, 1);
  fields->addWidget(code_caption, 1, 0);
  fields->addWidget(Code_Edit, 1, 1);
  layout->addLayout(fields);
  auto* recent_caption =
      new QLabel(QCoreApplication::translate("Network", "Hosts joined last (a pick puts it in the address) :"), this);
  recent_caption->setObjectName("Join_Recent_Caption");
  layout->addWidget(recent_caption);
  for (std::size_t i = 0; i < Recent_Hosts_Kept; ++i) {
    QPushButton* button = Scanning_Light::Make_Button({}, QString("Join_Recent_Button_%1").arg(i + 1), this);
    connect(button, &QPushButton::clicked, this, [this, button] { Address_Edit->setText(button->text()); });
    layout->addWidget(button);
    Recent_Buttons.push_back(button);
  }
  Progress_Label = new QLabel(this);
  Progress_Label->setObjectName("Join_Progress_Label");
  layout->addWidget(Progress_Label);
  auto* row = new QHBoxLayout;
  const auto add = [&](const char* name, const char* caption) {
    QPushButton* button = Scanning_Light::Make_Button(QCoreApplication::translate("Network", caption), name, this);
    button->setMinimumSize(120, 40);
    row->addWidget(button);
    return button;
  };
  Join_Button = add("Join_Join_Button", QT_TRANSLATE_NOOP("Network", "Join"));
  Watch_Button = add("Join_Watch_Button", QT_TRANSLATE_NOOP("Network", "Watch"));
  Watch_Button->setToolTip(
      QCoreApplication::translate("Network", "See the game the host plays, without playing in it"));
  Cancel_Button = add("Join_Cancel_Button", QT_TRANSLATE_NOOP("Network", "Cancel"));
  row->addStretch(1);
  layout->addLayout(row);
  connect(Join_Button, &QPushButton::clicked, this, [this] { Join(); });
  connect(Watch_Button, &QPushButton::clicked, this, [this] { Watch(); });
  connect(Cancel_Button, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(Address_Edit, &QLineEdit::returnPressed, this, [this] { Join(); });
  looker_.setInterval(20);
  connect(&looker_, &QTimer::timeout, this, [this] { look(); });
}

Join_Window::~Join_Window() {
  looker_.stop();
  if (match_) match_->leave();
}

void Join_Window::Open(const std::string& address, const std::string& code, const std::vector<std::string>& recent) {
  Address_Edit->setText(QString::fromStdString(address));
  Code_Edit->setText(QString::fromStdString(code));
  for (std::size_t i = 0; i < Recent_Buttons.size(); ++i) {
    Recent_Buttons[i]->setVisible(i < recent.size());
    if (i < recent.size()) Recent_Buttons[i]->setText(QString::fromStdString(recent[i]));
  }
  Progress_Label->clear();
  light_what_can_be_picked();
  show();
  raise();
  activateWindow();
}

// While it tries, Cancel is all there is to pick.
void Join_Window::light_what_can_be_picked() {
  std::vector<QAbstractButton*> buttons;
  if (!Trying())
    for (QPushButton* button : Recent_Buttons)
      if (!button->isHidden()) buttons.push_back(button);
  if (!Trying()) {
    buttons.push_back(Join_Button);
    buttons.push_back(Watch_Button);
  }
  buttons.push_back(Cancel_Button);
  Join_Button->setEnabled(!Trying());
  Watch_Button->setEnabled(!Trying());
  Address_Edit->setEnabled(!Trying());
  Code_Edit->setEnabled(!Trying());
  Light.set_buttons(std::move(buttons));
}

void Join_Window::Join() { try_to_join(false); }

void Join_Window::Watch() { try_to_join(true); }

void Join_Window::try_to_join(bool watching) {
  if (Trying()) return;
  watching_ = watching;
  std::string error;
  const std::string address = Address_Edit->text().trimmed().toStdString();
  const auto parsed = net::parse_net_address(address, true, error);
  if (!parsed) {
    messages_.show(Message_Kind::Warning, QCoreApplication::translate("Network", "Joining needs ADDRESS:PORT: %1.")
                                              .arg(QString::fromStdString(Net_Reason_Text(error)))
                                              .toStdString());
    return;
  }
  std::string code;
  if (const QString typed = Code_Edit->text().trimmed(); !typed.isEmpty()) {
    const auto checked = net::parse_join_code(typed.toStdString(), error);
    if (!checked) {
      messages_.show(Message_Kind::Warning, QCoreApplication::translate("Network", "Joining needs the host's code: %1.")
                                                .arg(QString::fromStdString(Net_Reason_Text(error)))
                                                .toStdString());
      return;
    }
    code = *checked;
  }
  // Through the relay when the settings name one (its allocation is asked for first, for
  // at most a few seconds); a relay that cannot be used is a failure like any other. A
  // watcher goes to the host directly.
  const std::optional<Relay_Use> relay =
      Settings_Path && !watching ? Relay_Of(Settings_Path(), {}, error) : std::nullopt;
  if (!relay && !error.empty()) {
    fail(error);
    return;
  }
  match_ = watching ? net::Net_Match::watch(*parsed, error, Wait_Milliseconds, code)
           : relay  ? net::join_through_relay(relay->account, relay->password, *parsed, error, code, Wait_Milliseconds)
                    : net::Net_Match::join(*parsed, error, net::Protocol_Version, Wait_Milliseconds, code);
  if (!match_) {
    fail(error);
    return;
  }
  joining_ = address;
  began_ = std::chrono::steady_clock::now();
  std::fprintf(stderr, "orbivar: %s %s\n", watching ? "joining to watch" : "joining", address.c_str());
  light_what_can_be_picked();
  look();
  looker_.start();
}

void Join_Window::Cancel() {
  looker_.stop();
  if (match_) {
    std::fprintf(stderr, "orbivar: joining %s was cancelled\n", joining_.c_str());
    match_->leave();
    for (int i = 0; i < 10; ++i) match_->service(5);
    match_.reset();
  }
  light_what_can_be_picked();
  hide();
}

void Join_Window::look() {
  if (!match_) return;
  const net::Net_Match::Phase phase = match_->service(0);
  if (phase == net::Net_Match::Phase::Ready) {
    looker_.stop();
    std::unique_ptr<net::Net_Match> ready = std::move(match_);
    light_what_can_be_picked();
    hide();
    if (Joined) Joined(std::move(ready), joining_);
    return;
  }
  if (phase == net::Net_Match::Phase::Ended) {
    fail(match_->message());
    return;
  }
  const auto gone =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began_).count();
  const auto left = std::max<long long>(0, (static_cast<long long>(Wait_Milliseconds) - gone + 999) / 1000);
  Progress_Label->setText((watching_ ? QCoreApplication::translate("Network", "Joining %1 to watch... %2 s left")
                                     : QCoreApplication::translate("Network", "Joining %1... %2 s left"))
                              .arg(QString::fromStdString(joining_), QString::number(left)));
}

// The window goes, the box says why, and the game behind it has gone on all the while.
void Join_Window::fail(std::string why) {
  looker_.stop();
  match_.reset();
  light_what_can_be_picked();
  hide();
  Progress_Label->clear();
  messages_.show(Message_Kind::Warning, (watching_ ? QCoreApplication::translate("Network", "Watching failed: %1.")
                                                   : QCoreApplication::translate("Network", "Joining failed: %1."))
                                            .arg(QString::fromStdString(why))
                                            .toStdString());
}

}  // namespace orbivar
