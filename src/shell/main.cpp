// The game's entry: reads the options, builds the application's four windows in
// their fixed order and runs the message loop, for play, a recording or a replay.
#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "net/Join_Code.h"
#include "net/Net_Match.h"
#include "net/Relay_Match.h"
#include "platform/Data_Files.h"
#include "platform/Gamepads.h"
#include "platform/Ini_File.h"
#include "platform/Input_Script.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Secret_Store.h"
#include "platform/Virtual_Clock.h"
#include "platform/widgets/Accessible_Tree.h"
#include "platform/widgets/Qt_Key_State.h"
#include "platform/widgets/Qt_Message_Pump.h"
#include "platform/widgets/Qt_Messages.h"
#include "platform/widgets/Translations.h"
#include "platform/widgets/Virtual_Keys.h"
#include "settings/Orbivar_Keyboard_Controlsp.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "settings/Settings_Table.h"
#include "shell/Command_Line.h"
#include "shell/Game_Playback.h"
#include "shell/Game_Recorder.h"
#include "shell/Headless_Run.h"
#include "shell/Join_Window.h"
#include "shell/Net_Play.h"
#include "shell/Net_Reasons.h"
#include "shell/Net_Start.h"
#include "shell/Net_Timed_Demo.h"
#include "shell/Net_Watch.h"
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
  // Before the first window: its captions are translated as it is built.
  Install_Translations(Data_Files::find_data_folder(Data_Files::executable_folder()),
                       QString::fromStdString(run.language));
  QApplication::setApplicationName("Orbivar Simulator");
  // Lets the desktop match the window to the installed entry and its icon.
  QGuiApplication::setDesktopFileName("io.github.orbivar.Orbivar");
  // A network game in the windows runs on the game's own clock and keys, as a replay does:
  // both ends must step the same game through the same ticks.
  const bool live_net = (!run.net_host.empty() || !run.net_join.empty()) && run.input_file.empty();
  // A watcher without a timed run watches in the window, as the join window's Watch does.
  const bool live_watch = !run.net_watch.empty() && run.timedemo_ticks == 0;
  Steady_Clock steady_clock;
  Qt_Message_Pump pump;
  Qt_Key_State live_keys(Virtual_Key_Code);
  Gamepads pads;  // none at all when SDL cannot reach any: the keyboard still plays
  live_keys.set_gamepads(&pads);
  Stderr_Messages quiet;  // a timed run must never wait for a click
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
  // A scripted network run learns the host's game (seed, playfield, settings) before it builds its own.
  std::unique_ptr<net::Net_Match> match;
  const std::string& read_path = settings_files.read_path.empty() ? settings_path : settings_files.read_path;
  // Each end's delay and rollback limit are its own: read before the host's settings replace
  // a joiner's setting lines.
  Net_Play_Options net_options = Read_Net_Play_Options(read_path, script.settings);
  if ((!live_net && (!run.net_host.empty() || !run.net_join.empty())) || (!run.net_watch.empty() && !live_watch)) {
    std::string error;
    // Both ends go through the relay when it is set: its password comes from the secret
    // store (or the environment), is handed to the relay's client and goes nowhere else.
    // A watcher joins the host directly.
    const std::optional<Relay_Use> relay =
        run.net_watch.empty() ? Relay_Of(read_path, script.settings, error) : std::nullopt;
    if (!relay && !error.empty()) {
      if (!run.net_join.empty() && run.timedemo_ticks > 0) {
        std::printf("netplay: join failed: %s\n", error.c_str());
        return 1;
      }
      std::fprintf(stderr, "orbivar: %s\n", error.c_str());
      return 1;
    }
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
      net::Settings_Packet game = Host_Game_Settings(script, read_path);
      // What the joiner would refuse is refused here, with the reason.
      if (!net::read_packet(net::write_packet(game)).packet) {
        std::fprintf(stderr,
                     "orbivar: a setting of %s cannot be sent over the network (keys and values in plain ASCII)\n",
                     run.input_file.c_str());
        return 2;
      }
      std::string code = run.net_code;
      if (code.empty() && net::setting_of(game, "Net_Require_Code") != "0") code = net::make_join_code();
      if (address && relay) {
        match = net::host_through_relay(relay->account, relay->password, std::move(game), {}, error, code);
        if (match) std::fprintf(stderr, "orbivar: waiting for a player through the relay %s\n", relay->text.c_str());
      } else if (address) {
        match = net::Net_Match::host(*address, std::move(game), {}, error, code);
      }
      if (match && !relay) {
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
      if (address && relay)
        match = net::join_through_relay(relay->account, relay->password, *address, error, run.net_code);
      else if (address)
        match = net::Net_Match::join(*address, error, net::Protocol_Version, net::Join_Wait_Milliseconds, run.net_code);
      while (match && match->service(20) == net::Net_Match::Phase::Waiting) {
      }
      const std::string failure = !match                                           ? error
                                  : match->phase() != net::Net_Match::Phase::Ready ? match->message()
                                                                                   : "";
      // A scripted run says it on stdout, where its other results go, in one form whatever the cause.
      if (!failure.empty()) {
        std::printf("netplay: join failed: %s\n", failure.c_str());
        return 1;
      }
      Take_Host_Settings(script, match->settings());
    }
    if (!match) {
      std::fprintf(stderr, "orbivar: %s\n", error.c_str());
      return 1;
    }
  }

  // Where the player's settings stand once saved: a first save moves them where they are kept.
  const auto saved_settings = [&] { return std::filesystem::exists(settings_path) ? settings_path : read_path; };
  // The windows are built again for each game the program plays: its player's own, or a
  // network game with the host's settings and seed on the game's own clock and keys. The
  // program itself goes on from one to the next, whichever way a network game ends.
  struct Round {
    std::unique_ptr<net::Net_Match> network;  // a live network game ready to play
    std::string message;                      // told in a box once the game is up
    std::optional<Net_Request> request;       // hosting or joining to begin once the game is up
  };
  Round round;
  if (live_net) {
    const bool hosting = !run.net_host.empty();
    round.request = Net_Request{hosting, false, hosting ? run.net_host : run.net_join, run.net_code};
  }
  if (live_watch) round.request = Net_Request{false, true, run.net_watch, run.net_code};
  bool first_round = true;
  bool quitting = false;
  TMainForm1* current_form = nullptr;
  Qt_Messages* current_boxes = nullptr;
  // A signal ends the game even while a box waits for a click: the box closes and the
  // close's own messages go to stderr only.
  const Session_End session_end(
      [&] {
        quitting = true;
        if (current_boxes) current_boxes->Quit_Without_Boxes();
        if (current_form) current_form->close();
      },
      [&] {
        if (current_form) current_form->Save_All_Settings();
      });
  int result = 0;
  while (!quitting) {
    const bool network_round = round.network != nullptr;
    // A recording or a replay is the first game's; later ones are the player's own.
    const bool replaying = first_round && (!replay_file.empty() || !run.record_file.empty());
    const bool round_driven = replaying || network_round || (first_round && match);
    Virtual_Clock virtual_clock;
    Scripted_Key_State scripted_keys(Shared_Virtual_Key_Code);
    Input_Script round_script = first_round ? script : Input_Script{};
    if (network_round) Take_Host_Settings(round_script, round.network->settings());
    Qt_Messages boxes;
    Message_Sink& messages = run.timedemo_ticks > 0 ? static_cast<Message_Sink&>(quiet) : boxes;
    Shell_Services services{round_driven ? static_cast<Clock&>(virtual_clock) : steady_clock,
                            messages,
                            pump,
                            round_driven ? static_cast<Key_State&>(scripted_keys) : live_keys,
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
    settings.Overrides = round_script.settings;
    main_form.Attach(&settings, &splash);
    boxes.set_parent(&main_form);
    boxes.switch_down = [&main_form] { return main_form.Any_Switch_Down(); };
    boxes.switch_timing = [&main_form] { return main_form.Switch_Press_Timing(); };
    boxes.now_ms = [&services] { return services.clock.now_ms(); };
    boxes.on_showing = [&main_form](bool up) { main_form.Message_Showing(up); };
    boxes.on_switch_pick = [&main_form] { main_form.Cue_Switch_Pick(); };
    boxes.on_words = [&main_form](const std::string& words) { main_form.Speak_Words(QString::fromStdString(words)); };
    boxes.place = [&main_form](QWidget* box) { main_form.Place_Clear_Of_Panel(box); };
    current_form = &main_form;
    current_boxes = &boxes;

    Round next;
    bool next_round = false;
    // This window's game gives way to another: the loop builds the windows again for it.
    const auto play_next = [&](Round what) {
      next = std::move(what);
      next_round = true;
      QTimer::singleShot(0, &main_form, [&main_form] {
        main_form.close();
        QCoreApplication::exit(0);
      });
    };
    Join_Window join_window(&main_form, boxes);
    join_window.Settings_Path = saved_settings;
    settings.Other_Window_Light = [&join_window]() -> Scanning_Light* {
      return join_window.isVisible() ? &join_window.Light : nullptr;
    };
    join_window.Joined = [&](std::unique_ptr<net::Net_Match> joined, const std::string& address) {
      // The host joined goes first among the last five, for the next Join to pick.
      Ini_File file(saved_settings());
      if (file.read_error().empty()) {
        const std::string kept = file.read_string(Settings_Section, Recent_Hosts_Key).value_or("");
        file.write_string(Settings_Section, Recent_Hosts_Key, Recent_Hosts_With(Recent_Hosts_Of(kept), address));
        if (const Ini_Write_Result written = file.save_as(settings_path, Ini_Backup::None); !written.ok)
          std::fprintf(stderr, "orbivar: the hosts joined last could not be kept (%s)\n", written.reason.c_str());
      }
      // Kept as the address to join, when the window's settings are saved on its way out.
      settings_form.Net_Join_Address_Edit->setText(QString::fromStdString(address));
      play_next({std::move(joined), {}, {}});
    };
    // Host and Join (the settings window's, or the command line's) make the match here, in
    // this program, while its game goes on: the game is left only for one ready to play.
    // `at_once`: the command line's address is the player's choice already; the settings
    // window's Join opens the join window for the player to check it, or pick another.
    const auto start_network_game = [&](const Net_Request& request, bool at_once) {
      std::string error;
      if (!request.hosting) {
        settings_form.hide();
        const Ini_File file(saved_settings());
        join_window.Open(request.address, request.code,
                         Recent_Hosts_Of(file.read_string(Settings_Section, Recent_Hosts_Key).value_or("")));
        if (at_once && request.watching)
          join_window.Watch();
        else if (at_once)
          join_window.Join();
        return;
      }
      settings_form.hide();
      std::unique_ptr<net::Net_Match> made = Host_Match(request, Input_Script{}, saved_settings(), error);
      std::string failure = error;
      if (made && Wait_For_Joiner(boxes, *made, failure)) {
        play_next({std::move(made), {}, {}});
        return;
      }
      if (failure.empty()) return;  // cancelled: the game goes on as it was
      failure = QCoreApplication::translate("Network", "The network game could not be hosted: %1.")
                    .arg(QString::fromStdString(Net_Reason_Text(failure)))
                    .toStdString();
      boxes.show(Message_Kind::Warning, failure);
    };
    settings_form.Restart_For_Network = [&](const QStringList& options) {
      const Net_Request request = Net_Request_Of(options);
      // Not from inside the button's click: the settings window may close meanwhile.
      QTimer::singleShot(0, &main_form, [&start_network_game, request] { start_network_game(request, false); });
    };

    std::unique_ptr<QObject> session;
    Scripted_Timed_Demo* scripted = nullptr;
    Net_Timed_Demo* networked = nullptr;
    Game_Recorder* recorder = nullptr;
    if (network_round && round.network->watching()) {
      auto watch = std::make_unique<Net_Watch>(main_form, round.network->settings(), virtual_clock, scripted_keys,
                                               live_keys, *round.network);
      watch->Ended = [&play_next](const std::string& message) { play_next({nullptr, message, {}}); };
      session = std::move(watch);
    } else if (network_round) {
      // This player's own delay and rollback limit as the settings stand now (a change on the
      // settings window was saved before Host or Join).
      Net_Play_Options options = Read_Net_Play_Options(saved_settings());
      options.recordings_folder = developer_folder;
      auto play = std::make_unique<Net_Play>(main_form, round.network->settings(), virtual_clock, scripted_keys,
                                             live_keys, *round.network, std::move(options));
      play->Ended = [&play_next](const std::string& message) { play_next({nullptr, message, {}}); };
      session = std::move(play);
    } else if (first_round) {
      if (match) {
        auto demo = std::make_unique<Net_Timed_Demo>(main_form, script, run.timedemo_ticks, virtual_clock,
                                                     scripted_keys, *match, net_options, developer_folder);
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
      if (!run.record_file.empty() && !session) {
        // The settings in force are the ones start-up reads.
        auto recording = std::make_unique<Game_Recorder>(main_form, run.record_file, read_path, steady_clock,
                                                         virtual_clock, scripted_keys, live_keys, messages);
        recorder = recording.get();
        session = std::move(recording);
      }
    }
    // What this game begins with, once it has started up and its welcome is closed: a box
    // inside start-up's own would keep the game from going on until both were closed.
    // One who asked for a network game on the command line has it at once.
    main_form.Welcomed_Before = !first_round || round.request.has_value();
    QTimer settled;
    if (!round.message.empty() || round.request) {
      settled.setInterval(20);
      QObject::connect(&settled, &QTimer::timeout, &main_form, [&] {
        if (!main_form.Started_Up()) return;
        settled.stop();
        if (!round.message.empty()) boxes.show(Message_Kind::Information, round.message);
        if (round.request) start_network_game(*round.request, true);
      });
      settled.start();
    }
    main_form.show();
    // A signal during start-up has already closed the window: no loop would ever end.
    result = session_end.Signalled() ? 0 : app.exec();
    // Written again here: a loop ended by a signal before it began never said it was quitting.
    if (recorder && session_end.Signalled()) recorder->save();
    main_form.FormDestroy();
    current_form = nullptr;
    current_boxes = nullptr;
    // A script running the timed demo must be able to tell that the settings were not kept,
    // and one recording a game that the recording lacks its end.
    if (recorder && recorder->Failed()) return 1;
    if (scripted && scripted->Sync_Mismatches() > 0) return 1;
    if (networked) return networked->exit_code();
    if (run.timedemo_ticks > 0 && main_form.Last_Save_Failed) return 1;
    if (!next_round || session_end.Signalled()) break;
    // The session plays on the round's match: it goes before the match does.
    session.reset();
    round = std::move(next);
    first_round = false;
  }
  return result;
}
