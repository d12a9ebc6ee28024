// The players' keys as the game polls them: held from press to release, blind
// to auto-repeat, and all let go when the application loses the focus.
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

  void send(QEvent::Type type, int key, bool auto_repeat = false, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, key, modifiers, QString(), auto_repeat);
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
  EXPECT_FALSE(keys.is_down(VK_Space));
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
