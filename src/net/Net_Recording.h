// What one end knew of a netplay game when it stopped: the host's settings and both
// players' confirmed inputs, written beside the settings file for a report.
#pragma once

#include <string>

#include "net/Net_Packets.h"
#include "net/Rollback_Session.h"

namespace orbivar::net {

// The file name each end uses beside the settings file: the host's and the joiner's differ.
std::string net_recording_name(int local_player);

// Writes the recording whole or not at all (a temporary file renamed over it); refuses to
// replace anything but a regular file. Returns the reason on failure, empty on success.
std::string write_net_recording(const std::string& path, const Settings_Packet& settings,
                                const Rollback_Session& session, int local_player, const std::string& why);

}  // namespace orbivar::net
