// The screensaver stays off while a game runs and comes back the moment it ends,
// pauses or the game closes, on a private bus with a fake desktop behind it.
#include "shell/Screensaver_Inhibitor.h"

#include "Cabinet_Fixture.h"
#include "Fake_Desktop_Bus.h"

namespace orbivar::testing {
namespace {

using Strings = std::vector<std::string>;

// Each test gets its own bus and fake desktop, so the request list starts empty and the cookies
// the desktop hands out start at 41 again.
class Screensaver_Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_application(); }
  // A fatal failure here keeps the test body from running, so no test waits on a bus that never
  // came up.
  void SetUp() override { ASSERT_TRUE(bus.ready()) << "no private dbus-daemon"; }
  Fake_Desktop_Bus bus;
};

TEST_F(Screensaver_Test, HeldOnlyWhileTheGameRunsAndLetGoOnClose) {
  {
    // The inner block sets the inhibitor's lifetime: leaving it stands for closing the game while
    // the screensaver is still held.
    Screensaver_Inhibitor inhibitor(bus.game_bus(), Screensaver_Inhibitor::Route::Screensaver);
    inhibitor.Set_Game_Running(true);
    inhibitor.Set_Game_Running(true);  // told again every tick: still one request
    bus.settle();
    EXPECT_EQ(bus.desktop.requests, Strings({"Inhibit Orbivar Simulator"}));
    inhibitor.Set_Game_Running(false);
    inhibitor.Set_Game_Running(true);
    bus.settle();
    // Each new hold gets a new cookie, and the release must name the one it was given: 41 belongs
    // to the first hold.
    EXPECT_EQ(bus.desktop.requests,
              Strings({"Inhibit Orbivar Simulator", "UnInhibit 41", "Inhibit Orbivar Simulator"}));
  }
  // No one called Set_Game_Running(false) for the second hold, so its release, cookie 42, comes
  // from the destructor.
  bus.settle();
  EXPECT_EQ(bus.desktop.requests.back(), "UnInhibit 42");
}

TEST_F(Screensaver_Test, AGameEndedBeforeTheDesktopAnsweredIsLetGoWhenItDoes) {
  Screensaver_Inhibitor inhibitor(bus.game_bus(), Screensaver_Inhibitor::Route::Screensaver);
  inhibitor.Set_Game_Running(true);
  // There is no settle between the two calls, so the cookie has not arrived yet. UnInhibit needs
  // it, so the release has to wait for the answer instead of being dropped, or the desktop would
  // stay inhibited after the game.
  inhibitor.Set_Game_Running(false);
  bus.settle();
  EXPECT_EQ(bus.desktop.requests, Strings({"Inhibit Orbivar Simulator", "UnInhibit 41"}));
}

TEST_F(Screensaver_Test, InsideASandboxThePortalIsAskedAndItsRequestClosed) {
  Screensaver_Inhibitor inhibitor(bus.game_bus(), Screensaver_Inhibitor::Route::Portal);
  inhibitor.Set_Game_Running(true);
  bus.settle();
  inhibitor.Set_Game_Running(false);
  bus.settle();
  // The portal answers with the path of a request object instead of a number, and the hold ends by
  // calling Close on that path.
  EXPECT_EQ(bus.desktop.requests,
            Strings({"Portal Inhibit flags 8", "Close /org/freedesktop/portal/desktop/request/1/t41"}));
}

// A desktop without the service, or no bus at all: the game plays on, silently.
TEST_F(Screensaver_Test, NoServiceAndNoBusAreQuietlyIgnored) {
  // The bus itself stays connected here; only the names that would answer are gone, so the calls
  // come back as errors.
  bus.remove_services();
  {
    Screensaver_Inhibitor without_service(bus.game_bus(), Screensaver_Inhibitor::Route::Screensaver);
    without_service.Set_Game_Running(true);
    bus.settle();
    without_service.Set_Game_Running(false);
    bus.settle();
    // An empty address yields a connection that was never made, which covers the case of no bus at
    // all.
    Screensaver_Inhibitor without_bus(QDBusConnection::connectToBus(QString(), "orbivar-no-bus"),
                                      Screensaver_Inhibitor::Route::Portal);
    without_bus.Set_Game_Running(true);
    without_bus.Set_Game_Running(false);
  }
  // Qt keeps a connection under its name for the whole process, so it is dropped by name, after
  // the block has destroyed the inhibitor that used it.
  QDBusConnection::disconnectFromBus("orbivar-no-bus");
  bus.settle();
  EXPECT_TRUE(bus.desktop.requests.empty());
}

// The cabinet tells it: a game inhibits, the pause panel and the game's end let go.
class Cabinet_Screensaver_Test : public Cabinet_Test {
 protected:
  Fake_Desktop_Bus bus;
};

TEST_F(Cabinet_Screensaver_Test, AGameInhibitsAndPauseEndAndExitLetGo) {
  ASSERT_TRUE(bus.ready());
  main->Use_Screensaver(
      std::make_unique<Screensaver_Inhibitor>(bus.game_bus(), Screensaver_Inhibitor::Route::Screensaver));
  start();
  tick(3);
  bus.settle();
  EXPECT_TRUE(bus.desktop.requests.empty()) << "the demo leaves the screensaver alone";

  main->Start_Game_BitBtnClick();
  // Starting and continuing are followed by a tick before the check, while pausing, ending and
  // destroying are not: those must let go without waiting for another tick.
  tick();
  bus.settle();
  EXPECT_EQ(bus.desktop.requests, Strings({"Inhibit Orbivar Simulator"}));

  main->Pause_Game_ButtonClick();
  bus.settle();
  EXPECT_EQ(bus.desktop.requests.back(), "UnInhibit 41");
  main->Continue_BitBtnClick();
  tick();
  bus.settle();
  EXPECT_EQ(bus.desktop.requests.back(), "Inhibit Orbivar Simulator");

  main->Demo_ButtonClick();  // the game's end
  bus.settle();
  EXPECT_EQ(bus.desktop.requests.back(), "UnInhibit 42");

  main->Start_Game_BitBtnClick();
  tick();
  bus.settle();
  main->FormDestroy();
  bus.settle();
  // The whole list is compared, so a request sent twice or a hold never released would show: three
  // holds, 41 to 43, each paired with its release.
  EXPECT_EQ(bus.desktop.requests, Strings({"Inhibit Orbivar Simulator", "UnInhibit 41", "Inhibit Orbivar Simulator",
                                           "UnInhibit 42", "Inhibit Orbivar Simulator", "UnInhibit 43"}));
}

}  // namespace
}  // namespace orbivar::testing
