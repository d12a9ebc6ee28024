// Two game processes on 127.0.0.1, each driven by its own input file, play co-op and
// deathmatch directly and through a lossy relay and end in the same state, the joiner giving
// the code the host printed; a joiner with no host or the wrong code says why and exits 1,
// and a host whose joiner is killed says so and stops. Through a real TURN relay (coturn),
// both ends play to the same hash; a wrong or missing relay password stops with one line
// that never shows it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "net/Coturn.h"
#include "net/Udp_Relay.h"
#include "support/Locale_Available.h"

namespace orbivar {
namespace {

using Clock = std::chrono::steady_clock;

class Netplay : public ::testing::Test {
 protected:
  std::unique_ptr<QProcess> start(const QStringList& args, const QString& locale = "C") {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ALSOFT_DRIVERS", "null");
    env.insert("LC_ALL", locale);
    process->setProcessEnvironment(env);
    process->start(QString(ORBIVAR_BUILD_DIR) + "/orbivar", args);
    EXPECT_TRUE(process->waitForStarted(10000));
    return process;
  }
  QString write(const char* name, const std::string& text) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.c_str());
    return folder.filePath(name);
  }
  struct Host_Line {
    int port = -1;
    QString code;
  };
  // The host says where to join it and with which code before it waits.
  static Host_Line host_line(QProcess& host, std::string& out) {
    const auto give_up = Clock::now() + std::chrono::seconds(60);
    const QRegularExpression said("netplay: others join at [^ ]+:(\\d+) code (\\w+) \\(by [^)]+\\)\n");
    while (Clock::now() < give_up && host.state() == QProcess::Running) {
      host.waitForReadyRead(100);
      out += host.readAllStandardOutput().toStdString();
      const auto match = said.match(QString::fromStdString(out));
      if (match.hasMatch()) return {match.captured(1).toInt(), match.captured(2)};
    }
    return {};
  }
  // Waits for both, pumping the relay if there is one; bounded in time.
  static bool wait_both(QProcess& a, QProcess& b, net::test::Udp_Relay* relay) {
    const auto give_up = Clock::now() + std::chrono::seconds(150);
    while (Clock::now() < give_up) {
      if (relay) relay->pump();
      a.waitForFinished(relay ? 1 : 50);
      b.waitForFinished(relay ? 0 : 50);
      if (a.state() == QProcess::NotRunning && b.state() == QProcess::NotRunning) return true;
    }
    a.kill();
    b.kill();
    return false;
  }
  static std::string line_of(const std::string& out, const std::string& start) {
    const auto at = out.find("\n" + start);
    if (at == std::string::npos) return out.rfind(start, 0) == 0 ? out.substr(0, out.find('\n')) : "";
    return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
  }

  QTemporaryDir folder;
};

// Player 1 starts the game from the demo; each end then plays its own switch (Space).
std::string input_file(int game_type, int first_press, int every) {
  // Seed and settings depend on the game type alone, so the files of both ends agree on them and
  // differ just in their key presses.
  std::string text = "orbivar-input 1\nseed 31\nsetting Next_Game_Type_RadioGroup=" + std::to_string(game_type) +
                     "\nsetting Number_Of_Saucers_On_Screen_At_Once_SpinEdit=6\n";
  // The key is held for half of each period. With first_press 5 and every 14 it goes down at 5, up
  // at 12, down again at 19, and the last press is at 369 with its release at 376, well inside a
  // run of 400 ticks.
  for (int tick = first_press; tick < 380; tick += every)
    text += std::to_string(tick) + " down 32\n" + std::to_string(tick + every / 2) + " up 32\n";
  return text;
}

// Each end's own delay and rollback limit, from its own input file's setting lines: the
// host's lines travel to the joiner as the game's, but these two stay each end's own.
struct End_Net_Settings {
  int delay = -1, limit = -1;  // -1: the factory value, no line
  std::string lines() const {
    return (delay >= 0 ? "setting Net_Input_Delay_Ticks=" + std::to_string(delay) + "\n" : std::string()) +
           (limit >= 0 ? "setting Net_Max_Rollback_Ticks=" + std::to_string(limit) + "\n" : std::string());
  }
};

