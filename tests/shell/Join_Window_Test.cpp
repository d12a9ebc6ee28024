// Joining and hosting inside the running game, over 127.0.0.1: the join window names why a
// join failed (no answer in its real wait, the wrong code, a full game, a bad address), the
// switch cancels a try and a host's wait, and the host joined is kept among the last five.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "net/Udp_Relay.h"
#include "platform/widgets/Qt_Messages.h"
#include "shell/Join_Window.h"
#include "shell/Net_Play.h"
#include "shell/Net_Start.h"
#include "shell/Net_Timed_Demo.h"
#include "support/Recording_Messages.h"
#include "support/Run_Until.h"
#include "support/Test_Application.h"
#include "support/Test_Output.h"

namespace orbivar {
namespace {

using testing::run_until;

// A host waiting on 127.0.0.1 for a joiner with its code, serviced while the test's loop runs.
struct Waiting_Host {
  Waiting_Host() {
    testing::ensure_application();
    net::Settings_Packet game = Host_Game_Settings(Input_Script{}, folder.filePath("host.INI").toStdString());
    Shape_For_Network(game);
    std::string error;
    match = net::Net_Match::host({"127.0.0.1", 0}, game, {}, error, "ORBIT7");
    EXPECT_TRUE(match) << error;
    QObject::connect(&servicing, &QTimer::timeout, [this] { match->service(0); });
    servicing.start(5);
  }
  std::string address() const { return "127.0.0.1:" + std::to_string(match->link().port()); }
  QTemporaryDir folder;
  std::unique_ptr<net::Net_Match> match;
  QTimer servicing;
};

// The application comes before any window.
struct With_Application {
  With_Application() { testing::ensure_application(); }
};

struct Join_Fixture : With_Application {
  Join_Fixture() {
    window.Joined = [this](std::unique_ptr<net::Net_Match> match, const std::string& address) {
      joined = std::move(match);
      joined_at = address;
    };
  }
  std::vector<std::string> told() const {
    std::vector<std::string> texts;
    for (const auto& entry : messages.entries) texts.push_back(entry.text);
    return texts;
  }
  Recording_Messages messages;
  Join_Window window{nullptr, messages};
  std::unique_ptr<net::Net_Match> joined;
  std::string joined_at;
};

TEST(Join_Window, a_failed_join_names_its_cause_and_the_window_goes) {
  Waiting_Host host;
  // A seated player makes the game full for anyone after.
  Waiting_Host full;
  std::string error;
  auto seated = net::Net_Match::join({"127.0.0.1", full.match->link().port()}, error, net::Protocol_Version,
                                     net::Join_Wait_Milliseconds, "ORBIT7");
  ASSERT_TRUE(seated) << error;
  ASSERT_TRUE(run_until([&] { return seated->service(0) == net::Net_Match::Phase::Ready; }));
  net::test::Udp_Relay silent(9, net::test::Relay_Model{.loss = 1.0}, 1);
  const std::string nobody = "127.0.0.1:" + std::to_string(silent.port());
  const struct {
    const char* what;
    std::string address, code;
    std::string says;
  } cases[] = {
      {"no answer", nobody, "ORBIT7", "Joining failed: No host answered at " + nobody + " within 2 s."},
      {"wrong code", host.address(), "orbit8",
       "Joining failed: The host did not take the join code ORBIT8: ask the host for it again."},
      {"no code", host.address(), "", "Joining failed: The host wants a join code: ask the host for it."},
      {"game full", full.address(), "ORBIT7", "Joining failed: The host already has a second player."},
      {"no port", "127.0.0.1", "ORBIT7",
       "Joining needs ADDRESS:PORT: '127.0.0.1' has no port number (1 to 65535) after the last ':'."},
      {"bad code", host.address(), "or-bit",
       "Joining needs the host's code: 'or-bit' is not a join code (4 to 32 letters or digits)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Join_Fixture f;
    f.window.Wait_Milliseconds = 1500;
    f.window.Open(c.address, c.code, {});
    f.window.Join();
    if (f.window.Trying()) {
      // While it tries it says where and how long it waits, and Cancel is all the switch can pick.
      EXPECT_EQ(f.window.Progress_Label->text().toStdString(), "Joining " + c.address + "... 2 s left");
      EXPECT_EQ(f.window.Light.buttons(), std::vector<QAbstractButton*>{f.window.Cancel_Button});
    }
    ASSERT_TRUE(run_until([&] { return !f.messages.entries.empty(); }, 8000));
    EXPECT_EQ(f.told(), std::vector<std::string>{c.says});
    EXPECT_FALSE(f.window.Trying());
    EXPECT_FALSE(f.joined);
  }
  EXPECT_EQ(host.match->phase(), net::Net_Match::Phase::Waiting) << "the host goes on waiting";
}

// The hosts joined last are picked by the switch; the window joins the one picked, and the
// game ready to play is handed on with the address for the list.
TEST(Join_Window, the_switch_picks_a_host_joined_before_and_joins_it) {
  Waiting_Host host;
  Join_Fixture f;
  f.window.Open("", "ORBIT7", {"192.0.2.1:47600", host.address()});
  ASSERT_EQ(f.window.Light.buttons().size(), 5u) << "two hosts, Join, Watch and Cancel";
  EXPECT_TRUE(f.window.Recent_Buttons[2]->isHidden());
  f.window.Light.restart(0);
  f.window.Light.move(1, 0);
  f.window.Light.press(0);
  EXPECT_EQ(f.window.Address_Edit->text().toStdString(), host.address());
  f.window.Light.move(1, 0);
  ASSERT_EQ(f.window.Light.lit_button(), f.window.Join_Button);
  f.window.Light.press(0);
  ASSERT_TRUE(run_until([&] { return f.joined != nullptr; }));
  EXPECT_EQ(f.joined->phase(), net::Net_Match::Phase::Ready);
  EXPECT_EQ(f.joined_at, host.address());
  EXPECT_TRUE(f.window.isHidden());
  EXPECT_TRUE(f.messages.entries.empty());
}

TEST(Join_Window, the_switch_cancels_a_join_that_is_trying) {
  net::test::Udp_Relay silent(9, net::test::Relay_Model{.loss = 1.0}, 1);
  Join_Fixture f;
  f.window.Open("127.0.0.1:" + std::to_string(silent.port()), "", {});
  f.window.Join();
  ASSERT_TRUE(f.window.Trying());
  f.window.Light.restart(0);
  f.window.Light.press(0);
  EXPECT_FALSE(f.window.Trying());
  EXPECT_TRUE(f.window.isHidden());
  run_until([] { return false; }, 300);
  EXPECT_TRUE(f.messages.entries.empty()) << "a cancel is no failure";
  EXPECT_FALSE(f.joined);
}

TEST(Join_Window, the_hosts_joined_last_are_five_newest_first_each_once) {
  const struct {
    std::string kept, joined, now;
  } cases[] = {
      {"", "10.0.0.1:5", "10.0.0.1:5"},
      {"10.0.0.1:5,10.0.0.2:5", "10.0.0.2:5", "10.0.0.2:5,10.0.0.1:5"},
      {"a:1,b:2,c:3,d:4,e:5", "f:6", "f:6,a:1,b:2,c:3,d:4"},
      // Whatever in the file is no address, or comes again, is left out.
      {"a:1,,nonsense,a:1,b:99999,c:3", "d:4", "d:4,a:1,c:3"},
  };
  for (const auto& c : cases) EXPECT_EQ(Recent_Hosts_With(Recent_Hosts_Of(c.kept), c.joined), c.now) << c.kept;
}

// The host's waiting box says where to join and with which code; the switch's press is its
// Cancel, and the host stops listening.
TEST(Join_Window, the_switch_cancels_a_hosts_wait) {
  Waiting_Host host;
  host.servicing.stop();  // the box services the match itself
  Qt_Messages boxes;
  int looks = 0;
  std::string shown;
  boxes.switch_down = [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && shown.empty()) {
      shown = box->text().toStdString();
      box->grab().save(QString::fromStdString(testing::output_path("host-waiting-box.png")));
    }
    return ++looks > 10;
  };
  std::string failure = "unset";
  EXPECT_FALSE(Wait_For_Joiner(boxes, *host.match, failure));
  EXPECT_EQ(failure, "");
  EXPECT_EQ(shown, "Waiting for player 2 to join at " + host.address() + ", code ORBIT7...");
  EXPECT_EQ(host.match->phase(), net::Net_Match::Phase::Ended);
}

}  // namespace
}  // namespace orbivar
