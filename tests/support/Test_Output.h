// Where tests find the build's generated files and leave pictures a person
// should look at: <build>/test-output/.
#pragma once

#include <filesystem>
#include <string>

namespace orbivar::testing {

inline std::string build_dir() { return ORBIVAR_BUILD_DIR; }

// A file under <build>/test-output/, the folder created on first use.
inline std::string output_path(const std::string& name) {
  const std::string folder = build_dir() + "/test-output";
  std::filesystem::create_directories(folder);
  return folder + "/" + name;
}

}  // namespace orbivar::testing