TEST_F(Netplay, two_processes_end_in_the_same_game_directly_and_through_a_lossy_relay) {
  const struct {
    const char* what;
    int game_type;
    std::optional<net::test::Relay_Model> relay;
    End_Net_Settings host, joiner;
  } cases[] = {
      {"co-op on loopback", 1, std::nullopt, {}, {}},
      {"deathmatch on loopback, input delay 3 here and 1 there", 2, std::nullopt, {.delay = 3}, {.delay = 1}},
      {"co-op, 70 ms each way, 5 % lost, rollback limits 2 and 3",
       1,
       net::test::Relay_Model{.delay_ms = 70, .jitter_ms = 4, .loss = 0.05},
       {.limit = 2},
       {.limit = 3}},
  };
  for (const auto& c : cases) {
    const QString host_file = write("host.txt", input_file(c.game_type, 5, 14) + c.host.lines());
    const QString joiner_file = write("joiner.txt", input_file(c.game_type, 12, 22) + c.joiner.lines());
    // The host on a German desktop where there is one: the lines scripts read stay the C locale's.
    auto host = start({"--host", "127.0.0.1:0", "--timedemo", "400", "--input", host_file},
                      test::Locale_Available("de_DE.UTF-8") ? "de_DE.UTF-8" : "C");
    std::string host_out;
    const auto [port, code] = host_line(*host, host_out);
    ASSERT_GT(port, 0) << c.what << ": " << host_out << host->readAllStandardError().toStdString();
    EXPECT_EQ(code.size(), 6) << code.toStdString();
    std::optional<net::test::Udp_Relay> relay;
    int join_port = port;
    if (c.relay) {
      relay.emplace(static_cast<std::uint16_t>(port), *c.relay, 5);
      join_port = relay->port();
    }
    auto joiner = start({"--join", "127.0.0.1:" + QString::number(join_port), "--code", code, "--timedemo", "400",
                         "--input", joiner_file});
    ASSERT_TRUE(wait_both(*host, *joiner, relay ? &*relay : nullptr)) << c.what;
    host_out += host->readAllStandardOutput().toStdString();
    const std::string joiner_out = joiner->readAllStandardOutput().toStdString();
    const std::string host_err = host->readAllStandardError().toStdString();
    const std::string joiner_err = joiner->readAllStandardError().toStdString();
    ASSERT_EQ(host->exitCode(), 0) << c.what << "\n" << host_out << host_err;
    ASSERT_EQ(joiner->exitCode(), 0) << c.what << "\n" << joiner_out << joiner_err;
    const std::string state = line_of(host_out, "state: ");
    EXPECT_NE(state, "") << host_out;
    EXPECT_EQ(line_of(joiner_out, "state: "), state) << c.what;
    EXPECT_NE(line_of(host_out, "hash: "), "") << c.what;
    EXPECT_EQ(line_of(joiner_out, "hash: "), line_of(host_out, "hash: ")) << c.what;
    const QRegularExpression shape(
        "^netplay: ticks 400, rollbacks \\d+, longest rollback (\\d+), stalls \\d+, waits \\d+, input delay "
        "(\\d+)-(\\d+), rtt-ms \\d+ \\(mean \\d+\\), mismatches 0, reconnections 0, watchers 0$");
    const std::pair<const std::string*, const End_Net_Settings*> ends[] = {{&host_out, &c.host},
                                                                           {&joiner_out, &c.joiner}};
    for (const auto& [out, own] : ends) {
      const std::string netplay = line_of(*out, "netplay: ticks");
      const auto figures = shape.match(QString::fromStdString(netplay));
      EXPECT_TRUE(figures.hasMatch()) << c.what << ": " << netplay;
      std::printf("%s: %s\n", c.what, netplay.c_str());
      // A line's number is a delay that stays; without one the delay follows the trip: 70 ms
      // is more than two ticks of 30 ms, so there it covers that. No rollback is deeper than
      // the end's limit (the factory's is 8).
      const int limit = own->limit >= 0 ? own->limit : 8;
      if (own->delay >= 0) {
        EXPECT_EQ(figures.captured(2).toInt(), own->delay) << c.what << ": " << netplay;
        EXPECT_EQ(figures.captured(3).toInt(), own->delay) << c.what << ": " << netplay;
      } else {
        EXPECT_GE(figures.captured(3).toInt(), c.relay ? 3 : 0) << c.what << ": " << netplay;
      }
      EXPECT_LE(figures.captured(1).toInt(), limit) << c.what << ": " << netplay;
    }
    std::printf("%s: %s\n", c.what, state.c_str());
  }
}

