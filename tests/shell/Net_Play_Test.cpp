// Two real cabinets in one process play one network game over 127.0.0.1 with the keys
// pressed at their windows: the joiner's switch starts co-op from the demo, both ends
// agree on every hashed tick, and a host that vanishes is noticed and survived.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "Cabinet_Fixture.h"
#include "net/Net_Match.h"
#include "shell/Cabinet_Rollback.h"
#include "shell/Input_Driver.h"
#include "shell/Net_Play.h"
#include "shell/Net_Timed_Demo.h"
#include "shell/Net_Watch.h"
#include "support/Driven_Cabinet.h"
#include "support/Fake_Key_State.h"
#include "support/Run_Until.h"
#include "support/Test_Application.h"
#include "support/Test_Output.h"

namespace orbivar {
namespace {

using testing::Driven_Cabinet;
using testing::run_until;
using testing::save_window_png;
using testing::VK_Space;

// A cabinet started up and stepped as a rollback game, as a network game steps it.
struct Rollback_Cabinet {
  Rollback_Cabinet(const std::string& settings_file, std::vector<std::pair<std::string, std::string>> overrides)
      : cabinet(settings_file) {
    cabinet.settings->Overrides = std::move(overrides);
    cabinet.start();
    driver = std::make_unique<Input_Driver>(*cabinet.main, cabinet.clock, cabinet.keys);
    if (driver->state())
      game = std::make_unique<Cabinet_Rollback>(*driver, cabinet.keys, cabinet.main->Switch_Keys(),
                                                &cabinet.main->Cabinet_Value());
  }
  Driven_Cabinet cabinet;
  std::unique_ptr<Input_Driver> driver;
  std::unique_ptr<Cabinet_Rollback> game;
};

// Host and joiner as the program builds them for `--host` and `--join` without a timed run.
struct Two_Windows {
  explicit Two_Windows(int game_type, std::vector<std::pair<std::string, std::string>> settings = {}) {
    testing::ensure_application();
    Input_Script script;
    script.seed = 4242;
    script.settings = std::move(settings);
    script.settings.emplace_back("Next_Game_Type_RadioGroup", std::to_string(game_type));
    game = Host_Game_Settings(script, path("host.INI"));
    Shape_For_Network(game);
    std::string error;
    host_match = net::Net_Match::host({"127.0.0.1", 0}, game, {}, error);
    EXPECT_TRUE(host_match) << error;
    join_match = net::Net_Match::join({"127.0.0.1", host_match->link().port()}, error);
    EXPECT_TRUE(join_match) << error;
    // The joiner learns the host's game before it builds its own window.
    run_until([this] {
      host_match->service(1);
      return join_match->service(1) != net::Net_Match::Phase::Waiting;
    });
    EXPECT_EQ(join_match->phase(), net::Net_Match::Phase::Ready) << join_match->message();
    host = std::make_unique<Driven_Cabinet>(path("host.INI"));
    joiner = std::make_unique<Driven_Cabinet>(path("joiner.INI"));
    host->settings->Overrides = game.entries;
    joiner->settings->Overrides = join_match->settings().entries;
    host_play = std::make_unique<Net_Play>(*host->main, game, host->clock, host->keys, host_keys, *host_match,
                                           Net_Play_Options{0, 8, folder.path().toStdString()});
    joiner_play =
        std::make_unique<Net_Play>(*joiner->main, join_match->settings(), joiner->clock, joiner->keys, joiner_keys,
                                   *join_match, Net_Play_Options{0, 8, folder.path().toStdString()});
    host->start();
    joiner->start();
    // The joiner's window is wider than the host's: it scales the host's playfield.
    joiner->main->resize(960, 600);
  }
  std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
  bool ticked(std::uint32_t ticks) const { return host_play->ticks() >= ticks && joiner_play->ticks() >= ticks; }
  // A key at one end's window, then ticks enough for both ends to have run it.
  void key_at(Driven_Cabinet& end, Qt::Key key) {
    end.key(key, true);
    end.key(key, false);
    const std::uint32_t at = std::max(host_play->ticks(), joiner_play->ticks()) + 3;
    run_until([&] { return ticked(at); });
  }
  // The joiner presses its own Space (player 1's switch on every machine) for a few ticks.
  void joiner_switch() {
    joiner->key(Qt::Key_Space, true);
    const std::uint32_t at = joiner_play->ticks();
    run_until([&] { return joiner_play->ticks() >= at + 3; });
    joiner->key(Qt::Key_Space, false);
  }

