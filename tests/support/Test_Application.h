// The one QApplication of a widget test program, on the offscreen platform.
#pragma once

#include <QApplication>

namespace orbivar::testing {

inline void ensure_application() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "orbivar_tests";
  static char* argv[] = {name, nullptr};
  // Offscreen always; a test may give it a screen of its own shape (offscreen:configfile=...).
  if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: taken down among the exit handlers it would outlive the
  // Qt globals its input devices still point into, and crash the run at exit.
  [[maybe_unused]] static auto* application = new QApplication(argc, argv);
}

}  // namespace orbivar::testing