// The real game over a long line: the delay follows the trip, the joiner waits out its
// start's trip, and the time sync keeps the ends together, so few ticks stall or wait. The
// aims are 1 % stalled at 150 ms with 2 % lost, and 2 % stalled and 3 % slow at 250 ms; the
// bounds are looser so a loaded machine does not fail them.
TEST_F(Netplay, over_a_long_line_few_ticks_stall_and_the_game_keeps_its_pace) {
  const struct {
    const char* what;
    net::test::Relay_Model relay;
    double most_stalled, most_slow;
  } lines[] = {
      {"co-op, 150 ms each way, 2 % lost", {.delay_ms = 150, .jitter_ms = 2, .loss = 0.02}, 0.03, 0.06},
      {"co-op, 250 ms each way", {.delay_ms = 250, .jitter_ms = 2}, 0.04, 0.06},
      {"co-op, 240-260 ms each way, 1 % lost", {.delay_ms = 240, .jitter_ms = 20, .loss = 0.01}, 0.04, 0.06},
  };
  constexpr int Ticks = 600;
  const QRegularExpression figures(
      "^netplay: ticks 600, rollbacks \\d+, longest rollback \\d+, stalls (\\d+), waits "
      "(\\d+), input delay \\d+-\\d+, rtt-ms \\d+ \\(mean \\d+\\), mismatches 0, reconnections 0, watchers 0$");
  for (const auto& line : lines) {
    const QString host_file = write("host.txt", input_file(1, 5, 14));
    const QString joiner_file = write("joiner.txt", input_file(1, 12, 22));
    auto host = start({"--host", "127.0.0.1:0", "--timedemo", QString::number(Ticks), "--input", host_file});
    std::string host_out;
    const auto [port, code] = host_line(*host, host_out);
    ASSERT_GT(port, 0) << line.what << ": " << host_out << host->readAllStandardError().toStdString();
    net::test::Udp_Relay relay(static_cast<std::uint16_t>(port), line.relay, 11);
    auto joiner = start({"--join", "127.0.0.1:" + QString::number(relay.port()), "--code", code, "--timedemo",
                         QString::number(Ticks), "--input", joiner_file});
    ASSERT_TRUE(wait_both(*host, *joiner, &relay)) << line.what;
    host_out += host->readAllStandardOutput().toStdString();
    const std::string joiner_out = joiner->readAllStandardOutput().toStdString();
    ASSERT_EQ(host->exitCode(), 0) << line.what << "\n" << host_out << host->readAllStandardError().toStdString();
    ASSERT_EQ(joiner->exitCode(), 0) << line.what << "\n" << joiner_out << joiner->readAllStandardError().toStdString();
    EXPECT_EQ(line_of(joiner_out, "hash: "), line_of(host_out, "hash: ")) << line.what;
    for (const std::string* out : std::array<const std::string*, 2>{&host_out, &joiner_out}) {
      const std::string netplay = line_of(*out, "netplay: ticks");
      const auto found = figures.match(QString::fromStdString(netplay));
      ASSERT_TRUE(found.hasMatch()) << line.what << ": " << netplay;
      // Every tick that stalls or waits is a tick's time the game does not move on.
      const double stalled = found.captured(1).toDouble() / Ticks;
      const double slow = (found.captured(1).toDouble() + found.captured(2).toDouble()) / Ticks;
      std::printf("%s, %s: %s (stalled %.1f %%, slow %.1f %%)\n", line.what, out == &host_out ? "host" : "joiner",
                  netplay.c_str(), 100.0 * stalled, 100.0 * slow);
      EXPECT_LE(stalled, line.most_stalled) << line.what << ": " << netplay;
      EXPECT_LE(slow, line.most_slow) << line.what << ": " << netplay;
    }
  }
}

