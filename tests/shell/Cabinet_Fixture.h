// The whole cabinet as the program builds it (main window, real settings window,
// splash, key dialog) over the generated artwork, with a hand-driven clock,
// recorded messages, held keys and a scratch settings file.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "platform/widgets/Virtual_Keys.h"
#include "settings/Orbivar_Keyboard_Controlsp.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "shell/Orbivar_Splash_Screenp.h"
#include "shell/Orbivarp.h"
#include "shell/Settings_Form_Adapter.h"
#include "support/Test_Application.h"
#include "support/Test_Doubles.h"
#include "support/Test_Engine.h"
#include "support/Test_Output.h"

namespace orbivar::testing {

inline void save_window_png(QWidget& window, const std::string& name) {
  window.grab().save(QString::fromStdString(output_path(name)));
}

// Every key and key-like value of the virtual-key table the tests use.
constexpr std::int32_t VK_Space = 32;
constexpr std::int32_t VK_Escape = 27;

class Cabinet_Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_application(); }

  void SetUp() override {
    ASSERT_TRUE(scratch.isValid());
    build(scratch.filePath("Orbivar.INI").toStdString());
  }

  // `read_path`: where start-up reads when the settings are saved elsewhere;
  // `program_folder`: where the pictures and sounds are found.
  void build(const std::string& ini_path, const std::string& read_path = {},
             const std::string& program_folder = ORBIVAR_BUILD_DIR) {
    Shell_Services services{clock,
                            messages,
                            pump,
                            key_source ? *key_source : static_cast<Key_State&>(keys),
                            [this] {
                              auto device = std::make_unique<Recording_Sound_Device>();
                              sound = device.get();
                              return device;
                            },
                            Virtual_Key_Code,
                            program_folder,
                            ini_path,
                            scratch.path().toStdString(),
                            read_path};
    main = std::make_unique<TMainForm1>(services);
    settings_form = std::make_unique<TSettings_Form>(*main, messages);
    settings_form->Open_Document = [this](const QString& path) {
      opened.push_back(path.toStdString());
      return true;
    };
    splash = std::make_unique<TOrbivar_Splash_Screen_Form>(ORBIVAR_BUILD_DIR);
    keyboard = std::make_unique<TKeyboard_Controls_Form>();
    settings_form->Set_Keyboard_Controls_Form(keyboard.get());
    settings = std::make_unique<Settings_Form_Adapter>(*settings_form, keyboard.get());
    main->Attach(settings.get(), splash.get());
  }

  void TearDown() override { tear_down(); }

  void tear_down() {
    if (main) main->FormDestroy();
    keyboard.reset();
    splash.reset();
    settings.reset();
    settings_form.reset();
    main.reset();
  }

  // The first showing, run directly so that the test owns the order of events.
  void start() {
    main->show();
    main->FormShow();
  }

  TAnimation& engine() { return *main->The_Animation; }
  const Sprite_Type_Numbers& types() const { return main->Types(); }

  void tick(int count = 1, std::uint32_t ms = 30) {
    for (int i = 0; i < count; ++i) {
      clock.advance(ms);
      main->Game_Loop_ButtonClick();
    }
  }

  // Ticks until the rocket of player 1 is on screen (its return waits out the death delay).
  void tick_until_rocket() {
    for (int i = 0; i < 200 && engine().Count_Sprites_Of_Type(types().Player_1_Ship_Type) == 0; ++i) tick();
  }

  int errors() const {
    int n = 0;
    for (const auto& e : messages.entries) n += e.kind == Message_Kind::Error;
    return n;
  }

  static std::string read_file(const std::string& path) {
    QFile in(QString::fromStdString(path));
    return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string();
  }

  QTemporaryDir scratch;
  Manual_Clock clock{1'000'000};
  Recording_Messages messages;
  Null_Message_Pump pump;
  Fake_Key_State keys;
  Key_State* key_source = nullptr;  // set before build() to play with real devices instead of `keys`
  std::vector<std::string> opened;
  std::unique_ptr<TMainForm1> main;
  std::unique_ptr<TSettings_Form> settings_form;
  std::unique_ptr<TOrbivar_Splash_Screen_Form> splash;
  std::unique_ptr<TKeyboard_Controls_Form> keyboard;
  std::unique_ptr<Settings_Form_Adapter> settings;
  Recording_Sound_Device* sound = nullptr;  // the engine's, once start-up has made it
};

}  // namespace orbivar::testing
