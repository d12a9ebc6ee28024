// The players' keys as the game polls them: held from press to release, blind
// to auto-repeat (marked, or as X11's release/press pairs), and all let go when
// the application loses the focus.
#include <QKeyEvent>
#include <QWidget>

#include "Cabinet_Fixture.h"
#include "platform/widgets/Qt_Key_State.h"
#include "platform/widgets/Virtual_Keys.h"

namespace orbivar::testing {
namespace {

class Key_State_Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_application(); }

  void send(QEvent::Type type, int key, bool auto_repeat = false, std::uint64_t timestamp = 0) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), auto_repeat);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(&target, &event);
  }

  QWidget target;
  Qt_Key_State keys{Virtual_Key_Code};
};

TEST_F(Key_State_Test, AKeyIsHeldFromPressToRelease) {
  EXPECT_FALSE(keys.is_down(VK_Space));
  send(QEvent::KeyPress, Qt::Key_Space);
  EXPECT_TRUE(keys.is_down(VK_Space));
  EXPECT_FALSE(keys.is_down('A'));
  send(QEvent::KeyRelease, Qt::Key_Space);
  keys.settle_releases();
  EXPECT_FALSE(keys.is_down(VK_Space));
}

// A held key under X11 may come as release/press pairs with no auto-repeat mark:
// a press of the same key within 50 ms of its release joins them. The changes a
// recording sees are the joined ones.
TEST_F(Key_State_Test, AReleaseAndAPressOfTheSameKeyWithinFiftyMillisecondsAreOneHold) {
  std::vector<std::pair<std::int32_t, bool>> changes;
  keys.on_change = [&](std::int32_t code, bool down) { changes.emplace_back(code, down); };
  send(QEvent::KeyPress, Qt::Key_Space, false, 1000);
  for (std::uint64_t t = 1500; t < 5000; t += 33) {  // X11's repeat rate, pairs at one time stamp or a little apart
    send(QEvent::KeyRelease, Qt::Key_Space, false, t);
    EXPECT_TRUE(keys.is_down(VK_Space));
    send(QEvent::KeyPress, Qt::Key_Space, false, t + (t % 2));
  }
  send(QEvent::KeyRelease, Qt::Key_Space, false, 5000);
  send(QEvent::KeyPress, Qt::Key_Space, false, 5050);
  EXPECT_EQ(changes, (decltype(changes){{VK_Space, true}})) << "one press, held throughout";

  // Let go for longer: a release, and the next press is a press.
  send(QEvent::KeyRelease, Qt::Key_Space, false, 6000);
  send(QEvent::KeyPress, Qt::Key_Space, false, 6051);
  EXPECT_EQ(changes, (decltype(changes){{VK_Space, true}, {VK_Space, false}, {VK_Space, true}}));
  // Another key in the meantime settles a release held back long enough, in order.
  send(QEvent::KeyRelease, Qt::Key_Space, false, 7000);
  send(QEvent::KeyPress, 'A', false, 7060);
  EXPECT_FALSE(keys.is_down(VK_Space));
  EXPECT_EQ(changes.back(), std::make_pair(std::int32_t{'A'}, true));
  EXPECT_EQ(changes[changes.size() - 2], std::make_pair(VK_Space, false));
  keys.on_change = nullptr;
}

TEST_F(Key_State_Test, AutoRepeatReleasesDoNotLetAHeldKeyGo) {
  send(QEvent::KeyPress, Qt::Key_F);
  send(QEvent::KeyRelease, Qt::Key_F, true);
  send(QEvent::KeyPress, Qt::Key_F, true);
  send(QEvent::KeyRelease, Qt::Key_F, true);
  EXPECT_TRUE(keys.is_down('F'));
}

TEST_F(Key_State_Test, LosingTheApplicationFocusReleasesEveryKey) {
  send(QEvent::KeyPress, Qt::Key_Space);
  send(QEvent::KeyPress, Qt::Key_Left);
  QEvent deactivate(QEvent::ApplicationDeactivate);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &deactivate);
  EXPECT_FALSE(keys.is_down(VK_Space));
  EXPECT_FALSE(keys.is_down(37));
}

TEST_F(Key_State_Test, CodesOutsideTheTableAreNeverDown) {
  for (std::int32_t code : {-1, 0, 256, 100000}) EXPECT_FALSE(keys.is_down(code)) << code;
}

}  // namespace
}  // namespace orbivar::testing