  QTemporaryDir folder;
  net::Settings_Packet game;
  std::unique_ptr<net::Net_Match> host_match, join_match;
  std::unique_ptr<Driven_Cabinet> host, joiner;
  Fake_Key_State host_keys, joiner_keys;
  std::unique_ptr<Net_Play> host_play, joiner_play;
};

TEST(Net_Play_Options, a_players_delay_and_rollback_limit_are_its_file_with_its_input_files_lines_over_it) {
  QTemporaryDir folder;
  const auto file = [&folder](const char* name, const char* lines) {
    QFile out(folder.filePath(name));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write((std::string("[Orbivar_Settings]\n") + lines).c_str());
    return folder.filePath(name).toStdString();
  };
  // An older copy's file has the number alone: the least of a delay that follows the trip.
  const std::string path = file("own.INI", "Net_Input_Delay_Ticks=2\nNet_Max_Rollback_Ticks=5\n");
  const std::string fixed = file("fixed.INI", "Net_Input_Delay_Ticks=3\nNet_Input_Delay_Auto=0\n");
  const std::string written_auto = file("auto.INI", "Net_Input_Delay_Ticks= Auto\nNet_Input_Delay_Auto=0\n");
  using Lines = std::vector<std::pair<std::string, std::string>>;
  const struct {
    const char* what;
    std::string path;
    Lines lines;
    int delay;
    bool adapting;
    int limit;
  } cases[] = {
      {"the file alone", path, {}, 2, true, 5},
      {"a file whose delay stays", fixed, {}, 3, false, 8},
      {"a file that says auto", written_auto, {}, 0, true, 8},
      {"a line's number is a delay that stays", path, {{"Net_Input_Delay_Ticks", "4"}}, 4, false, 5},
      {"a line's auto", fixed, {{"Net_Input_Delay_Ticks", "auto"}}, 0, true, 8},
      {"a line's least of a delay that follows",
       fixed,
       {{"Net_Input_Delay_Ticks", "1"}, {"Net_Input_Delay_Auto", "1"}},
       1,
       true,
       8},
      {"the last of two lines", path, {{"Net_Max_Rollback_Ticks", "3"}, {"Net_Max_Rollback_Ticks", "12"}}, 2, true, 12},
      {"out of range, clamped",
       path,
       {{"Net_Input_Delay_Ticks", "-3"}, {"Net_Max_Rollback_Ticks", "99"}},
       0,
       false,
       16},
      {"no file: the factory values", folder.filePath("none.INI").toStdString(), {}, 0, true, 8},
  };
  for (const auto& c : cases) {
    const Net_Play_Options options = Read_Net_Play_Options(c.path, c.lines);
    EXPECT_EQ(options.input_delay_ticks, c.delay) << c.what;
    EXPECT_EQ(options.adapt_input_delay, c.adapting) << c.what;
    EXPECT_EQ(options.max_rollback_ticks, c.limit) << c.what;
    const net::Session_Config config = Session_Config_Of(options, 30);
    EXPECT_EQ(config.adapt_input_delay, c.adapting) << c.what;
    EXPECT_EQ(config.input_delay_ticks, c.delay) << c.what;
  }
}

TEST(Net_Play_Windows, the_joiners_switch_starts_co_op_and_both_windows_play_the_same_game) {
  Two_Windows w(0);  // the host's one-player choice is played as co-op
  ASSERT_TRUE(run_until([&] { return w.ticked(20); }));
  // A message box takes the switch: the press that closes it starts no game.
  w.joiner->main->Message_Showing(true);
  w.joiner_keys.press(VK_Space);
  w.joiner_switch();
  w.joiner_keys.release(VK_Space);
  w.joiner->main->Message_Showing(false);
  const std::uint32_t after_box = w.joiner_play->ticks() + 5;
  ASSERT_TRUE(run_until([&] { return w.ticked(after_box); }));
  EXPECT_EQ(w.host->main->Game_Mode(), Mode_Demo);
  // The host's settings decide the game on both ends: neither settings window takes a change,
  // and the joiner's cannot save them over its player's own file by Join or Host.
  for (Driven_Cabinet* end : {w.host.get(), w.joiner.get()}) {
    TSettings_Form& form = *end->settings_form;
    EXPECT_TRUE(form.Held_For_Network_Game());
    EXPECT_FALSE(form.Game_Speed_Percent_SpinEdit->isEnabled());
    EXPECT_FALSE(form.Saucer_Speed_SpinEdit->isEnabled());
    for (QWidget* button : {static_cast<QWidget*>(form.Load_Settings_From_INI_File_BitBtn),
                            static_cast<QWidget*>(form.Restore_Factory_Defaults_BitBtn),
                            static_cast<QWidget*>(form.Net_Join_BitBtn), static_cast<QWidget*>(form.Net_Host_BitBtn)})
      EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(form.Close_BitBtn->isEnabled());
    EXPECT_EQ(form.Light.buttons().size(), 1u) << "the switch's light steps over OK alone";
  }
  w.joiner_switch();
  ASSERT_TRUE(
      run_until([&] { return w.host->main->Game_Mode() == Mode_Co_Op && w.joiner->main->Game_Mode() == Mode_Co_Op; }));
  const std::uint32_t start = w.joiner_play->ticks();
  w.host_keys.press(VK_Space);  // the host holds its switch while the joiner taps its own
  ASSERT_TRUE(run_until([&] { return w.ticked(start + 60); }));
  w.host_keys.release(VK_Space);
  w.joiner_switch();
  // Either player's pause pauses both; a click on the panel is no input and changes neither game.
  w.joiner->key(Qt::Key_Escape, true);
  w.joiner->key(Qt::Key_Escape, false);
  ASSERT_TRUE(run_until([&] { return w.host->main->Settings()->Paused() && w.joiner->main->Settings()->Paused(); }));
  QPushButton* demo = w.joiner->main->Pause_Buttons[1];
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, QPointF(5, 5), demo->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(demo, &click);
  }
  const std::uint32_t paused_at = w.joiner_play->ticks() + 10;
  ASSERT_TRUE(run_until([&] { return w.ticked(paused_at); }));
  EXPECT_EQ(w.joiner->main->Game_Mode(), Mode_Co_Op);
  EXPECT_TRUE(w.joiner->main->Confirm_Leave_GroupBox->isHidden());
  w.host->key(Qt::Key_Escape, true);
  w.host->key(Qt::Key_Escape, false);
  ASSERT_TRUE(run_until([&] { return !w.host->main->Settings()->Paused() && !w.joiner->main->Settings()->Paused(); }));
  ASSERT_TRUE(run_until([&] { return w.ticked(start + 240); }));
  save_window_png(*w.joiner->main, "netplay-joiner.png");

