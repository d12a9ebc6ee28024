// The real OpenAL Soft device. The library reads its configuration once per
// process, so each case runs a disabled child test in a fresh copy of this
// program with its own settings: a short scripted game written to a WAVE file
// by the library's file-writing backend, and a machine with no sound output.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "sound/Sound_Test_Engine.h"

extern char** environ;

namespace orbivar::testing {
namespace {

constexpr const char* Child_Folder = "ORBIVAR_SOUND_CHILD_FOLDER";

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs one disabled test of this program in a child process with the given
// extra environment (ALSOFT_* settings of ours replace any inherited ones);
// its output goes to stdout.txt and stderr.txt in `folder`. Gives the exit status.
int run_child(const std::string& test, const std::filesystem::path& folder, std::vector<std::string> extra_env) {
  std::vector<std::string> env_text;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "ALSOFT_", 7) != 0 && std::strncmp(*e, Child_Folder, std::strlen(Child_Folder)) != 0)
      env_text.emplace_back(*e);
  env_text.push_back(std::string(Child_Folder) + "=" + folder.string());
  for (std::string& e : extra_env) env_text.push_back(std::move(e));
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=" + test;
  std::string also_disabled = "--gtest_also_run_disabled_tests";
  char* argv[] = {program.data(), filter.data(), also_disabled.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, (folder / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, (folder / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void expect_child_passed(int status, const std::filesystem::path& folder) {
  EXPECT_EQ(status, 0) << "child output:\n" << read_text(folder / "stdout.txt") << read_text(folder / "stderr.txt");
}

bool in_child() { return std::getenv(Child_Folder) != nullptr; }

// ---- A machine without sound --------------------------------------------------------

TEST(Real_Sound_Output_Child, DISABLED_No_Device) {
  if (!in_child()) GTEST_SKIP() << "runs only as the child of No_Sound_Output";
  std::unique_ptr<Sound_Device> device = Open_Default_Sound_Device();
  ASSERT_NE(dynamic_cast<Silent_Sound_Device*>(device.get()), nullptr);
  Pcm_Sound sound{1, 22050, std::vector<std::int16_t>(100, 0)};
  const Sound_Device::Voice voice = device->create_voice(sound);
  EXPECT_NE(voice, 0u) << "slots still load, so the game plays on as usual";
  device->loop(voice);
  device->stop(voice);
  device->release_voice(voice);
}

TEST(Real_Sound_Output, Without_An_Output_The_Game_Goes_Silent_After_One_Line) {
  const auto folder = test_folder("no_device");
  const int status =
      run_child("Real_Sound_Output_Child.DISABLED_No_Device", folder, {"ALSOFT_DRIVERS=no_such_backend"});
  expect_child_passed(status, folder);
  const std::string errors = read_text(folder / "stderr.txt");
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find("without sound"), std::string::npos) << errors;
}

// ---- Waiting on the output ---------------------------------------------------------------

// Nanoseconds of sound the open device has mixed: a wait measured on it lasts the
// same stretch of output however busy the machine is.
std::int64_t output_clock_ns() {
  ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
  static const auto get_integer64 =
      reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
  if (get_integer64 == nullptr) return -1;
  ALCint64SOFT clock = 0;
  get_integer64(device, ALC_DEVICE_CLOCK_SOFT, 1, &clock);
  return clock;
}

// Returns once `milliseconds` more of output have been mixed; fails if the output stalls.
void wait_for_output(int milliseconds) {
  const std::int64_t start = output_clock_ns();
  ASSERT_GE(start, 0) << "the device keeps no clock of its output";
  const std::int64_t until = start + std::int64_t{milliseconds} * 1'000'000;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (output_clock_ns() < until) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the output's clock stopped";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// ---- A scripted game through the file-writing backend --------------------------------

struct Script_Step {
  const char* sound;  // the file whose start this step should leave in the output
  int milliseconds;
};

void run_sound_rules(TAnimation& engine) {
  for (int s = engine.Sprites_On_Screen_Count; s >= 1; --s) {
    const auto slot = static_cast<std::uint16_t>(s);
    engine.Rotate_Sound_Rule(slot);
    engine.Thrust_Sound_Rule(slot);
    engine.Motion_Sound_Rule(slot);
  }
}

// Frames of the game at the cabinet's 30 ms rhythm, running only the sound rules.
void play_frames(TAnimation& engine, int milliseconds) {
  for (int elapsed = 0; elapsed < milliseconds; elapsed += 30) {
    run_sound_rules(engine);
    wait_for_output(30);
  }
}

std::uint16_t define(TAnimation& engine, std::uint8_t sprite_class, std::uint8_t loop_motion) {
  const auto number = static_cast<std::uint16_t>(++engine.Sprite_Type_Count);
  TSprite_Types_Record& type = engine.Sprite_Types[number];
  type.Sprite_Class = sprite_class;
  type.Loop_Rotate_Sound = type.Loop_Thrust_Sound = loop_motion == 0 ? 1 : 0;
  type.Loop_Motion_Sound = loop_motion;
  type.Rotatable = sprite_class == Class_Rocket_Ship ? 1 : 0;
  type.Hit_Points = 1;
  return number;
}

TEST(Real_Sound_Output_Child, DISABLED_Scripted_Game) {
  if (!in_child()) GTEST_SKIP() << "runs only as the child of A_Scripted_Game";
  std::unique_ptr<Sound_Device> device = Open_Default_Sound_Device();
  ASSERT_EQ(dynamic_cast<Silent_Sound_Device*>(device.get()), nullptr) << "OpenAL Soft did not open its wave backend";
  Manual_Clock clock;
  Recording_Messages messages;
  Null_Message_Pump pump;
  Fake_Key_State keys;
  TAnimation engine("", 0, 0, 200, 150, Engine_Services{clock, messages, pump, keys, std::move(device)});
  messages.entries.clear();

  const std::uint16_t rocket = define(engine, Class_Rocket_Ship, 0);
  const std::uint16_t saucer = define(engine, Class_Saucer_Ship, 0);
  const std::uint16_t rocket_bullet = define(engine, Class_Rocket_Bullet, 1);
  const std::uint16_t saucer_bullet = define(engine, Class_Saucer_Bullet, 1);
  auto load = [&](const char* name, Sound_Device::Voice& slot) {
    EXPECT_TRUE(engine.Direct_Sound__Load_Sound_Into_Buffer(built_sound(name), slot)) << name;
  };
  load("RocketRotate.wav", engine.Sprite_Types[rocket].Rotate_Sound_Buffer);
  load("RocketThrust.wav", engine.Sprite_Types[rocket].Thrust_Sound_Buffer);
  load("Explosion.wav", engine.Sprite_Types[saucer].Destroyed_Sound_Buffer);
  load("RocketShooting.wav", engine.Sprite_Types[rocket_bullet].Motion_Sound_Buffer);
  load("SaucersShooting.wav", engine.Sprite_Types[saucer_bullet].Motion_Sound_Buffer);

  // Game start: the hum alone for a moment.
  engine.Set_Sound_Effects_Enabled(1);
  engine.Load_Background_Sound(built_sound("hum.wav"));
  engine.Start_Background_Sound();
  engine.Add_Sprite_To_Screen(rocket, 1, 50, 50, 0, 0, 1, 3, 0, 2, 0, 0);
  engine.Add_Sprite_To_Screen(saucer, 1, 100, 20, 1, 0, 0, 3, 0, 0, 0, 0);
  play_frames(engine, 400);
  // Turning, then thrusting, each for half a second.
  engine.Sprites_On_Screen[1].Rotate_Command = 2;
  play_frames(engine, 500);
  engine.Sprites_On_Screen[1].Rotate_Command = 0;
  engine.Sprites_On_Screen[1].Thrust_Command = 1;
  play_frames(engine, 500);
  engine.Sprites_On_Screen[1].Thrust_Command = 0;
  // A rocket bullet flies, is spent, then a saucer bullet flies and is spent.
  for (std::uint16_t bullet : {rocket_bullet, saucer_bullet}) {
    engine.Add_Sprite_To_Screen(bullet, 1, 60, 40, 0, -4, 0, 3, 0, 0, 0, 0);
    engine.Sprites_On_Screen[engine.Sprites_On_Screen_Count].Current_Speed = 4.0;
    play_frames(engine, 500);
    engine.Remove_Sprite_From_Screen(engine.Sprites_On_Screen_Count, 0);
  }
  // The saucer is shot down.
  engine.Sprites_On_Screen[2].Hit_Points_Left = 0;
  engine.Remove_Sprite_From_Screen(2, 1);
  play_frames(engine, 1100);
  // Paused: everything falls silent and the output is held, so its clock stands
  // still; the rules run on without starting anything.
  engine.Set_Sound_Effects_Enabled(0);
  for (int frame = 0; frame < 17; ++frame) run_sound_rules(engine);
  for (const auto& message : messages.entries) ADD_FAILURE() << message.text;
}

// The best normalised correlation of a loud stretch near the start of `name`
// with any stretch of `output`, and where in the output the sound began.
std::pair<double, std::size_t> find_in_output(const std::vector<float>& output, const std::string& name) {
  Pcm_Sound sound;
  std::string reason;
  EXPECT_TRUE(Read_Wave_File(built_sound(name), sound, reason)) << reason;
  const std::size_t length = std::min<std::size_t>(1500, sound.frames());
  // Quiet stretches (a zap fading in) would drown in the hum; take the loudest.
  std::size_t offset = 0;
  double pattern_energy = 0;
  for (std::size_t start = 0; start + length <= std::min<std::size_t>(sound.frames(), 11025); start += 250) {
    double energy = 0;
    for (std::size_t i = start; i < start + length; ++i) energy += double(sound.samples[i]) * sound.samples[i];
    if (energy > pattern_energy) {
      pattern_energy = energy;
      offset = start;
    }
  }
  const std::vector<float> pattern(sound.samples.begin() + long(offset), sound.samples.begin() + long(offset + length));
  std::pair<double, std::size_t> best{0.0, 0};
  for (std::size_t lag = offset; lag + length <= output.size(); ++lag) {
    double dot = 0, energy = 0;
    for (std::size_t i = 0; i < length; ++i) {
      dot += double(output[lag + i]) * pattern[i];
      energy += double(output[lag + i]) * output[lag + i];
    }
    const double score = dot / std::sqrt(energy * pattern_energy + 1e-9);
    if (score > best.first) best = {score, lag - offset};
  }
  return best;
}

// Runs a child test with OpenAL Soft writing everything it plays, as 16-bit
// mono at the effects' own rate, to output.wav in `folder`; gives what it wrote.
std::vector<float> written_by_child(const std::string& test, const std::filesystem::path& folder) {
  const auto written = folder / "output.wav";
  std::ofstream(folder / "alsoft.conf") << "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\n"
                                           "frequency=22050\n[wave]\nfile="
                                        << written.string() << "\n";
  expect_child_passed(run_child(test, folder, {"ALSOFT_CONF=" + (folder / "alsoft.conf").string()}), folder);
  Pcm_Sound output;
  std::string reason;
  EXPECT_TRUE(Read_Wave_File(written.string(), output, reason)) << reason;
  EXPECT_EQ(output.channels, 1);
  EXPECT_EQ(output.sample_rate, 22050);
  return std::vector<float>(output.samples.begin(), output.samples.end());
}

TEST(Real_Sound_Output, A_Scripted_Game_Leaves_Every_Sound_In_The_Written_Output) {
  const auto folder = test_folder("scripted_game");
  const std::vector<float> samples = written_by_child("Real_Sound_Output_Child.DISABLED_Scripted_Game", folder);
  ASSERT_FALSE(samples.empty());

  // Each effect is found, and in the order the script played them.
  std::size_t previous = 0;
  for (const char* name :
       {"RocketRotate.wav", "RocketThrust.wav", "RocketShooting.wav", "SaucersShooting.wav", "Explosion.wav"}) {
    const auto [score, at] = find_in_output(samples, name);
    std::printf("%-20s best match %.3f at %.2f s\n", name, score, at / 22050.0);
    SCOPED_TRACE(name);
    EXPECT_GT(score, 0.7);
    EXPECT_GT(at, previous);
    previous = at;
  }
  const auto [hum_score, hum_at] = find_in_output(samples, "hum.wav");
  std::printf("%-20s best match %.3f at %.2f s\n", "hum.wav", hum_score, hum_at / 22050.0);
  EXPECT_GT(hum_score, 0.9);

  // The pause holds the device: nothing is mixed after it, and what was sounding
  // faded out before the hold, so the output ends quietly instead of with a click.
  std::size_t last_loud = samples.size();
  while (last_loud > 0 && std::fabs(samples[last_loud - 1]) < 40.0f) --last_loud;
  EXPECT_LT(samples.size() - last_loud, 22050u / 5) << "no stretch of mixed silence after the pause";
  const std::size_t ten_ms = 22050 / 100;
  ASSERT_GT(samples.size(), ten_ms);
  double tail = 0;
  for (std::size_t i = samples.size() - ten_ms; i < samples.size(); ++i) tail += double(samples[i]) * samples[i];
  EXPECT_LT(std::sqrt(tail / ten_ms), 20.0) << "the last 10 ms are silence";
}

// ---- A looped voice paused and looped again -----------------------------------------------

TEST(Real_Sound_Output_Child, DISABLED_Pause_And_Resume) {
  if (!in_child()) GTEST_SKIP() << "runs only as the child of A_Paused_Loop_Resumes_Where_It_Stopped";
  std::unique_ptr<Sound_Device> device = Open_Default_Sound_Device();
  ASSERT_EQ(dynamic_cast<Silent_Sound_Device*>(device.get()), nullptr) << "OpenAL Soft did not open its wave backend";
  Pcm_Sound explosion;
  std::string reason;
  ASSERT_TRUE(Read_Wave_File(built_sound("Explosion.wav"), explosion, reason)) << reason;
  const Sound_Device::Voice voice = device->create_voice(explosion);
  ASSERT_NE(voice, 0u);
  wait_for_output(200);
  device->loop(voice);
  wait_for_output(300);
  device->stop(voice);
  wait_for_output(300);
  device->loop(voice);
  wait_for_output(200);
  device->stop(voice);
  wait_for_output(200);
}

// Where in `sound` the stretch of `output` starting at `at` comes from.
std::size_t source_offset(const std::vector<float>& output, std::size_t at, const Pcm_Sound& sound) {
  const std::size_t length = 1000;
  double best = -1;
  std::size_t best_offset = 0;
  for (std::size_t offset = 0; offset + length <= sound.frames(); ++offset) {
    double dot = 0, energy = 0;
    for (std::size_t i = 0; i < length; ++i) {
      dot += double(output[at + i]) * sound.samples[offset + i];
      energy += double(sound.samples[offset + i]) * sound.samples[offset + i];
    }
    const double score = dot / std::sqrt(energy + 1e-9);
    if (score > best) {
      best = score;
      best_offset = offset;
    }
  }
  return best_offset;
}

TEST(Real_Sound_Output, A_Paused_Loop_Resumes_Where_It_Stopped) {
  const auto folder = test_folder("pause_and_resume");
  const std::vector<float> output = written_by_child("Real_Sound_Output_Child.DISABLED_Pause_And_Resume", folder);
  Pcm_Sound explosion;
  std::string reason;
  ASSERT_TRUE(Read_Wave_File(built_sound("Explosion.wav"), explosion, reason)) << reason;

  // The two sounding stretches, found by their edges against silence.
  auto loud = [&](std::size_t i) { return std::fabs(output[i]) > 40.0f; };
  std::size_t first_start = 0;
  while (first_start < output.size() && !loud(first_start)) ++first_start;
  std::size_t first_end = first_start;
  for (std::size_t quiet = 0; first_end < output.size() && quiet < 2205; ++first_end)
    quiet = loud(first_end) ? 0 : quiet + 1;
  first_end -= 2205;
  std::size_t second_start = first_end + 2205;
  while (second_start < output.size() && !loud(second_start)) ++second_start;
  ASSERT_LT(second_start + 1100, output.size()) << "the loop sounded a second time";

  const std::size_t first_length = first_end - first_start;
  EXPECT_NEAR(double(first_length) / 22050, 0.3, 0.1);
  EXPECT_LT(source_offset(output, first_start + 50, explosion), 200u) << "the first loop starts at the start";
  const std::size_t resumed_at = source_offset(output, second_start + 50, explosion);
  EXPECT_NEAR(double(resumed_at), double(first_length + 50), 600.0) << "and the second carries on from the pause";
}

// ---- Volume and the held output ----------------------------------------------------------

TEST(Real_Sound_Output_Child, DISABLED_Half_Volume) {
  if (!in_child()) GTEST_SKIP() << "runs only as the child of Half_Volume_Gives_Half_The_Amplitude";
  std::unique_ptr<Sound_Device> device = Open_Default_Sound_Device();
  ASSERT_EQ(dynamic_cast<Silent_Sound_Device*>(device.get()), nullptr) << "OpenAL Soft did not open its wave backend";
  Pcm_Sound hum;
  std::string reason;
  ASSERT_TRUE(Read_Wave_File(built_sound("hum.wav"), hum, reason)) << reason;
  const Sound_Device::Voice voice = device->create_voice(hum);
  ASSERT_NE(voice, 0u);
  device->loop(voice);
  wait_for_output(500);
  device->set_volume(0.5f);
  wait_for_output(500);
  device->stop(voice);
}

double rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / double(count));
}

TEST(Real_Sound_Output, Half_Volume_Gives_Half_The_Amplitude) {
  const auto folder = test_folder("half_volume");
  const std::vector<float> output = written_by_child("Real_Sound_Output_Child.DISABLED_Half_Volume", folder);
  std::size_t start = 0;
  while (start < output.size() && std::fabs(output[start]) < 40.0f) ++start;
  // Whole periods of the hum on either side of the change, clear of it.
  const std::size_t tenth = 2205;
  ASSERT_GT(output.size(), start + 9 * tenth);
  const double full = rms(output, start + tenth, 3 * tenth), half = rms(output, start + 6 * tenth, 3 * tenth);
  std::printf("hum rms: full volume %.1f, half volume %.1f\n", full, half);
  EXPECT_GT(full, 500.0);
  EXPECT_NEAR(half / full, 0.5, 0.05);
}

// The one source of the child's engine, whose position the test follows.
ALuint only_source() {
  ALuint found = 0;
  for (ALuint id = 1; id < 256; ++id)
    if (alIsSource(id)) found = found == 0 ? id : ~0u;
  return found;
}

// Mixed time of the device, in milliseconds: it stands still while the device is held.
double device_clock_ms() {
  ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
  auto get = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
  ALCint64SOFT clock = 0;
  if (get) get(device, ALC_DEVICE_CLOCK_SOFT, 1, &clock);
  return double(clock) / 1e6;
}

TEST(Real_Sound_Output_Child, DISABLED_Held_Between_Games) {
  if (!in_child()) GTEST_SKIP() << "runs only as the child of The_Output_Is_Held_While_Nothing_Can_Sound";
  std::unique_ptr<Sound_Device> device = Open_Default_Sound_Device();
  ASSERT_EQ(dynamic_cast<Silent_Sound_Device*>(device.get()), nullptr) << "OpenAL Soft did not open its null backend";
  Manual_Clock clock;
  Recording_Messages messages;
  Null_Message_Pump pump;
  Fake_Key_State keys;
  TAnimation engine("", 0, 0, 200, 150, Engine_Services{clock, messages, pump, keys, std::move(device)});
  messages.entries.clear();  // no background picture: not this test's business
  // A game with a looping sound; then the demo (or a pause) holds the output; then a game again.
  engine.Set_Sound_Effects_Enabled(1);
  engine.Load_Background_Sound(built_sound("Explosion.wav"));
  engine.Start_Background_Sound();
  const ALuint source = only_source();
  ASSERT_NE(source, 0u);
  ASSERT_NE(source, ~0u);
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  engine.Set_Sound_Effects_Enabled(0);
  ALint paused_at = 0;
  alGetSourcei(source, AL_SAMPLE_OFFSET, &paused_at);
  const double held_from = device_clock_ms();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_LT(device_clock_ms() - held_from, 30.0) << "a held device mixes nothing";
  engine.Set_Sound_Effects_Enabled(1);
  ALint resumed_at = 0;
  alGetSourcei(source, AL_SAMPLE_OFFSET, &resumed_at);
  EXPECT_GT(paused_at, 22050 / 10) << "the loop had played for a while";
  EXPECT_NEAR(resumed_at, paused_at, 22050 / 50) << "and goes on from where it was held";
  const double running_from = device_clock_ms();
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  EXPECT_GT(device_clock_ms() - running_from, 100.0) << "let go, the device mixes again";
  ALint later = 0;
  alGetSourcei(source, AL_SAMPLE_OFFSET, &later);
  EXPECT_GT(later, resumed_at + 22050 / 10);
  for (const auto& message : messages.entries) ADD_FAILURE() << message.text;
}

TEST(Real_Sound_Output, The_Output_Is_Held_While_Nothing_Can_Sound_And_The_Loop_Goes_On_After) {
  const auto folder = test_folder("held_output");
  expect_child_passed(run_child("Real_Sound_Output_Child.DISABLED_Held_Between_Games", folder, {"ALSOFT_DRIVERS=null"}),
                      folder);
}

}  // namespace
}  // namespace orbivar::testing
