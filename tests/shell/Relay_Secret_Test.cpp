// The relay's password kept in a real Secret Service (gnome-keyring on a private session bus,
// which tests/net/check_secret_store.sh starts): kept, read back, replaced, and a host opens
// the relay with it and with nothing in its environment.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>

#include "net/Coturn.h"
#include "platform/Secret_Store.h"

namespace orbivar {
namespace {

TEST(Relay_Secret, a_password_in_the_secret_store_opens_the_relay_with_nothing_in_the_environment) {
  if (std::getenv("ORBIVAR_SECRET_STORE_TEST") == nullptr)
    GTEST_SKIP() << "run by tests/net/check_secret_store.sh, inside a session with a secret store";
  qunsetenv(Relay_Password_Variable);
  net::test::Coturn relay("player", "letmein");
  if (!relay.why_not().empty()) GTEST_SKIP() << relay.why_not();
  const std::string account = "player@127.0.0.1:" + std::to_string(relay.port());
  std::string error;
  EXPECT_FALSE(Relay_Password(account, error));
  EXPECT_NE(error.find("No password is kept for the relay " + account), std::string::npos) << error;
  // A second store replaces the first: a player who types a new password is not shown the old one.
  for (const char* password : {"an old one", "letmein"}) {
    ASSERT_TRUE(Store_Relay_Password(account, password, error)) << error;
    EXPECT_EQ(Relay_Password(account, error), password);
  }
  EXPECT_FALSE(Relay_Password("player@127.0.0.1:1", error)) << "kept under its own relay only";

  QTemporaryDir folder;
  QFile file(folder.filePath("host.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(("orbivar-input 1\nseed 31\nsetting Net_Relay=" + account + "\n").c_str());
  file.close();
  QProcess host;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("ALSOFT_DRIVERS", "null");
  env.remove(Relay_Password_Variable);
  host.setProcessEnvironment(env);
  host.start(QString(ORBIVAR_BUILD_DIR) + "/orbivar", {"--host", "0", "--timedemo", "50", "--input", file.fileName()});
  ASSERT_TRUE(host.waitForStarted(10000));
  std::string out;
  const QRegularExpression said("netplay: others join at 127\\.0\\.0\\.1:\\d+ code \\w+ \\(by relay\\)\n");
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < give_up && host.state() == QProcess::Running &&
         !said.match(QString::fromStdString(out)).hasMatch()) {
    host.waitForReadyRead(100);
    out += host.readAllStandardOutput().toStdString();
  }
  host.kill();
  host.waitForFinished(5000);
  EXPECT_TRUE(said.match(QString::fromStdString(out)).hasMatch()) << out << host.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace orbivar