  const net::Rollback_Session& host_session = *w.host_match->session();
  const net::Rollback_Session& joiner_session = *w.join_match->session();
  int compared = 0;
  for (std::uint32_t tick = net::Hash_Interval_Ticks; tick <= start + 240; tick += net::Hash_Interval_Ticks) {
    const auto host_hash = host_session.confirmed_hash(tick), joiner_hash = joiner_session.confirmed_hash(tick);
    if (!host_hash || !joiner_hash) continue;
    EXPECT_EQ(*host_hash, *joiner_hash) << "tick " << tick;
    ++compared;
  }
  EXPECT_GE(compared, 8);
  EXPECT_EQ(w.host_match->phase(), net::Net_Match::Phase::Playing) << w.host_match->message();
  EXPECT_EQ(w.join_match->phase(), net::Net_Match::Phase::Playing) << w.join_match->message();
  // The joiner's window is larger, yet its game is the host's playfield, scaled up.
  EXPECT_EQ(w.joiner->main->Playfield_Width_Pixels, w.host->main->Playfield_Width_Pixels);
  EXPECT_GT(w.joiner->main->Picture_Area.width(), w.joiner->main->Playfield_Width_Pixels);
}

// The host's machine drops off the network without a word; each game type is played to that point.
TEST(Net_Play_Windows, a_vanished_host_is_noticed_then_co_op_goes_on_and_deathmatch_ends) {
  for (const int type : {1, 2}) {
    SCOPED_TRACE(type == 1 ? "co-op" : "deathmatch");
    // A host that waits for no one: its joiner learns at once that the game is over.
    Two_Windows w(type, {{"Net_Reconnect_Seconds", "0"}});
    ASSERT_TRUE(run_until([&] { return w.ticked(10); }));
    w.joiner_switch();
    const std::uint16_t mode = type == 1 ? Mode_Co_Op : Mode_Deathmatch;
    ASSERT_TRUE(run_until([&] { return w.joiner->main->Game_Mode() == mode; }));
    w.host_match->link().vanish();
    w.host_play.reset();
    // The joiner's game stands still at once; it says why well before the host counts as gone.
    ASSERT_TRUE(run_until([&] { return w.joiner_play->status().isVisible(); }, 2500));
    EXPECT_EQ(w.joiner_play->status().text().toStdString(), "Waiting for player 1...");
    ASSERT_TRUE(run_until([&] { return !w.joiner_play->message().empty(); }, 10000));
    EXPECT_EQ(w.joiner_play->message(), "Player 1 has left");
    EXPECT_TRUE(w.joiner_play->status().isVisible());
    EXPECT_EQ(w.joiner_play->status().text().toStdString(), "Player 1 has left");
    const std::uint32_t at = w.joiner_play->ticks();
    ASSERT_TRUE(run_until([&] { return w.joiner_play->ticks() >= at + 10; }));
    EXPECT_EQ(w.joiner->main->Game_Mode(), type == 1 ? Mode_Co_Op : Mode_Demo);
    w.joiner_play.reset();
    EXPECT_FALSE(w.joiner->settings_form->Held_For_Network_Game()) << "the network game is over";
    EXPECT_TRUE(w.joiner->settings_form->Game_Speed_Percent_SpinEdit->isEnabled());
    EXPECT_GT(w.joiner->settings_form->Light.buttons().size(), 1u) << "the pages are the switch's again";
  }
}

// A third window watches the game under way: handed it mid-game, it runs the players' game
// (their hashes agree with its own), the host counts it, its keys change nothing, and two
// presses of its switch stop the watching while the players play on.
TEST(Net_Play_Windows, a_watching_window_runs_the_players_game_and_two_presses_stop_it) {
  Two_Windows w(1);
  ASSERT_TRUE(run_until([&] { return w.ticked(10); }));
  w.joiner_switch();
  ASSERT_TRUE(run_until([&] { return w.joiner->main->Game_Mode() == Mode_Co_Op; }));
  std::string error;
  auto watch_match = net::Net_Match::watch({"127.0.0.1", w.host_match->link().port()}, error);
  ASSERT_TRUE(watch_match) << error;
  ASSERT_TRUE(run_until([&] { return watch_match->service(0) != net::Net_Match::Phase::Waiting; }));
  ASSERT_EQ(watch_match->phase(), net::Net_Match::Phase::Ready) << watch_match->message();
  // The players go on while the watcher's window is built, as the program builds it anew;
  // what comes meanwhile is kept for it.
  const std::uint32_t handed_at = w.host_play->ticks();
  ASSERT_TRUE(run_until([&] {
    watch_match->service(0);
    return w.ticked(handed_at + 30);
  }));
  Driven_Cabinet viewer(w.path("viewer.INI"));
  viewer.settings->Overrides = watch_match->settings().entries;
  Fake_Key_State viewer_keys;
  Net_Watch watching(*viewer.main, watch_match->settings(), viewer.clock, viewer.keys, viewer_keys, *watch_match);
  std::optional<std::string> ended;
  watching.Ended = [&ended](const std::string& message) { ended = message; };
  viewer.start();
  ASSERT_TRUE(run_until([&] { return watching.hashes_agreed() >= 4 || ended; }, 30000));
  ASSERT_FALSE(ended) << *ended;
  EXPECT_GT(watching.tick(), handed_at);
  EXPECT_EQ(viewer.main->Game_Mode(), Mode_Co_Op);
  const QLabel* count = w.host->main->findChild<QLabel*>("Net_Watchers_Label");
  ASSERT_NE(count, nullptr);
  EXPECT_TRUE(count->isVisible());
  EXPECT_EQ(count->text().toStdString(), "1 watching");
  // The viewer's Escape pauses nothing: it is a first press, saying how to stop.
  viewer.key(Qt::Key_Escape, true);
  viewer.key(Qt::Key_Escape, false);
  const std::uint32_t after_key = w.host_play->ticks() + 20;
  ASSERT_TRUE(run_until([&] { return w.ticked(after_key); }));
  EXPECT_FALSE(w.host->main->Settings()->Paused());
  EXPECT_FALSE(ended);
  EXPECT_EQ(watching.status().text().toStdString(), "Press the switch again to stop watching");
  viewer.key(Qt::Key_Space, true);
  viewer.key(Qt::Key_Space, false);
  ASSERT_TRUE(ended);
  EXPECT_EQ(*ended, "");
  ASSERT_TRUE(run_until([&] { return count->isHidden(); }, 10000)) << "the host no longer counts it";
  const std::uint32_t after = w.host_play->ticks() + 20;
  ASSERT_TRUE(run_until([&] { return w.ticked(after); }));
  EXPECT_EQ(w.host_match->phase(), net::Net_Match::Phase::Playing) << w.host_match->message();
}

// The host's window says where to join and with which code, and counts who it turned away.
TEST(Net_Play_Windows, a_waiting_host_shows_where_to_join_its_code_and_the_attempts_it_refused) {
  testing::ensure_application();
  QTemporaryDir folder;
  const std::string settings = folder.filePath("host.INI").toStdString();
  Input_Script script;
  script.seed = 7;
  net::Settings_Packet game = Host_Game_Settings(script, settings);
  Shape_For_Network(game);
  std::string error;
  auto match = net::Net_Match::host({"127.0.0.1", 0}, game, {}, error, "ORBIT7");
  ASSERT_TRUE(match) << error;
  Driven_Cabinet host(settings);
  host.settings->Overrides = game.entries;
  Fake_Key_State keys;
  Net_Play play(*host.main, game, host.clock, host.keys, keys, *match,
                Net_Play_Options{0, 8, folder.path().toStdString()});
  host.start();
  const std::string waiting =
      "Waiting for player 2 to join at 127.0.0.1:" + std::to_string(match->link().port()) + ", code ORBIT7...";
  ASSERT_TRUE(run_until([&] { return play.status().text().toStdString() == waiting; }))
      << play.status().text().toStdString();
  EXPECT_FALSE(play.status().isHidden());
  auto stranger = net::Net_Match::join({"127.0.0.1", match->link().port()}, error);  // without the code
  ASSERT_TRUE(stranger) << error;
  ASSERT_TRUE(run_until([&] { return stranger->service(0) == net::Net_Match::Phase::Ended; }));
  EXPECT_EQ(stranger->message(), "The host wants a join code: ask the host for it");
  ASSERT_TRUE(run_until([&] { return play.status().text().toStdString() == waiting + " (1 refused)"; }))
      << play.status().text().toStdString();
}

// Full screen on the switch's page is the picker's window: both ends run the pick, one changes.
TEST(Net_Play_Windows, full_screen_picked_on_the_switch_page_changes_the_pickers_window_alone) {
  Two_Windows w(1, {{"Switch_Scan_Millisec_SpinEdit", "0"}});  // the light moves by the keys alone
  ASSERT_TRUE(run_until([&] { return w.ticked(10); }));
  w.joiner_switch();
  ASSERT_TRUE(run_until([&] { return w.joiner->main->Game_Mode() == Mode_Co_Op; }));
  w.key_at(*w.joiner, Qt::Key_Escape);
  const std::size_t switch_settings = w.joiner->main->Pause_Buttons.size() - 1;
  for (std::size_t i = 0; i < switch_settings; ++i) w.key_at(*w.joiner, Qt::Key_Tab);
  w.key_at(*w.joiner, Qt::Key_Return);
  ASSERT_TRUE(w.host->main->Switch_Settings_GroupBox->isVisible());
  ASSERT_TRUE(w.joiner->main->Switch_Settings_GroupBox->isVisible());
  const auto full_screen = [](const Driven_Cabinet& end) {
    const QAbstractButton* lit = end.main->Switch_Page_Light().lit_button();
    return lit && lit->objectName() == "Switch_Full_Screen_BitBtn";
  };
  for (int i = 0; i < 20 && !full_screen(*w.joiner); ++i) w.key_at(*w.host, Qt::Key_Tab);
  ASSERT_TRUE(full_screen(*w.joiner));
  ASSERT_TRUE(full_screen(*w.host));
  w.joiner_switch();  // the joiner's switch picks it
  const std::uint32_t after = w.joiner_play->ticks() + 5;
  ASSERT_TRUE(run_until([&] { return w.ticked(after); }));
  EXPECT_TRUE(w.joiner->main->isFullScreen());
  EXPECT_FALSE(w.host->main->isFullScreen());
  w.key_at(*w.host, Qt::Key_Return);  // the host's Enter picks it again, for the host's window
  EXPECT_TRUE(w.host->main->isFullScreen());
  EXPECT_TRUE(w.joiner->main->isFullScreen());
  EXPECT_EQ(w.host_match->phase(), net::Net_Match::Phase::Playing) << w.host_match->message();
}

// Demo, Exit or a new game picked on the shared panel ends the network game on both ends: the
// picker's window goes on with what it picked (its Demo: its player's own), the other end's is
// told who left and handed back to its player's own game (the program builds it anew; here
// the hand-over is heard).
TEST(Net_Play_Windows, a_player_who_leaves_by_the_panel_ends_the_network_game_and_the_other_end_is_told) {
  const struct {
    const char* what;
    bool joiner_leaves;
    int button;  // on the pause panel
    std::uint16_t leaver_mode;
  } cases[] = {
      {"demo", true, Panel_Demo, Mode_Demo},
      {"a new game", true, Panel_Start_Deathmatch, Mode_Deathmatch},
      {"exit", false, Panel_Exit, Mode_Exiting},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Two_Windows w(1, {{"Switch_Scan_Millisec_SpinEdit", "0"}});  // the light moves by the keys alone
    std::vector<std::string> host_told, joiner_told;
    w.host_play->Ended = [&](const std::string& message) { host_told.push_back(message); };
    w.joiner_play->Ended = [&](const std::string& message) { joiner_told.push_back(message); };
    ASSERT_TRUE(run_until([&] { return w.ticked(10); }));
    w.joiner_switch();
    ASSERT_TRUE(run_until([&] { return w.host->main->Game_Mode() == Mode_Co_Op; }));
    Driven_Cabinet& leaver = c.joiner_leaves ? *w.joiner : *w.host;
    Net_Play& leaver_play = c.joiner_leaves ? *w.joiner_play : *w.host_play;
    const std::vector<std::string>& other_told = c.joiner_leaves ? host_told : joiner_told;
    w.key_at(leaver, Qt::Key_Escape);
    for (int i = 0; i < 12 && leaver.main->Cabinet_Value().pause_light.lit != c.button; ++i)
      w.key_at(leaver, Qt::Key_Tab);
    ASSERT_EQ(leaver.main->Cabinet_Value().pause_light.lit, c.button);
    w.key_at(leaver, Qt::Key_Return);
    // "Leave this game?" has No lit first: the answer is the leaver's Yes.
    ASSERT_TRUE(leaver.main->Cabinet_Value().confirm_shown);
    w.key_at(leaver, Qt::Key_Tab);
    leaver.key(Qt::Key_Return, true);
    leaver.key(Qt::Key_Return, false);
    ASSERT_TRUE(run_until([&] { return !other_told.empty(); }, 10000));
    EXPECT_EQ(other_told,
              std::vector<std::string>{std::string("Player ") + (c.joiner_leaves ? "2" : "1") + " has left the game"});
    // The other end may have run the leaving tick first.
    EXPECT_TRUE(run_until([&] { return leaver.main->Game_Mode() == c.leaver_mode; }, 5000));
    // Its Demo hands the leaver back to its own game too, with nothing to tell.
    const std::vector<std::string>& leaver_told = c.joiner_leaves ? joiner_told : host_told;
    EXPECT_EQ(leaver_told, c.button == Panel_Demo ? std::vector<std::string>{""} : std::vector<std::string>{});
    // A window that exits says goodbye as it goes.
    if (c.leaver_mode == Mode_Exiting) (c.joiner_leaves ? w.joiner_play : w.host_play).reset();
    EXPECT_EQ(w.host_match->phase(), net::Net_Match::Phase::Ended);
    EXPECT_EQ(w.join_match->phase(), net::Net_Match::Phase::Ended);
    if (c.button != Panel_Start_Deathmatch) continue;
    // The leaver plays on alone with the game it picked.
    EXPECT_EQ(leaver_play.message(), "You left the network game");
    const std::uint32_t at = leaver_play.ticks();
    ASSERT_TRUE(run_until([&] { return leaver_play.ticks() >= at + 10; }));
    EXPECT_EQ(leaver.main->Game_Mode(), c.leaver_mode);
  }
}

// An end that goes away without a word (its machine lost) is a player who left, too.
TEST(Net_Play_Windows, a_vanished_host_hands_the_joiners_window_back_with_who_left) {
  // Not waited for: a quiet line is otherwise given time to come back.
  Two_Windows w(1, {{"Net_Reconnect_Seconds", "0"}});
  std::vector<std::string> told;
  w.joiner_play->Ended = [&](const std::string& message) { told.push_back(message); };
  ASSERT_TRUE(run_until([&] { return w.ticked(10); }));
  w.joiner_switch();
  ASSERT_TRUE(run_until([&] { return w.joiner->main->Game_Mode() == Mode_Co_Op; }));
  w.host_match->link().vanish();
  w.host_play.reset();
  ASSERT_TRUE(run_until([&] { return !told.empty(); }, 10000));
  EXPECT_EQ(told, std::vector<std::string>{"Player 1 has left the game"});
  EXPECT_EQ(w.joiner_play->status().text().toStdString(), "Player 1 has left the game");
}

// A line gone quiet in the windows waits for the other end, counting down on the cabinet,
// then ends the game for this end as a player's leaving does: back to its own demo.
TEST(Net_Play_Windows, a_quiet_line_is_waited_for_then_hands_the_window_back) {
  Two_Windows w(1, {{"Net_Reconnect_Seconds", "2"}});
  std::vector<std::string> told;
  w.joiner_play->Ended = [&](const std::string& message) { told.push_back(message); };
  ASSERT_TRUE(run_until([&] { return w.ticked(10); }));
  w.joiner_switch();
  ASSERT_TRUE(run_until([&] { return w.joiner->main->Game_Mode() == Mode_Co_Op; }));
  w.host_match->link().vanish();
  w.host_play.reset();
  bool counted_down = false;
  ASSERT_TRUE(run_until(
      [&] {
        counted_down = counted_down || w.joiner_play->status().text().startsWith("Waiting for player 1 \u2014 ");
        return !told.empty();
      },
      15000));
  EXPECT_TRUE(counted_down) << "the cabinet said nothing while it waited";
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "The line stayed quiet for 2 s: the network game is over");
}