// The line goes quiet mid-game: both ends stand, the joiner calls again by itself (or a joiner
// started again joins), the host hands its game over and both end as one game; past the
// host's wait, both end the game alike.
TEST_F(Netplay, a_quiet_line_hands_the_game_over_on_its_return_or_ends_it_on_both_ends) {
  enum class Trouble { Outage, Joiner_Killed, Outage_Past_The_Wait };
  const struct {
    const char* what;
    Trouble trouble;
    const char* host_lines;
  } cases[] = {
      {"a 6 s outage", Trouble::Outage, ""},
      {"the joiner killed and started again", Trouble::Joiner_Killed, ""},
      {"an outage longer than the host's 3 s", Trouble::Outage_Past_The_Wait, "setting Net_Reconnect_Seconds=3\n"},
  };
  for (const auto& c : cases) {
    const QString host_file = write("host.txt", input_file(1, 5, 14) + c.host_lines);
    const QString joiner_file = write("joiner.txt", input_file(1, 12, 22));
    auto host = start({"--host", "127.0.0.1:0", "--timedemo", "400", "--input", host_file});
    std::string host_out, host_err;
    const auto [port, code] = host_line(*host, host_out);
    ASSERT_GT(port, 0) << c.what << ": " << host_out;
    net::test::Udp_Relay relay(static_cast<std::uint16_t>(port), {}, 7);
    const QStringList joiner_args{
        "--join",   "127.0.0.1:" + QString::number(relay.port()), "--code", code, "--timedemo", "400", "--input",
        joiner_file};
    auto joiner = start(joiner_args);
    std::unique_ptr<QProcess> first_joiner;
    std::optional<Clock::time_point> begun, cut, healed;
    const auto give_up = Clock::now() + std::chrono::seconds(120);
    while (Clock::now() < give_up && (host->state() == QProcess::Running || joiner->state() == QProcess::Running)) {
      relay.pump();
      host->waitForFinished(1);
      joiner->waitForFinished(0);
      host_err += host->readAllStandardError().toStdString();
      if (!begun && host_err.find("game begins") != std::string::npos) begun = Clock::now();
      if (begun && !cut && Clock::now() - *begun > std::chrono::seconds(3)) {
        cut = Clock::now();
        if (c.trouble == Trouble::Joiner_Killed) {
          joiner->kill();
          joiner->waitForFinished(5000);
        } else {
          relay.set_model({.loss = 1.0});
        }
      }
      if (cut && !healed) {
        if (c.trouble == Trouble::Outage && Clock::now() - *cut > std::chrono::seconds(6)) {
          relay.set_model({});
          healed = Clock::now();
        }
        // Started again once the host knows its player is gone, as a player would.
        if (c.trouble == Trouble::Joiner_Killed && host_err.find("Waiting for player 2") != std::string::npos) {
          first_joiner = std::exchange(joiner, start(joiner_args));
          healed = Clock::now();
        }
      }
    }
    host->kill();
    joiner->kill();
    ASSERT_TRUE(cut) << c.what << ": " << host_err;
    host->waitForFinished(5000);
    joiner->waitForFinished(5000);
    host_out += host->readAllStandardOutput().toStdString();
    host_err += host->readAllStandardError().toStdString();
    const std::string joiner_out = joiner->readAllStandardOutput().toStdString();
    const std::string joiner_err = joiner->readAllStandardError().toStdString();
    const std::string both =
        c.what + std::string("\nhost:\n") + host_out + host_err + "joiner:\n" + joiner_out + joiner_err;
    // Both stood still and said why, the cabinet counting down the wait.
    EXPECT_NE(host_err.find("Waiting for player 2 \u2014 "), std::string::npos) << both;
    if (c.trouble != Trouble::Joiner_Killed) {
      EXPECT_NE(joiner_err.find("Waiting for player 1 \u2014 "), std::string::npos) << both;
    }
    if (c.trouble == Trouble::Outage_Past_The_Wait) {
      EXPECT_EQ(host->exitCode(), 1) << both;
      EXPECT_EQ(joiner->exitCode(), 1) << both;
      const std::string said = "orbivar: The line stayed quiet for 3 s: the network game is over\n";
      EXPECT_NE(host_err.find(said), std::string::npos) << both;
      EXPECT_NE(joiner_err.find(said), std::string::npos) << both;
      EXPECT_EQ(line_of(host_out, "hash: "), "") << both;
      continue;
    }
    ASSERT_EQ(host->exitCode(), 0) << both;
    ASSERT_EQ(joiner->exitCode(), 0) << both;
    EXPECT_NE(line_of(host_out, "hash: "), "") << both;
    EXPECT_EQ(line_of(joiner_out, "hash: "), line_of(host_out, "hash: ")) << both;
    EXPECT_EQ(line_of(joiner_out, "state: "), line_of(host_out, "state: ")) << both;
    const std::string* outs[] = {&host_out, &joiner_out};
    for (const std::string* out : outs) {
      const std::string netplay = line_of(*out, "netplay: ticks");
      EXPECT_NE(netplay.find("mismatches 0, reconnections 1, watchers 0"), std::string::npos) << both;
      std::printf("%s: %s\n", c.what, netplay.c_str());
    }
    std::printf("%s: %s\n", c.what, line_of(host_out, "hash: ").c_str());
  }
}

