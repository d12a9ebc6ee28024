// Loading a settings file that holds 5 MB of keys the game does not know, then
// reading, writing and saving the game's own as a close does: it must stay well
// under a second, however much a player (or a broken tool) has put in the file.
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "Bench_Registry.h"
#include "platform/Ini_File.h"

namespace {

double five_mb_settings_file_ms() {
  using namespace orbivar;
  QTemporaryDir folder;
  const std::string path = folder.filePath("Orbivar.INI").toStdString();
  std::string text = "[Orbivar_Settings]\r\n";
  for (int i = 0; text.size() < 5u * 1024 * 1024; ++i) text += "Unknown_Key_" + std::to_string(i) + "=12345\r\n";
  text += "[Orbivar]\r\nMainForm1_Top=20\r\n";
  if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }
  return bench::steady_us([&] {
           Ini_File file(path);
           for (int k = 0; k < 60; ++k) {
             const std::string key = "Setting_" + std::to_string(k);
             file.write_integer("Orbivar_Settings", key, file.read_integer("Orbivar_Settings", key, k) + 1);
           }
           file.save(Ini_Backup::None);
         }) /
         1000.0;
}

const bench::Register five_mb("settings_file_5mb_load_edit_save_ms", five_mb_settings_file_ms, 900);

}  // namespace
