// A whole engine for tests: fake clock, recorded messages, a pump that only
// counts, held keys, and a recording sound device; optionally the game's eight types.
#pragma once

#include <unistd.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation_Unit.h"
#include "engine/Game_Sprite_Types.h"
#include "platform/Data_Files.h"
#include "support/Recording_Sound_Device.h"
#include "support/Test_Doubles.h"
#include "support/Test_Output.h"

namespace orbivar::testing {

// Remembers what the engine presented, and where.
class Recording_Frame_Target final : public Frame_Target {
 public:
  void present(const Bitmap& back_buffer, int left, int top, const std::vector<Rect>& changed) override {
    ++presents;
    last = &back_buffer;
    this->left = left;
    this->top = top;
    last_changed = changed;
  }
  int presents = 0;
  const Bitmap* last = nullptr;
  int left = -1, top = -1;
  std::vector<Rect> last_changed;
};

inline std::string real_bitmaps_dir() { return build_dir() + "/bitmaps"; }

// Writes a picture a person should look at as <build>/test-output/<name> (PNG).
inline bool save_png(const Bitmap& picture, const std::string& name) {
  if (picture.empty()) return false;
  const QImage image(reinterpret_cast<const uchar*>(picture.data()), picture.width(), picture.height(),
                     static_cast<qsizetype>(picture.width()) * sizeof(Pixel), QImage::Format_RGB32);
  return image.save(QString::fromStdString(output_path(name)), "PNG");
}

// The colour of the plain background the fixture writes when no file is given.
constexpr Pixel Fixture_Background_Colour = rgb(0, 0, 96);

struct Test_Engine_Options {
  int width = 484, height = 316;
  int left = 10, top = 20;
  // Empty: a plain background in Fixture_Background_Colour written by the fixture.
  std::string background_file;
  // No background picture at all (its message is cleared): for tests that never draw.
  bool without_background = false;
  // Define the game's eight types from <build>/bitmaps and <build>/sounds.
  bool game_types = false;
  // Render the rotated frames too (only with game_types).
  bool rotate = true;
  std::uint32_t start_ms = 1000;
};

// A playfield at the origin with no background picture, for tests that never draw.
inline Test_Engine_Options Undrawn_Options(int width, int height, std::uint32_t start_ms = 1000) {
  Test_Engine_Options options;
  options.width = width;
  options.height = height;
  options.left = options.top = 0;
  options.without_background = true;
  options.start_ms = start_ms;
  return options;
}

class Test_Engine {
 public:
  explicit Test_Engine(Test_Engine_Options options = {}) : clock(options.start_ms) {
    auto device = std::make_unique<Recording_Sound_Device>();
    sound = device.get();
    std::string background = options.background_file;
    if (background.empty() && !options.without_background) background = plain_background();
    engine = std::make_unique<TAnimation>(
        background, static_cast<std::uint16_t>(options.top), static_cast<std::uint16_t>(options.left),
        static_cast<std::uint16_t>(options.width), static_cast<std::uint16_t>(options.height),
        Engine_Services{clock, messages, pump, keys, std::move(device)});
    if (options.without_background) messages.entries.clear();
    if (options.game_types) {
      types = Define_Game_Sprite_Types(*engine, Data_Files(build_dir()));
      if (options.rotate) engine->Generate_Rotated_Sprites(nullptr);
    }
  }

  TAnimation& operator*() { return *engine; }
  TAnimation* operator->() { return engine.get(); }

  // One game tick's frame, presented to `target`.
  void frame(std::int32_t seconds = 0) { engine->Animate_Frame(&target, seconds); }

  // The texts of every message shown so far.
  std::vector<std::string> message_texts() const {
    std::vector<std::string> texts;
    for (const auto& e : messages.entries) texts.push_back(e.text);
    return texts;
  }

  // A small background of one colour, written once per test program.
  static std::string plain_background() {
    const std::string path = output_path("fixture_background.bmp");
    if (!std::filesystem::exists(path)) {
      // Tests run as parallel processes: write aside, then rename into place.
      const std::string aside = path + "." + std::to_string(::getpid());
      std::string reason;
      Bitmap(64, 48, Fixture_Background_Colour).save_file(aside, reason);
      std::filesystem::rename(aside, path);
    }
    return path;
  }

  Manual_Clock clock;
  Recording_Messages messages;
  Null_Message_Pump pump;
  Fake_Key_State keys;
  Recording_Sound_Device* sound = nullptr;  // owned by the engine
  Recording_Frame_Target target;
  std::unique_ptr<TAnimation> engine;
  Sprite_Type_Numbers types;
};

}  // namespace orbivar::testing