// Who left, read from the two players' inputs alone: the one who pressed or let go of
// something as the question was answered, never one merely holding a switch to steer.
TEST(Net_Play_Windows, the_player_who_answers_the_question_is_the_one_who_left) {
  testing::ensure_application();
  QTemporaryDir folder;
  const struct {
    const char* what;
    net::Net_Input other;  // the other player's input on every tick
    int answering;         // 1 or 2
  } cases[] = {
      {"the other idle", 0, 1},
      {"the other holding its switch", Input_Fire, 1},
      {"player 2 answers, player 1 holding", Input_Fire, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rollback_Cabinet rolled(folder.filePath("own.INI").toStdString(),
                            {{"Next_Game_Type_RadioGroup", "1"}, {"Switch_Scan_Millisec_SpinEdit", "0"}});
    ASSERT_NE(rolled.driver->state(), nullptr);
    Driven_Cabinet& cabinet = rolled.cabinet;
    Cabinet_Rollback& game = *rolled.game;
    const auto tick = [&](net::Net_Input answer) {
      std::array<net::Net_Input, 2> inputs{};
      inputs[static_cast<std::size_t>(c.answering - 1)] = answer;
      inputs[static_cast<std::size_t>(2 - c.answering)] = c.other;
      game.advance_tick(inputs, false);
      for (int i = 0; i < 3; ++i) {
        inputs[static_cast<std::size_t>(c.answering - 1)] = 0;
        game.advance_tick(inputs, false);
      }
    };
    tick(Input_Start_Pressed);
    for (int i = 0; i < 20; ++i) tick(0);
    ASSERT_EQ(cabinet.main->Game_Mode(), Mode_Co_Op);
    tick(Input_Pause_Pressed);
    tick(Input_Panel_Next);  // Demo
    tick(Input_Panel_Press);
    ASSERT_TRUE(cabinet.main->Cabinet_Value().confirm_shown);
    EXPECT_EQ(game.leave().choice, Leave_Choice::None);
    tick(Input_Panel_Next);  // Yes
    tick(Input_Panel_Press);
    EXPECT_EQ(cabinet.main->Game_Mode(), Mode_Demo);
    EXPECT_EQ(game.leave().choice, Leave_Choice::Demo);
    EXPECT_EQ(game.leave().player, c.answering);
  }
}

// A game handed to another machine while a one-switch player holds the switch (a player
// who comes back, a watcher): when the hold becomes a pause, the machine that took the game
// puts back the same steering the sender does, and the two games stay one.
TEST(Cabinet_Rollback_Handover, a_hold_under_way_becomes_the_same_pause_on_the_machine_handed_the_game) {
  testing::ensure_application();
  QTemporaryDir folder;
  Rollback_Cabinet sender(folder.filePath("sender.INI").toStdString(), {{"Next_Game_Type_RadioGroup", "1"}});
  Rollback_Cabinet taker(folder.filePath("taker.INI").toStdString(), {{"Next_Game_Type_RadioGroup", "1"}});
  ASSERT_TRUE(sender.driver->state() && taker.driver->state());
  const auto tick = [](Rollback_Cabinet& end, net::Net_Input player_1) {
    end.game->advance_tick({player_1, 0}, false);
  };
  tick(sender, Input_Start_Pressed);
  for (int i = 0; i < 20; ++i) tick(sender, 0);
  ASSERT_EQ(sender.cabinet.main->Game_Mode(), Mode_Co_Op);
  // Player 1's switch goes down and stays down: the rocket turns and fires, then the hold pauses.
  for (int i = 0; i < 40; ++i) tick(sender, Input_Fire);
  ASSERT_FALSE(sender.cabinet.main->Settings()->Paused());
  const std::vector<std::uint8_t> handed = sender.game->pack_state();
  std::string why;
  ASSERT_TRUE(taker.game->take_state(handed, sender.game->state_hash(), why)) << why;
  int paused_at = -1;
  for (int i = 0; i < 400 && paused_at < 0; ++i) {
    tick(sender, Input_Fire);
    tick(taker, Input_Fire);
    ASSERT_EQ(taker.game->state_hash(), sender.game->state_hash()) << "tick " << i << " after the handover";
    if (sender.cabinet.main->Settings()->Paused()) paused_at = i;
  }
  ASSERT_GE(paused_at, 0) << "the hold paused the game";
  EXPECT_TRUE(taker.cabinet.main->Settings()->Paused());
  for (int i = 0; i < 10; ++i) {
    tick(sender, 0);
    tick(taker, 0);
  }
  EXPECT_EQ(taker.game->state_hash(), sender.game->state_hash());
}

}  // namespace
}  // namespace orbivar
