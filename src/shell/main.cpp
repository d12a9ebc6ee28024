// The game's entry: reads the options, builds the application's four windows in
// their fixed order and runs the message loop, for play, a recording or a replay.
#include <QApplication>
#include <QIcon>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "net/Join_Code.h"
#include "net/Net_Match.h"
#include "platform/Data_Files.h"
#include "platform/Gamepads.h"
#include "platform/Input_Script.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Virtual_Clock.h"
#include "platform/widgets/Accessible_Tree.h"
#include "platform/widgets/Qt_Key_State.h"
#include "platform/widgets/Qt_Message_Pump.h"
#include "platform/widgets/Qt_Messages.h"
#include "platform/widgets/Virtual_Keys.h"
#include "settings/Orbivar_Keyboard_Controlsp.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "settings/Settings_Table.h"
#include "shell/Command_Line.h"
#include "shell/Game_Playback.h"
#include "shell/Game_Recorder.h"
#include "shell/Headless_Run.h"
#include "shell/Net_Play.h"
#include "shell/Net_Timed_Demo.h"
#include "shell/Orbivar_Splash_Screenp.h"
#include "shell/Orbivarp.h"
#include "shell/Session_End.h"
#include "shell/Settings_Form_Adapter.h"
#include "shell/Settings_Location.h"
#include "shell/Timed_Demo.h"

