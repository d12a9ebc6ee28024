// The cabinet as the program builds it for a recorded, replayed or scripted game:
// the real windows over a virtual clock, scripted keys and recording doubles.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Scripted_Key_State.h"
#include "platform/Virtual_Clock.h"
#include "platform/widgets/Virtual_Keys.h"
#include "settings/Orbivar_Keyboard_Controlsp.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "shell/Orbivar_Splash_Screenp.h"
#include "shell/Orbivarp.h"
#include "shell/Settings_Form_Adapter.h"
#include "support/Recording_Sound_Device.h"
#include "support/Test_Doubles.h"

namespace orbivar::testing {

struct Driven_Cabinet {
  // `program_folder`: where the pictures and sounds are found; with `record_sound`
  // start-up is given a recording sound device (`sound`), else a silent one.
  explicit Driven_Cabinet(const std::string& settings_file, const std::string& program_folder = ORBIVAR_BUILD_DIR,
                          bool record_sound = false) {
    Shell_Services services{clock,
                            messages,
                            pump,
                            keys,
                            [this, record_sound]() -> std::unique_ptr<Sound_Device> {
                              if (!record_sound) return std::make_unique<Silent_Sound_Device>();
                              auto device = std::make_unique<Recording_Sound_Device>();
                              sound = device.get();
                              return device;
                            },
                            Virtual_Key_Code,
                            program_folder,
                            settings_file,
                            ORBIVAR_BUILD_DIR};
    main = std::make_unique<TMainForm1>(services);
    settings_form = std::make_unique<TSettings_Form>(*main, messages);
    splash = std::make_unique<TOrbivar_Splash_Screen_Form>(program_folder);
    keyboard = std::make_unique<TKeyboard_Controls_Form>();
    settings_form->Set_Keyboard_Controls_Form(keyboard.get());
    settings = std::make_unique<Settings_Form_Adapter>(*settings_form, keyboard.get());
    main->Attach(settings.get(), splash.get());
  }
  ~Driven_Cabinet() { main->FormDestroy(); }
  Driven_Cabinet(const Driven_Cabinet&) = delete;
  Driven_Cabinet& operator=(const Driven_Cabinet&) = delete;

  void start() {
    main->show();
    main->FormShow();
  }

  // A real key event, as a player's key press or release reaches the window.
  void key(std::int32_t qt_key, bool down) {
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, qt_key, Qt::NoModifier);
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QCoreApplication::sendEvent(main.get(), &event);
  }

  Virtual_Clock clock;
  Scripted_Key_State keys{Shared_Virtual_Key_Code};
  Recording_Messages messages;
  Null_Message_Pump pump;
  std::unique_ptr<TMainForm1> main;
  std::unique_ptr<TSettings_Form> settings_form;
  std::unique_ptr<TOrbivar_Splash_Screen_Form> splash;
  std::unique_ptr<TKeyboard_Controls_Form> keyboard;
  std::unique_ptr<Settings_Form_Adapter> settings;
  Recording_Sound_Device* sound = nullptr;  // the engine's, once start-up has made it
};

}  // namespace orbivar::testing
