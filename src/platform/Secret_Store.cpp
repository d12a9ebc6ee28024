#include "platform/Secret_Store.h"

#include <libsecret/secret.h>

#include <cstdlib>

namespace orbivar {

namespace {

const SecretSchema* relay_schema() {
  static const SecretSchema schema = [] {
    SecretSchema made{};
    made.name = "io.github.orbivar.Relay";
    made.flags = SECRET_SCHEMA_NONE;
    made.attributes[0].name = "relay";
    made.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
    return made;
  }();
  return &schema;
}

std::string reason_of(GError* failure) {
  std::string reason = failure != nullptr && failure->message != nullptr ? failure->message : "no reason given";
  if (failure != nullptr) g_error_free(failure);
  return reason;
}

}  // namespace

std::optional<std::string> Relay_Password(const std::string& relay, std::string& error) {
  if (const char* given = std::getenv(Relay_Password_Variable); given != nullptr && *given != '\0')
    return std::string(given);
  GError* failure = nullptr;
  gchar* found = secret_password_lookup_sync(relay_schema(), nullptr, &failure, "relay", relay.c_str(), nullptr);
  if (found != nullptr) {
    std::string password(found);
    secret_password_free(found);
    return password;
  }
  const std::string how = std::string(
                              "type it on the settings window's Network page (it is kept in the desktop's "
                              "secret store), or give it in ") +
                          Relay_Password_Variable;
  error = failure == nullptr ? "No password is kept for the relay " + relay + ": " + how
                             : "The desktop's secret store could not be asked for the relay's password (" +
                                   reason_of(failure) + "): " + how;
  return std::nullopt;
}

bool Store_Relay_Password(const std::string& relay, const std::string& password, std::string& error) {
  GError* failure = nullptr;
  const std::string label = "Orbivar Simulator: relay " + relay;
  if (secret_password_store_sync(relay_schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), nullptr,
                                 &failure, "relay", relay.c_str(), nullptr))
    return true;
  error = "the desktop's secret store did not take it (" + reason_of(failure) + ")";
  return false;
}

}  // namespace orbivar
