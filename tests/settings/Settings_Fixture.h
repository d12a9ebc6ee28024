// A settings window over a real engine holding the game's eight type slots, a
// recording stand-in for the cabinet window, and a scratch folder for files.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <string>

#include "engine/Animation_Unit.h"
#include "platform/Clock.h"
#include "platform/Key_State.h"
#include "platform/Message_Pump.h"
#include "platform/Messages.h"
#include "settings/Main_Window_Link.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "support/Test_Application.h"
#include "support/Test_Doubles.h"
#include "support/Test_Engine.h"

namespace orbivar::testing {

class Fake_Main_Window final : public Main_Window_Link {
 public:
  explicit Fake_Main_Window(std::string folder) : folder_(std::move(folder)) {}
  TAnimation* Engine() override { return engine; }
  const Sprite_Type_Numbers& Types() const override { return types; }
  std::uint16_t Game_Mode() const override { return game_mode; }
  void FormResize() override { ++resizes; }
  void Draw_Enemy_Ships_On_Screen_ButtonClick() override { ++formations; }
  void Set_Game_Timer_Interval(int milliseconds) override { timer_interval = milliseconds; }
  void Set_Game_Speed_Percent(int percent) override { game_speed_percent = percent; }
  void Set_Status_Read_Outs_Visible(bool visible) override { read_outs_visible = visible; }
  void Set_Hide_Attraction_Panel_Option_Checked(bool checked) override { hide_option_checked = checked; }
  void Save_Window_Positions() override { ++window_saves; }
  std::string Settings_File_Path() const override { return folder_ + "/Orbivar.INI"; }
  std::string Program_Folder() const override { return folder_; }

  TAnimation* engine = nullptr;
  Sprite_Type_Numbers types;
  std::uint16_t game_mode = 1;
  int resizes = 0, formations = 0, window_saves = 0, timer_interval = 0, game_speed_percent = 100;
  bool read_outs_visible = false, hide_option_checked = false;

 private:
  std::string folder_;
};

class Settings_Test : public ::testing::Test {
 protected:
  // Qt widgets can't be built without an application object, so it must exist before the first
  // SetUp runs.
  static void SetUpTestSuite() { ensure_application(); }

  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    link = std::make_unique<Fake_Main_Window>(folder.path().toStdString());
    // The eight slots the cabinet defines, without pictures: enough for keys and setters.
    engine->Sprite_Type_Count = 8;
    engine->Sprite_Types[1].Rotatable = 1;
    engine->Sprite_Types[2].Rotatable = 1;
    link->engine = engine.get();
    // Each type number equals its slot, so tests can index Sprite_Types with plain literals.
    link->types = {1, 2, 3, 4, 5, 6, 7, 8};
    // Drops what the engine has reported so far, so warnings() counts from this point.
    engine_messages.entries.clear();
    form = std::make_unique<TSettings_Form>(*link, messages);
    // The hook reads desktop_opens when it is called, so a test can change the answer after the
    // form is built.
    form->Open_Document = [this](const QString& path) {
      opened.push_back(path.toStdString());
      return desktop_opens;
    };
  }

  std::string path(const char* name) const { return folder.filePath(name).toStdString(); }

  // A failed open fails the test but returns from this helper only; the caller carries on.
  static void write_file(const std::string& file, const std::string& bytes) {
    QFile out(QString::fromStdString(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  // A file that can't be opened reads as empty, the same as an empty file.
  static std::string read_file(const std::string& file) {
    QFile in(QString::fromStdString(file));
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll().toStdString();
  }

  // Keys 2, 3, 4 and 7 of a player's rocket.
  std::array<std::int32_t, 4> keys_of(int player) const {
    const std::uint16_t type = player == 1 ? 1 : 2;
    return {engine->Get_Control_Key(type, 2), engine->Get_Control_Key(type, 3), engine->Get_Control_Key(type, 4),
            engine->Get_Control_Key(type, 7)};
  }
  // Writes the engine's key table directly, in the order keys_of() returns: codes[3] lands at
  // index 7.
  void set_keys_of(int player, std::array<std::int32_t, 4> codes) {
    const std::uint16_t type = player == 1 ? 1 : 2;
    const std::uint8_t indices[4] = {2, 3, 4, 7};
    for (int i = 0; i < 4; ++i)
      engine->Sprite_Types[type].Control_Keys[indices[i]] = codes[static_cast<std::size_t>(i)];
  }

  int warnings() const {
    int count = 0;
    for (const auto& entry : engine_messages.entries) count += entry.kind == Message_Kind::Warning;
    return count;
  }

  QTemporaryDir folder;
  // The shared test engine, small and without a background picture.
  Test_Engine test_engine{Undrawn_Options(64, 48)};
  // This reference and engine below point into test_engine, which must stay declared above them
  // because members are built in declaration order.
  Recording_Messages& engine_messages = test_engine.messages;
  Recording_Messages messages;
  std::unique_ptr<Fake_Main_Window> link;
  std::unique_ptr<TAnimation>& engine = test_engine.engine;
  // Declared after link, messages and the engine, so it is destroyed before the objects it was
  // built on.
  std::unique_ptr<TSettings_Form> form;
  std::vector<std::string> opened;
  bool desktop_opens = true;  // what the desktop answers when asked to open a document
};

}  // namespace orbivar::testing
