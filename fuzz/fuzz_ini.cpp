// Arbitrary bytes as a settings file: the reader, a rewrite of the text, and a
// load into the settings window over an engine, none of which may crash.
#include <QApplication>

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Animation_Unit.h"
#include "platform/Ini_File.h"
#include "settings/Main_Window_Link.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "support/Test_Doubles.h"

namespace {

using namespace orbivar;

class Quiet_Main_Window final : public Main_Window_Link {
 public:
  TAnimation* Engine() override { return engine; }
  const Sprite_Type_Numbers& Types() const override { return types; }
  std::uint16_t Game_Mode() const override { return 1; }
  void FormResize() override {}
  void Draw_Enemy_Ships_On_Screen_ButtonClick() override {}
  void Set_Game_Timer_Interval(int) override {}
  void Set_Game_Speed_Percent(int) override {}
  void Set_Status_Read_Outs_Visible(bool) override {}
  void Set_Hide_Attraction_Panel_Option_Checked(bool) override {}
  void Save_Window_Positions() override {}
  std::string Settings_File_Path() const override { return "/nonexistent/Orbivar.INI"; }
  std::string Program_Folder() const override { return "/nonexistent"; }

  TAnimation* engine = nullptr;
  Sprite_Type_Numbers types{1, 2, 3, 4, 5, 6, 7, 8};
};

struct World {
  World() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Left alive at exit on purpose: destroyed among the exit handlers it would
    // outlive Qt globals it depends on.
    application = new QApplication(argc, argv);
    engine =
        std::make_unique<TAnimation>("", 0, 0, 64, 48, Engine_Services{clock, engine_messages, pump, keys, nullptr});
    engine->Sprite_Type_Count = 8;
    engine->Sprite_Types[1].Rotatable = 1;
    engine->Sprite_Types[2].Rotatable = 1;
    link.engine = engine.get();
    form = std::make_unique<TSettings_Form>(link, messages);
  }
  int argc = 1;
  char name[9] = "fuzz_ini";
  char* argv[2] = {name, nullptr};
  QApplication* application = nullptr;
  Manual_Clock clock;
  Recording_Messages engine_messages, messages;
  Null_Message_Pump pump;
  Fake_Key_State keys;
  Quiet_Main_Window link;
  std::unique_ptr<TAnimation> engine;
  std::unique_ptr<TSettings_Form> form;
};

}  // namespace

// The font cache fontconfig builds for the window's labels lives as long as the
// process; it is the library's, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World& world = *new World;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Ini_File file = Ini_File::from_text(bytes);
  (void)file.read_string("Orbivar_Settings", "Saucer_Speed_SpinEdit");
  world.form->Load_Settings(file);
  // Editing the same text must keep it readable: what was written reads back.
  file.write_integer("Orbivar_Settings", "Saucer_Speed_SpinEdit", 1234);
  const Ini_File again = Ini_File::from_text(file.text());
  if (again.read_integer("Orbivar_Settings", "Saucer_Speed_SpinEdit", -1) != 1234) __builtin_trap();
  world.engine_messages.entries.clear();
  world.messages.entries.clear();
  return 0;
}
