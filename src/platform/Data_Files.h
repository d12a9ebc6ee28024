// Finds the game's data files beside the executable. The game names them with
// backslashes and loose letter case ("Bitmaps\tv_screen.bmp", "bitmaps\background.bmp"):
// backslashes become folder separators and each part matches whatever its letter case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbivar {

class Data_Files {
 public:
  // Uses the folder of the running executable.
  Data_Files();
  explicit Data_Files(std::string base_folder);

  const std::string& base_folder() const { return base_; }

  // The full path of a data file. When a file of that name exists in any letter
  // case, its real spelling is returned; otherwise the name as written, joined
  // to the base folder with forward slashes.
  std::string resolve(std::string_view relative_name) const;

  // The guide and its help pages lie with the pictures and sounds (beside the
  // program, or in share/orbivar of an installed copy), never only under
  // share/doc, which containers and minimal systems leave out.
  std::string resolve_document(std::string_view relative_name) const { return resolve(relative_name); }

  static std::string executable_folder();

  // The folder holding bitmaps/ and sounds/: the program's own folder when they
  // lie beside it (a self-contained copy, the build folder), otherwise
  // ../share/orbivar of an installed program; the program's folder when neither.
  static std::string find_data_folder(const std::string& program_folder);

 private:
  std::string base_;
};

bool file_exists(const std::string& path);

// Whether nothing at all has the name (not even a link): the case the game's
// "does NOT exist" messages are for.
bool Data_File_Missing(const std::string& path);

// Reads a picture or a sound whole, as the settings file is read: a regular file
// only (after links), opened without blocking so a FIFO cannot hang start-up,
// not empty and at most `max_bytes`. False with the reason ("it is not a regular
// file", "the file is empty", ...) otherwise.
// The same checks, leaving the file open for reading: the descriptor, or -1 with the reason.
int Open_Data_File(const std::string& path, std::uint64_t max_bytes, std::string& reason);
bool Read_Data_File(const std::string& path, std::uint64_t max_bytes, std::string& bytes, std::string& reason);

}  // namespace orbivar
