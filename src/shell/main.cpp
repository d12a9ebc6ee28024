// The game's entry: builds the application's four windows in their fixed order
// and runs the message loop. "--timedemo N" measures N ticks of the demo.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Data_Files.h"
#include "platform/Gamepads.h"
#include "platform/widgets/Qt_Key_State.h"
#include "platform/widgets/Qt_Message_Pump.h"
#include "platform/widgets/Qt_Messages.h"
#include "platform/widgets/Virtual_Keys.h"
#include "settings/Orbivar_Keyboard_Controlsp.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "shell/Orbivar_Splash_Screenp.h"
#include "shell/Orbivarp.h"
#include "shell/Session_End.h"
#include "shell/Settings_Form_Adapter.h"
#include "shell/Settings_Location.h"
#include "shell/Timed_Demo.h"

namespace {

// 0 without the option; -1 when the option is malformed.
int timed_demo_ticks(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--timedemo") != 0) continue;
    if (i + 1 >= argc) return -1;
    const int n = std::atoi(argv[i + 1]);
    return n > 0 ? n : -1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orbivar;
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orbivar Simulator");
  // Lets the desktop match the window to the installed entry and its icon.
  QGuiApplication::setDesktopFileName("io.github.orbivar.Orbivar");
  const int ticks = timed_demo_ticks(argc, argv);
  if (ticks < 0) {
    std::fprintf(stderr, "usage: orbivar [--timedemo N]\n");
    return 2;
  }

  Steady_Clock clock;
  Qt_Message_Pump pump;
  Qt_Key_State keys(Virtual_Key_Code);
  Gamepads pads;  // none at all when SDL cannot reach any: the keyboard still plays
  keys.set_gamepads(&pads);
  Qt_Messages boxes;
  Stderr_Messages quiet;  // a timed run must never wait for a click
  Message_Sink& messages = ticks > 0 ? static_cast<Message_Sink&>(quiet) : boxes;
  const std::string program_folder = Data_Files::executable_folder();
  const std::string folder = Data_Files::find_data_folder(program_folder);
  // The installed icon theme's, or the build folder's own copy when run from there.
  QApplication::setWindowIcon(QIcon::fromTheme(
      "io.github.orbivar.Orbivar",
      QIcon(QString::fromStdString(folder) + "/icons/hicolor/256x256/apps/io.github.orbivar.Orbivar.png")));
  const Settings_Files settings_files = Choose_Settings_Files(program_folder);
  const std::string& settings_path = settings_files.save_path;
  // The frame-sheet tool writes where the settings go: a folder the player can write.
  const std::string developer_folder = std::filesystem::path(settings_path).parent_path().string();
  Shell_Services services{clock,  messages, pump, keys, [] { return Open_Default_Sound_Device(); },
                          Virtual_Key_Code, folder, settings_path, developer_folder, settings_files.read_path};

  TMainForm1 main_form(services);
  TSettings_Form settings_form(main_form, messages);
  TOrbivar_Splash_Screen_Form splash(folder);
  TKeyboard_Controls_Form keyboard_form;
  settings_form.Set_Keyboard_Controls_Form(&keyboard_form);
  keyboard_form.Set_Key_State(&keys);
  Settings_Form_Adapter settings(settings_form, &keyboard_form);
  main_form.Attach(&settings, &splash);
  boxes.set_parent(&main_form);

  std::unique_ptr<Timed_Demo> timed;
  if (ticks > 0) timed = std::make_unique<Timed_Demo>(main_form, ticks);
  const Session_End session_end([&main_form] { main_form.close(); }, [&main_form] { main_form.Save_All_Settings(); });
  main_form.show();
  const int result = app.exec();
  main_form.FormDestroy();
  // A script running the timed demo must be able to tell that the settings were not kept.
  return ticks > 0 && main_form.Last_Save_Failed ? 1 : result;
}