// Watchers come in mid-game, one on a line of 400 ms each way: each is handed the game as it
// stands and ends on the players' hash, and the players do not wait for either.
TEST_F(Netplay, watchers_joined_mid_game_end_with_the_players_hash_and_a_slow_one_holds_nobody_back) {
  const QString host_file = write("host.txt", input_file(1, 5, 14));
  const QString joiner_file = write("joiner.txt", input_file(1, 12, 22));
  auto host = start({"--host", "127.0.0.1:0", "--timedemo", "500", "--input", host_file});
  std::string host_out, host_err;
  const auto [port, code] = host_line(*host, host_out);
  ASSERT_GT(port, 0) << host_out;
  auto joiner = start(
      {"--join", "127.0.0.1:" + QString::number(port), "--code", code, "--timedemo", "500", "--input", joiner_file});
  net::test::Udp_Relay slow_line(static_cast<std::uint16_t>(port), {.delay_ms = 400}, 3);
  std::unique_ptr<QProcess> watcher, slow_watcher;
  std::optional<Clock::time_point> begun;
  const auto give_up = Clock::now() + std::chrono::seconds(90);
  const auto running = [](const std::unique_ptr<QProcess>& p) { return p && p->state() == QProcess::Running; };
  while (Clock::now() < give_up &&
         (running(host) || running(joiner) || running(watcher) || running(slow_watcher) || !watcher)) {
    slow_line.pump();
    for (auto* p : {&host, &joiner, &watcher, &slow_watcher})
      if (*p) (*p)->waitForFinished(p == &host ? 1 : 0);
    host_err += host->readAllStandardError().toStdString();
    if (!begun && host_err.find("game begins") != std::string::npos) begun = Clock::now();
    // About tick 200 of the players' game.
    if (begun && !watcher && Clock::now() - *begun > std::chrono::seconds(6)) {
      watcher = start({"--watch", "127.0.0.1:" + QString::number(port), "--code", code, "--timedemo", "500"});
      slow_watcher =
          start({"--watch", "127.0.0.1:" + QString::number(slow_line.port()), "--code", code, "--timedemo", "500"});
    }
    if (!running(host) && !begun) break;
  }
  for (auto* p : {&host, &joiner, &watcher, &slow_watcher})
    if (*p) (*p)->kill();
  ASSERT_TRUE(watcher) << host_err;
  std::string outs[4], errs[4];
  const char* names[4] = {"host", "joiner", "watcher", "slow watcher"};
  QProcess* processes[4] = {host.get(), joiner.get(), watcher.get(), slow_watcher.get()};
  std::string all;
  for (int i = 0; i < 4; ++i) {
    processes[i]->waitForFinished(5000);
    outs[i] = (i == 0 ? host_out : std::string()) + processes[i]->readAllStandardOutput().toStdString();
    errs[i] = (i == 0 ? host_err : std::string()) + processes[i]->readAllStandardError().toStdString();
    all += std::string(names[i]) + ":\n" + outs[i] + errs[i];
  }
  const std::string hash = line_of(outs[0], "hash: ");
  ASSERT_NE(hash, "") << all;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(processes[i]->exitCode(), 0) << names[i] << "\n" << all;
    EXPECT_EQ(line_of(outs[i], "hash: "), hash) << names[i] << "\n" << all;
    EXPECT_EQ(line_of(outs[i], "state: "), line_of(outs[0], "state: ")) << names[i];
    std::printf("%s: %s\n", names[i], line_of(outs[i], "netplay: ").c_str());
  }
  // Handed the game well into it, not replayed from the start.
  for (int i = 2; i < 4; ++i) {
    const QRegularExpression from("watching the network game from tick (\\d+) \\((\\d+) bytes");
    const auto found = from.match(QString::fromStdString(errs[i]));
    ASSERT_TRUE(found.hasMatch()) << errs[i];
    EXPECT_GT(found.captured(1).toInt(), 120) << errs[i];
    EXPECT_LT(found.captured(2).toInt(), 8000) << errs[i];
  }
  EXPECT_NE(line_of(outs[0], "netplay: ").find(", watchers 2"), std::string::npos) << all;
  // The players run on loopback as with nobody watching: the slow line is the watcher's alone.
  const QRegularExpression stalls("stalls (\\d+),");
  for (int i = 0; i < 2; ++i) {
    const auto found = stalls.match(QString::fromStdString(line_of(outs[i], "netplay: ")));
    ASSERT_TRUE(found.hasMatch()) << all;
    EXPECT_LE(found.captured(1).toInt(), 10) << names[i] << "\n" << all;
  }
}

