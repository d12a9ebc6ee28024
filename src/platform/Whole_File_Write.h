// Writing a file whole or not at all: the bytes go to a new file beside it, and only
// once every one is on disk does that file take the name, with the old file's mode and group.
#pragma once

#include <string>
#include <string_view>

namespace orbivar {

struct Whole_Write_Result {
  bool ok = true;
  std::string reason;  // empty when it worked
};

// Keep_Previous first keeps the file being replaced as "<name>.bak": made only once
// the new text is whole (so the backup never takes the room the save needs), as a
// hard link where the file system allows, else as a copy, and never over anything
// but a regular file.
enum class Whole_Write_Backup { None, Keep_Previous };

// `path` itself is written, never a link's target: a name that is not a regular
// file (a link, a FIFO, a device, a folder) is refused. Every write, the size and
// the flush to disk are checked; on any failure the old file is left as it was.
Whole_Write_Result write_file_whole(const std::string& path, std::string_view bytes,
                                    Whole_Write_Backup backup = Whole_Write_Backup::None);

}  // namespace orbivar