namespace {

// A key the settings file does not have is skipped, as the settings file skips
// it; the file's author hears of it (a misspelt key would otherwise change nothing in silence).
bool is_settings_key(const std::string& key) {
  const auto rows = orbivar::Settings_Rows();
  return std::any_of(rows.begin(), rows.end(), [&key](const orbivar::Setting_Row& row) {
    return QString::fromLatin1(row.name).compare(QString::fromStdString(key), Qt::CaseInsensitive) == 0;
  });
}

void warn_of_unknown_settings(const std::string& file, const orbivar::Input_Script& script) {
  for (std::size_t i = 0; i < script.settings.size(); ++i)
    if (!is_settings_key(script.settings[i].first))
      std::fprintf(
          stderr,
          "orbivar: The input file \"%s\", line %d: the settings file has no key \"%s\"; the line is skipped.\n",
          file.c_str(), i < script.setting_lines.size() ? script.setting_lines[i] : 0,
          script.settings[i].first.c_str());
}

}  // namespace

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
    warn_of_unknown_settings(replay_file, script);
  }
  if (!run.record_file.empty()) {
    const std::string problem = Recording_Target_Problem(run.record_file);
    if (!problem.empty()) {
      std::fprintf(stderr, "orbivar: The recording \"%s\" cannot be written: %s.\n", run.record_file.c_str(),
                   problem.c_str());
      return 2;
    }
  }
  // No window system at all: asked for, or a file's timed run where no display can be reached.
  const bool no_display = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
                          qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  const bool file_run = !run.input_file.empty() && run.net_host.empty() && run.net_join.empty();
  if (run.headless || (file_run && no_display)) {
    QCoreApplication app(argc, argv);
    const std::string program_folder = Data_Files::executable_folder();
    const Settings_Files files = Choose_Settings_Files(program_folder);
    return Run_Headless(script, {.ticks = run.timedemo_ticks,
                                 .sync_rollback = run.sync_rollback,
                                 .settings_file = files.read_path.empty() ? files.save_path : files.read_path,
                                 .program_folder = Data_Files::find_data_folder(program_folder)});
  }
  // A file-size limit then fails the write with EFBIG, reported like a full disk,
  // instead of killing the game in the middle of a save.
  std::signal(SIGXFSZ, SIG_IGN);

  // Each frame repaints a few small patches. Through X11 shared memory Qt waits
  // for the server to finish the last picture before painting the next (a round
  // trip every frame), which costs the game and the server more than sending the
  // patches over the connection. ORBIVAR_X11_SHM=1 keeps shared memory.
  if (qEnvironmentVariable("ORBIVAR_X11_SHM") != "1") qputenv("QT_XCB_NO_MITSHM", "1");
  // A timed run gives lines, not pictures: on a server or in CI, where no display can be
  // reached, it draws into memory (Qt's offscreen platform) instead of giving up at once.
  if (run.timedemo_ticks > 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Install_Accessible_Tree();
  QApplication::setApplicationName("Orbivar Simulator");
  // Lets the desktop match the window to the installed entry and its icon.
  QGuiApplication::setDesktopFileName("io.github.orbivar.Orbivar");
  // A network game in the windows runs on the game's own clock and keys, as a replay does:
  // both ends must step the same game through the same ticks.
  const bool live_net = (!run.net_host.empty() || !run.net_join.empty()) && run.input_file.empty();
  // A watcher's game too: it runs the players' ticks, never its own clock's.
  const bool driven = !replay_file.empty() || !run.record_file.empty() || live_net || !run.net_watch.empty();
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
  const std::string& read_path = settings_files.read_path.empty() ? settings_path : settings_files.read_path;
  // Each end's delay and rollback limit are its own: read before the host's settings replace
  // a joiner's setting lines.
  Net_Play_Options net_options = Read_Net_Play_Options(read_path, script.settings);
  if (!run.net_host.empty() || !run.net_join.empty() || !run.net_watch.empty()) {
    std::string error;
    if (!run.net_watch.empty()) {
      // A watcher learns the host's game as a joiner does, and is handed it as it stands.
      const auto address = net::parse_net_address(run.net_watch, true, error);
      if (address) match = net::Net_Match::watch(*address, error, net::Join_Wait_Milliseconds, run.net_code);
      while (match && match->service(20) == net::Net_Match::Phase::Waiting) {
      }
      if (!match || match->phase() != net::Net_Match::Phase::Ready) {
        std::printf("netplay: watch failed: %s\n", match ? match->message().c_str() : error.c_str());
        return 1;
      }
      Take_Host_Settings(script, match->settings());
    } else if (!run.net_host.empty()) {
      const auto address = net::parse_net_address(run.net_host, false, error);
      if (live_net)
        script.seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
      net::Settings_Packet game = Host_Game_Settings(script, read_path);
      if (live_net) {
        Shape_For_Network(game);
        Take_Host_Settings(script, game);
      }
      // What the joiner would refuse is refused here, with the reason.
      if (!net::read_packet(net::write_packet(game)).packet) {
        std::fprintf(stderr,
                     "orbivar: a setting of %s cannot be sent over the network (keys and values in plain ASCII)\n",
                     run.input_file.c_str());
        return 2;
      }
      std::string code = run.net_code;
      if (code.empty() && net::setting_of(game, "Net_Require_Code") != "0") code = net::make_join_code();
      if (address) match = net::Net_Match::host(*address, std::move(game), {}, error, code);
      if (match) {
        std::fprintf(stderr, "orbivar: waiting for a player on port %u\n", unsigned{match->link().port()});
        // A host on the loopback address plays this machine alone: there is no router to ask.
        const bool open_port =
            net::setting_of(match->settings(), "Net_Open_Port") != "0" && !address->host.starts_with("127.");
        // The session tells where to join once the router has answered, from its loop: a signal
        // from then on takes the mapping back.
        if (open_port) match->open_port();
      }
    } else {
      const auto address = net::parse_net_address(run.net_join, true, error);
      if (address)
        match = net::Net_Match::join(*address, error, net::Protocol_Version, net::Join_Wait_Milliseconds, run.net_code);
      while (match && match->service(20) == net::Net_Match::Phase::Waiting) {
      }
      const std::string failure = !match                                           ? error
                                  : match->phase() != net::Net_Match::Phase::Ready ? match->message()
                                                                                   : "";
      // A scripted run says it on stdout, where its other results go, in one form whatever the cause.
      if (!failure.empty() && run.timedemo_ticks > 0) {
        std::printf("netplay: join failed: %s\n", failure.c_str());
        return 1;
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
  // Host and Join on the settings window start the program again as the network game.
  settings_form.Restart_For_Network = [&main_form](const QStringList& options) {
    if (QProcess::startDetached(QCoreApplication::applicationFilePath(), options)) main_form.close();
  };
  boxes.set_parent(&main_form);
  boxes.switch_down = [&main_form] { return main_form.Any_Switch_Down(); };
  boxes.switch_timing = [&main_form] { return main_form.Switch_Press_Timing(); };
  boxes.now_ms = [&services] { return services.clock.now_ms(); };
  boxes.on_showing = [&main_form](bool up) { main_form.Message_Showing(up); };
  boxes.on_switch_pick = [&main_form] { main_form.Cue_Switch_Pick(); };
  boxes.place = [&main_form](QWidget* box) { main_form.Place_Clear_Of_Panel(box); };

  std::unique_ptr<QObject> session;
  Scripted_Timed_Demo* scripted = nullptr;
  Net_Timed_Demo* networked = nullptr;
  if (match && live_net) {
    net_options.recordings_folder = developer_folder;
    session = std::make_unique<Net_Play>(main_form, match->settings(), virtual_clock, scripted_keys, live_keys, *match,
                                         std::move(net_options));
  } else if (match) {
    auto demo = std::make_unique<Net_Timed_Demo>(main_form, script, run.timedemo_ticks, virtual_clock, scripted_keys,
                                                 *match, std::move(net_options), developer_folder);
    networked = demo.get();
    session = std::move(demo);
  } else if (!run.input_file.empty()) {
    auto demo = std::make_unique<Scripted_Timed_Demo>(main_form, script, run.timedemo_ticks, virtual_clock,
                                                      scripted_keys, run.sync_rollback);
    scripted = demo.get();
    session = std::move(demo);
  }
  if (run.input_file.empty() && run.timedemo_ticks > 0 && !match)
    session = std::make_unique<Timed_Demo>(main_form, run.timedemo_ticks);
  else if (!run.playback_file.empty())
    session = std::make_unique<Game_Playback>(main_form, script, virtual_clock, scripted_keys, live_keys);
  Game_Recorder* recorder = nullptr;
  if (!run.record_file.empty() && !session) {
    // The settings in force are the ones start-up reads.
    auto recording = std::make_unique<Game_Recorder>(
        main_form, run.record_file, settings_files.read_path.empty() ? settings_path : settings_files.read_path,
        steady_clock, virtual_clock, scripted_keys, live_keys, messages);
    recorder = recording.get();
    session = std::move(recording);
  }
  // A signal ends the game even while a box waits for a click: the box closes and the
  // close's own messages go to stderr only.
  const Session_End session_end(
      [&main_form, &boxes] {
        boxes.Quit_Without_Boxes();
        main_form.close();
      },
      [&main_form] { main_form.Save_All_Settings(); });
  main_form.show();
  // A signal during start-up has already closed the window: no loop would ever end.
  const int result = session_end.Signalled() ? 0 : app.exec();
  // Written again here: a loop ended by a signal before it began never said it was quitting.
  if (recorder && session_end.Signalled()) recorder->save();
  main_form.FormDestroy();
  // A script running the timed demo must be able to tell that the settings were not kept,
  // and one recording a game that the recording lacks its end.
  if (recorder && recorder->Failed()) return 1;
  if (scripted && scripted->Sync_Mismatches() > 0) return 1;
  if (networked) return networked->exit_code();
  return run.timedemo_ticks > 0 && main_form.Last_Save_Failed ? 1 : result;
}