TEST_F(Netplay, a_failed_join_says_why_and_exits_1_and_a_lost_joiner_stops_the_host) {
  const QString file = write("alone.txt", input_file(1, 5, 14));
  // A port that is bound and silent: nothing there will ever answer.
  net::test::Udp_Relay silent(9, net::test::Relay_Model{.loss = 1.0}, 1);
  auto joiner = start({"--join", "127.0.0.1:" + QString::number(silent.port()), "--timedemo", "50", "--input", file});
  ASSERT_TRUE(joiner->waitForFinished(60000));
  EXPECT_EQ(joiner->exitCode(), 1);
  EXPECT_TRUE(joiner->readAllStandardOutput().toStdString().starts_with(
      "netplay: join failed: No host answered at 127.0.0.1:" + std::to_string(silent.port()) + " within 10 s\n"));

  // A host that waits for no one: the lost joiner ends its game at once.
  const QString no_wait = write("no_wait.txt", input_file(1, 5, 14) + "setting Net_Reconnect_Seconds=0\n");
  auto host = start({"--host", "127.0.0.1:0", "--timedemo", "2000", "--input", no_wait, "--code", "orbit7"});
  std::string host_out;
  const auto [port, code] = host_line(*host, host_out);
  ASSERT_GT(port, 0) << host_out;
  EXPECT_EQ(code, "ORBIT7");
  // Without the code, or with another, the host turns the joiner away at once, and goes on waiting.
  const struct {
    QStringList code;
    const char* says;
  } wrong[] = {
      {{}, "netplay: join failed: The host wants a join code: ask the host for it\n"},
      {{"--code", "ORBIT8"},
       "netplay: join failed: The host did not take the join code ORBIT8: ask the host for it "
       "again\n"},
  };
  for (const auto& w : wrong) {
    auto turned_away = start(
        QStringList{"--join", "127.0.0.1:" + QString::number(port), "--timedemo", "50", "--input", file} + w.code);
    ASSERT_TRUE(turned_away->waitForFinished(30000));
    EXPECT_EQ(turned_away->exitCode(), 1);
    EXPECT_EQ(turned_away->readAllStandardOutput().toStdString(), w.says);
  }
  auto lost = start(
      {"--join", "127.0.0.1:" + QString::number(port), "--code", "Orbit7", "--timedemo", "2000", "--input", file});
  std::string host_err;
  // Once the game runs on the host, the joiner is killed outright: no goodbye reaches the host.
  const auto give_up = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < give_up && host_err.find("game begins") == std::string::npos) {
    host->waitForReadyRead(100);
    host_err += host->readAllStandardError().toStdString();
  }
  ASSERT_NE(host_err.find("game begins"), std::string::npos) << host_err;
  lost->kill();
  ASSERT_TRUE(lost->waitForFinished(10000));
  ASSERT_TRUE(host->waitForFinished(60000));
  EXPECT_EQ(host->exitCode(), 1);
  host_err += host->readAllStandardError().toStdString();
  EXPECT_NE(host_err.find("Player 2 has left"), std::string::npos) << host_err;
}

// The windowed game hosts and joins inside the running program. A join that fails says why
// in a box and the program goes on with its game; a player whose program goes away ends the
// network game for the other, who is told so and whose program goes on too, as a watcher's does.
TEST_F(Netplay, windowed_games_that_fail_to_join_or_lose_their_other_end_go_on_running) {
  struct Running {
    std::unique_ptr<QProcess> process;
    std::string err;
    bool said(const std::string& text) {
      const auto give_up = Clock::now() + std::chrono::seconds(30);
      while (Clock::now() < give_up && err.find(text) == std::string::npos && process->state() == QProcess::Running) {
        process->waitForReadyRead(100);
        err += process->readAllStandardError().toStdString();
      }
      err += process->readAllStandardError().toStdString();
      return err.find(text) != std::string::npos;
    }
  };
  // A port that is bound and silent: nothing there will ever answer.
  net::test::Udp_Relay silent(9, net::test::Relay_Model{.loss = 1.0}, 1);
  Running unanswered{start({"--join", "127.0.0.1:" + QString::number(silent.port()), "--code", "ORBIT7"}), {}};
  Running host{start({"--host", "127.0.0.1:0", "--code", "ORBIT7"}), {}};
  std::string host_out;
  const auto [port, code] = host_line(*host.process, host_out);
  ASSERT_GT(port, 0) << host_out;
  const QString address = "127.0.0.1:" + QString::number(port);
  Running wrong{start({"--join", address, "--code", "ORBIT8"}), {}};
  ASSERT_TRUE(wrong.said("Joining failed: The host did not take the join code ORBIT8: ask the host for it again."))
      << wrong.err;
  Running joiner{start({"--join", address, "--code", "ORBIT7"}), {}};
  ASSERT_TRUE(joiner.said("the network game begins; this end is player 2")) << joiner.err;
  ASSERT_TRUE(host.said("the network game begins; this end is player 1")) << host.err;
  Running third{start({"--join", address, "--code", "ORBIT7"}), {}};
  ASSERT_TRUE(third.said("Joining failed: The host already has a second player.")) << third.err;
  // A watcher's window is handed the game under way, and the host counts it.
  Running watcher{start({"--watch", address, "--code", "ORBIT7"}), {}};
  ASSERT_TRUE(watcher.said("watching the network game from tick")) << watcher.err;
  ASSERT_TRUE(host.said("orbivar: 1 watching")) << host.err;
  QThread::msleep(3000);  // long enough for the players' hashes to reach the watcher a few times
  // The host's program is closed (as its player's Exit or a logout would).
  host.process->terminate();
  ASSERT_TRUE(host.process->waitForFinished(10000));
  EXPECT_EQ(host.process->exitCode(), 0);
  ASSERT_TRUE(joiner.said("Player 1 has left the game")) << joiner.err;
  ASSERT_TRUE(watcher.said("The watched game has ended")) << watcher.err;
  const QRegularExpression checked("the players' game checked alike (\\d+) times");
  const auto alike = checked.match(QString::fromStdString(watcher.err));
  ASSERT_TRUE(alike.hasMatch()) << watcher.err;
  EXPECT_GT(alike.captured(1).toInt(), 0) << watcher.err;
  ASSERT_TRUE(unanswered.said("Joining failed: No host answered at 127.0.0.1:" + std::to_string(silent.port()) +
                              " within 10 s."))
      << unanswered.err;
  // Each of them is still running its own game a while later, and closes as a game does.
  QThread::msleep(1500);
  for (Running* left : {&unanswered, &wrong, &joiner, &third, &watcher}) {
    EXPECT_EQ(left->process->state(), QProcess::Running) << left->err;
    left->process->terminate();
    ASSERT_TRUE(left->process->waitForFinished(10000));
    EXPECT_EQ(left->process->exitStatus(), QProcess::NormalExit) << left->err;
    EXPECT_EQ(left->process->exitCode(), 0) << left->err;
  }
}

