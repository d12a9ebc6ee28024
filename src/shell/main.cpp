// The game's entry: reads the options, builds the application's four windows in
// their fixed order and runs the message loop, for play, a recording or a replay.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "net/Net_Match.h"
#include "platform/Data_Files.h"
#include "platform/Gamepads.h"
#include "platform/Input_Script.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Virtual_Clock.h"
#include "platform/widgets/Qt_Key_State.h"
#include "platform/widgets/Qt_Message_Pump.h"
#include "platform/widgets/Qt_Messages.h"
#include "platform/widgets/Virtual_Keys.h"
#include "settings/Orbivar_Keyboard_Controlsp.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "shell/Command_Line.h"
#include "shell/Game_Playback.h"
#include "shell/Game_Recorder.h"
#include "shell/Net_Timed_Demo.h"
#include "shell/Orbivar_Splash_Screenp.h"
#include "shell/Orbivarp.h"
#include "shell/Session_End.h"
#include "shell/Settings_Form_Adapter.h"
#include "shell/Settings_Location.h"
#include "shell/Timed_Demo.h"

int main(int argc, char** argv) {
  using namespace orbivar;
  // Options and input files are settled before any window or display is needed.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const Command_Line command = parse_command_line(arguments);
  std::fputs(command.to_stdout.c_str(), stdout);
  std::fputs(command.to_stderr.c_str(), stderr);
  if (command.exit_code) return *command.exit_code;
  const Run_Options& run = command.options;
  const std::string& replay_file = run.input_file.empty() ? run.playback_file : run.input_file;
  Input_Script script;
  if (!replay_file.empty()) {
    Input_Script_Result loaded = load_input_script(replay_file);
    if (!loaded.error.empty()) {
      std::fprintf(stderr, "orbivar: %s\n", loaded.error.c_str());
      return 2;
    }
    script = std::move(loaded.script);
  }

  // Each frame repaints a few small patches. Through X11 shared memory Qt waits
  // for the server to finish the last picture before painting the next (a round
  // trip every frame), which costs the game and the server more than sending the
  // patches over the connection. ORBIVAR_X11_SHM=1 keeps shared memory.
  if (qEnvironmentVariable("ORBIVAR_X11_SHM") != "1") qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orbivar Simulator");
  // Lets the desktop match the window to the installed entry and its icon.
  QGuiApplication::setDesktopFileName("io.github.orbivar.Orbivar");
  const bool driven = !replay_file.empty() || !run.record_file.empty();
  Steady_Clock steady_clock;
  Virtual_Clock virtual_clock;
  Qt_Message_Pump pump;
  Qt_Key_State live_keys(Virtual_Key_Code);
  Gamepads pads;  // none at all when SDL cannot reach any: the keyboard still plays
  live_keys.set_gamepads(&pads);
  Scripted_Key_State scripted_keys(Shared_Virtual_Key_Code);
  Qt_Messages boxes;
  Stderr_Messages quiet;  // a timed run must never wait for a click
  Message_Sink& messages = run.timedemo_ticks > 0 ? static_cast<Message_Sink&>(quiet) : boxes;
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
  // Netplay: the joiner learns the host's game (seed, playfield, settings) before it builds its own.
  std::unique_ptr<net::Net_Match> match;
  if (!run.net_host.empty() || !run.net_join.empty()) {
    std::string error;
    if (!run.net_host.empty()) {
      const auto address = net::parse_net_address(run.net_host, false, error);
      const std::string& read_path = settings_files.read_path.empty() ? settings_path : settings_files.read_path;
      net::Settings_Packet game = Host_Game_Settings(script, read_path);
      // What the joiner would refuse is refused here, with the reason.
      if (!net::read_packet(net::write_packet(game)).packet) {
        std::fprintf(stderr,
                     "orbivar: a setting of %s cannot be sent over the network (keys and values in plain ASCII)\n",
                     run.input_file.c_str());
        return 2;
      }
      if (address) match = net::Net_Match::host(*address, std::move(game), {}, error);
      if (match) std::fprintf(stderr, "orbivar: waiting for a player on port %u\n", unsigned{match->link().port()});
    } else {
      const auto address = net::parse_net_address(run.net_join, true, error);
      if (address) match = net::Net_Match::join(*address, error);
      while (match && match->service(20) == net::Net_Match::Phase::Waiting) {
      }
      if (match && match->phase() != net::Net_Match::Phase::Ready) {
        std::fprintf(stderr, "orbivar: %s\n", match->message().c_str());
        return match->message().starts_with("No host answered") ? 3 : 1;
      }
      if (match) Take_Host_Settings(script, match->settings());
    }
    if (!match) {
      std::fprintf(stderr, "orbivar: %s\n", error.c_str());
      return 1;
    }
  }
  Shell_Services services{driven ? static_cast<Clock&>(virtual_clock) : steady_clock,
                          messages,
                          pump,
                          driven ? static_cast<Key_State&>(scripted_keys) : live_keys,
                          [] { return Open_Default_Sound_Device(); },
                          Virtual_Key_Code,
                          folder,
                          settings_path,
                          developer_folder,
                          settings_files.read_path};

  TMainForm1 main_form(services);
  TSettings_Form settings_form(main_form, messages);
  TOrbivar_Splash_Screen_Form splash(folder);
  TKeyboard_Controls_Form keyboard_form;
  settings_form.Set_Keyboard_Controls_Form(&keyboard_form);
  keyboard_form.Set_Key_State(&live_keys);
  Settings_Form_Adapter settings(settings_form, &keyboard_form);
  settings.Overrides = script.settings;
  main_form.Attach(&settings, &splash);
  boxes.set_parent(&main_form);

  std::unique_ptr<QObject> session;
  Scripted_Timed_Demo* scripted = nullptr;
  Net_Timed_Demo* networked = nullptr;
  if (match) {
    auto demo = std::make_unique<Net_Timed_Demo>(main_form, script, run.timedemo_ticks, virtual_clock, scripted_keys,
                                                 *match, developer_folder);
    networked = demo.get();
    session = std::move(demo);
  } else if (!run.input_file.empty()) {
    auto demo = std::make_unique<Scripted_Timed_Demo>(main_form, script, run.timedemo_ticks, virtual_clock,
                                                      scripted_keys, run.sync_rollback);
    scripted = demo.get();
    session = std::move(demo);
  }
  if (run.input_file.empty() && run.timedemo_ticks > 0)
    session = std::make_unique<Timed_Demo>(main_form, run.timedemo_ticks);
  else if (!run.playback_file.empty())
    session = std::make_unique<Game_Playback>(main_form, script, virtual_clock, scripted_keys, live_keys);
  else if (!run.record_file.empty())
    // The settings in force are the ones start-up reads.
    session = std::make_unique<Game_Recorder>(
        main_form, run.record_file, settings_files.read_path.empty() ? settings_path : settings_files.read_path,
        steady_clock, virtual_clock, scripted_keys, live_keys, messages);
  const Session_End session_end([&main_form] { main_form.close(); }, [&main_form] { main_form.Save_All_Settings(); });
  main_form.show();
  const int result = app.exec();
  main_form.FormDestroy();
  // A script running the timed demo must be able to tell that the settings were not kept.
  if (scripted && scripted->Sync_Mismatches() > 0) return 1;
  if (networked) return networked->exit_code();
  return run.timedemo_ticks > 0 && main_form.Last_Save_Failed ? 1 : result;
}
