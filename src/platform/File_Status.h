// The checks made before the settings file is erased: whether another program
// holds it, and whether it may be written, in the terms of the game's file helpers.
#pragma once

#include <string>

namespace orbivar {

// "" for an empty name or a missing file; "CLOSED" when the file can be opened
// for reading and writing and no other process holds a lock on it; "OPEN" when
// one does; "NOT FOUND" when the path leads nowhere; "ERROR" otherwise (for
// example a file without write permission).
std::string Get_File_Status(const std::string& file_name);

// Read-only is the owner's write permission. Hidden, system and archive mean
// nothing to Linux files and are ignored. False for a missing file or when the
// permission did not take.
bool Set_File_Attributes(const std::string& file_name, bool read_only, bool archive, bool system, bool hidden);

// Makes the file writable and deletes it when no other process holds it; true
// when the file is gone afterwards. A missing file gives false.
bool Erase_File(const std::string& file_name);

}  // namespace orbivar