// The relay's password reaches the processes as a scripted run gives it; set for one test.
class Relay_Password_Given {
 public:
  explicit Relay_Password_Given(const char* password) {
    if (password != nullptr) qputenv("ORBIVAR_RELAY_PASSWORD", password);
    // No desktop secret store to fall back on: asked, it answers at once that it is not there.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orbivar-test-bus");
  }
  ~Relay_Password_Given() {
    qunsetenv("ORBIVAR_RELAY_PASSWORD");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
};

std::string relay_line(std::uint16_t port) {
  return "setting Net_Relay=player@127.0.0.1:" + std::to_string(port) + "\n";
}

TEST_F(Netplay, two_processes_play_to_the_same_hash_through_a_turn_relay) {
  // Allocations last 8 s and the game about 13: each end must refresh its own to finish, and
  // nonces go stale after 3 s, so the refreshes are first refused for the nonce and asked again.
  net::test::Coturn relay("player", "letmein", 8, 3);
  if (!relay.why_not().empty()) GTEST_SKIP() << relay.why_not();
  const Relay_Password_Given password("letmein");
  const QString host_file = write("host.txt", input_file(2, 5, 14) + relay_line(relay.port()));
  const QString joiner_file = write("joiner.txt", input_file(2, 12, 22) + relay_line(relay.port()));
  auto host = start({"--host", "0", "--timedemo", "400", "--input", host_file});
  std::string host_out;
  const auto give_up = Clock::now() + std::chrono::seconds(30);
  const QRegularExpression said("netplay: others join at (127\\.0\\.0\\.1:(\\d+)) code (\\w+) \\(by relay\\)\n");
  QRegularExpressionMatch line;
  while (Clock::now() < give_up && host->state() == QProcess::Running && !line.hasMatch()) {
    host->waitForReadyRead(100);
    host_out += host->readAllStandardOutput().toStdString();
    line = said.match(QString::fromStdString(host_out));
  }
  ASSERT_TRUE(line.hasMatch()) << host_out << host->readAllStandardError().toStdString();
  // Someone else with an account on the relay but not the code is turned away through it,
  // and the host goes on waiting.
  auto stranger = start({"--join", line.captured(1), "--code", "WRONG1", "--timedemo", "50", "--input", joiner_file});
  ASSERT_TRUE(stranger->waitForFinished(30000));
  EXPECT_EQ(stranger->readAllStandardOutput().toStdString(),
            "netplay: join failed: The host did not take the join code WRONG1: ask the host for it again\n");
  // The address to give is the host's on the relay: the joiner joins it as it is.
  auto joiner =
      start({"--join", line.captured(1), "--code", line.captured(3), "--timedemo", "400", "--input", joiner_file});
  ASSERT_TRUE(wait_both(*host, *joiner, nullptr));
  host_out += host->readAllStandardOutput().toStdString();
  const std::string joiner_out = joiner->readAllStandardOutput().toStdString();
  const std::string host_err = host->readAllStandardError().toStdString();
  const std::string joiner_err = joiner->readAllStandardError().toStdString();
  ASSERT_EQ(host->exitCode(), 0) << host_out << host_err;
  ASSERT_EQ(joiner->exitCode(), 0) << joiner_out << joiner_err;
  EXPECT_NE(line_of(host_out, "hash: "), "");
  EXPECT_EQ(line_of(joiner_out, "hash: "), line_of(host_out, "hash: "));
  EXPECT_EQ(line_of(joiner_out, "state: "), line_of(host_out, "state: "));
  EXPECT_NE(line_of(joiner_out, "netplay: ticks 400,").find("mismatches 0"), std::string::npos) << joiner_out;
  std::printf("through the relay: %s\n", line_of(host_out, "netplay: ticks").c_str());
  const std::string log = relay.log();
  // The joiner's channel goes to the very address the host showed, and both allocations
  // were refreshed before they ran out.
  EXPECT_NE(log.find("peer 127.0.0.1:" + line.captured(2).toStdString() + " lifetime updated"), std::string::npos)
      << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
  // Each end gave its allocation back as it closed (a lifetime of 0), the stranger's included.
  std::size_t refreshes = 0, given_back = 0;
  for (const QString& log_line : QString::fromStdString(log).split('\n')) {
    if (!log_line.contains(": refreshed,")) continue;
    ++(log_line.endsWith(" lifetime=0") ? given_back : refreshes);
  }
  EXPECT_GE(refreshes, 2u);
  EXPECT_NE(log.find("error 438: Stale nonce"), std::string::npos) << "the nonce went stale at least once";
  EXPECT_EQ(given_back, 3u);
  for (const std::string& said_out : {host_out, joiner_out, host_err, joiner_err})
    EXPECT_EQ(said_out.find("letmein"), std::string::npos) << said_out;
  // Scripted runs read the settings file and never write the password into it.
  QFile settings(QString(ORBIVAR_BUILD_DIR) + "/Orbivar.INI");
  if (settings.open(QIODevice::ReadOnly)) {
    EXPECT_FALSE(settings.readAll().contains("letmein"));
  }
}

TEST_F(Netplay, a_wrong_or_missing_relay_password_stops_with_one_line_that_never_shows_it) {
  net::test::Coturn relay("player", "letmein");
  if (!relay.why_not().empty()) GTEST_SKIP() << relay.why_not();
  const QString file = write("relayed.txt", input_file(1, 5, 14) + relay_line(relay.port()));
  const std::string where = "The relay 127.0.0.1:" + std::to_string(relay.port());
  const std::string refused =
      where + " did not take the password of its user player (401 Unauthorized): check the relay password";
  const struct {
    const char* what;
    const char* password;  // null: none given
    QStringList role;
    std::string out, err;  // what the run says, on each
  } cases[] = {
      {"a joiner, wrong", "Letmein", {"--join", "127.0.0.1:50000"}, "netplay: join failed: " + refused + "\n", ""},
      {"a host, wrong", "Letmein", {"--host", "0"}, "", "orbivar: " + refused + "\n"},
      {"a joiner, none",
       nullptr,
       {"--join", "127.0.0.1:50000"},
       "netplay: join failed: The desktop's secret store could not be asked for the relay's password",
       ""},
  };
  for (const auto& c : cases) {
    const Relay_Password_Given password(c.password);
    auto run = start(QStringList{"--timedemo", "50", "--input", file} + c.role);
    ASSERT_TRUE(run->waitForFinished(30000)) << c.what;
    EXPECT_EQ(run->exitCode(), 1) << c.what;
    const std::string out = run->readAllStandardOutput().toStdString();
    const std::string err = run->readAllStandardError().toStdString();
    if (c.password != nullptr) {
      EXPECT_EQ(out, c.out) << c.what;
      EXPECT_NE(err.find(c.err), std::string::npos) << c.what << ": " << err;
      EXPECT_EQ((out + err).find(c.password), std::string::npos) << c.what;
    } else {
      EXPECT_TRUE(out.starts_with(c.out)) << c.what << ": " << out;
      EXPECT_NE(out.find("give it in ORBIVAR_RELAY_PASSWORD\n"), std::string::npos) << out;
      EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
  }
  // Nothing listening where the relay should be is told apart from a relay that refuses.
  const Relay_Password_Given password("letmein");
  const std::uint16_t nowhere = static_cast<std::uint16_t>(relay.port() == 65535 ? 65534 : relay.port() + 1);
  auto run = start({"--timedemo", "50", "--input", write("nowhere.txt", input_file(1, 5, 14) + relay_line(nowhere)),
                    "--join", "127.0.0.1:50000"});
  ASSERT_TRUE(run->waitForFinished(30000));
  EXPECT_EQ(run->readAllStandardOutput().toStdString(),
            "netplay: join failed: Nothing answers at the relay 127.0.0.1:" + std::to_string(nowhere) +
                " (is it running, and is the port right?)\n");
}

}  // namespace
}  // namespace orbivar
