// The recording is text, one line per change of either player's input, so two ends'
// files can be compared side by side with any diff tool.
#include "net/Net_Recording.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace orbivar::net {

std::string net_recording_name(int local_player) {
  return local_player == 0 ? "Orbivar-netplay-host.txt" : "Orbivar-netplay-joiner.txt";
}

std::string write_net_recording(const std::string& path, const Settings_Packet& settings,
                                const Rollback_Session& session, int local_player, const std::string& why) {
  namespace fs = std::filesystem;
  std::error_code error;
  // symlink_status looks at the link itself, so a symbolic link is refused too, while a path that
  // doesn't exist passes.
  if (fs::exists(fs::symlink_status(path, error)) && !fs::is_regular_file(fs::symlink_status(path, error)))
    return path + " is not a regular file; the recording was not written";
  const std::string temporary = path + ".part";
  {
    // Binary mode keeps line endings the same on every platform, so they don't show up as
    // differences between the two ends.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << "orbivar-netplay " << Protocol_Version << "\n# " << why << "\nwritten-by player " << local_player + 1
        << "\nseed " << settings.seed << "\nplayfield " << settings.playfield_width << ' ' << settings.playfield_height
        << '\n';
    for (const auto& [key, value] : settings.entries) out << "setting " << key << '=' << value << '\n';
    const auto& inputs = session.confirmed_inputs();
    char line[48];
    // If the inputs change only at tick 5, lines appear for ticks 0 and 5; the confirmed count
    // after the loop shows how long the last one held.
    for (std::size_t tick = 0; tick < inputs.size(); ++tick) {
      if (tick != 0 && inputs[tick] == inputs[tick - 1]) continue;
      std::snprintf(line, sizeof line, "%zu %04x %04x\n", tick, unsigned{inputs[tick][0]}, unsigned{inputs[tick][1]});
      out << line;
    }
    out << "confirmed " << inputs.size() << '\n';
    // Tick 0 is never hashed. The session keeps a limited ring of hashes, so in a long game the
    // older ticks have been overwritten and get no line.
    for (std::uint32_t tick = Hash_Interval_Ticks; tick <= inputs.size(); tick += Hash_Interval_Ticks) {
      if (const auto hash = session.confirmed_hash(tick)) {
        std::snprintf(line, sizeof line, "hash %u %016llx\n", tick, static_cast<unsigned long long>(*hash));
        out << line;
      }
    }
    // Flushing first brings out write errors still hidden by buffering; a failed open is caught by
    // the same test.
    out.flush();
    if (!out) {
      fs::remove(temporary, error);
      return "Cannot write " + temporary;
    }
  }
  fs::rename(temporary, path, error);
  if (error) {
    // Copied first because the removal below overwrites error with its own result.
    const std::string reason = error.message();
    fs::remove(temporary, error);
    return "Cannot write " + path + ": " + reason;
  }
  return {};
}

}  // namespace orbivar::net
