#include "platform/Secret_Store.h"

#include <libsecret/secret.h>
#include <QCoreApplication>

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
  const QString how =
      QCoreApplication::translate("Network",
                                  "type it on the settings window's Network page (it is kept in the desktop's "
                                  "secret store), or give it in %1")
          .arg(QString::fromLatin1(Relay_Password_Variable));
  error = (failure == nullptr
               ? QCoreApplication::translate("Network", "No password is kept for the relay %1: %2")
                     .arg(QString::fromStdString(relay), how)
               : QCoreApplication::translate("Network",
                                             "The desktop's secret store could not be asked for the relay's password "
                                             "(%1): %2")
                     .arg(QString::fromStdString(reason_of(failure)), how))
              .toStdString();
  return std::nullopt;
}

bool Store_Relay_Password(const std::string& relay, const std::string& password, std::string& error) {
  GError* failure = nullptr;
  const std::string label = "Orbivar Simulator: relay " + relay;
  if (secret_password_store_sync(relay_schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), nullptr,
                                 &failure, "relay", relay.c_str(), nullptr))
    return true;
  error = QCoreApplication::translate("Network", "the desktop's secret store did not take it (%1)")
              .arg(QString::fromStdString(reason_of(failure)))
              .toStdString();
  return false;
}

}  // namespace orbivar
