#pragma once
// The stored settings the host bridge keeps (the device id under "UDID"): the enciphered
// preferences when they are available, else memory for this run.

#include <string>

namespace GameClient::HostSettings {

std::string Read(const std::string& key);
void Write(const std::string& key, const std::string& value);

}  // namespace GameClient::HostSettings
