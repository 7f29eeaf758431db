#include "sdk/EasSettings.h"

#include <cstdlib>
#include <cstring>

#include "QZ_API/QZ_OS.h"
#include "logging/LogPrint.h"
#include "sdk/HostText.h"

std::atomic<uint32_t> PcsReconnectInterval{1000};
std::atomic<uint32_t> PtsReconnectInterval{1000};

HostCallback<EAS_PictureCallBack> PictureCallBack;
HostCallback<EAS_MsgServiceCallBack> PcsServiceCallBack;
HostCallback<EAS_MsgServiceCallBack> PtsServiceCallBack;
HostCallback<EAS_MsgPTSUpdateCallBack> PtsUpdateCallBack;

namespace {

const char kDefaultUser[] = "qrnc";
const char kDefaultPassword[] = "kvt";

char g_user[kPtsCredentialSize] = "qrnc";
char g_password[kPtsCredentialSize] = "kvt";

void CopySetting(char (&out)[kPtsCredentialSize], const char* value, const char* fallback) {
  const char* from = (value != nullptr && value[0] != '\0') ? value : fallback;
  std::strncpy(out, from, kPtsCredentialSize - 1);
  out[kPtsCredentialSize - 1] = '\0';
}

}  // namespace

const char* PtsLoginUser() { return g_user; }
const char* PtsLoginPassword() { return g_password; }

void SetPtsCredentials(const char* user, const char* password) {
  CopySetting(g_user, user, kDefaultUser);
  CopySetting(g_password, password, kDefaultPassword);
}

void LoadPtsCredentials() {
  const char* user = std::getenv("EAS_PTS_USER");
  const char* password = std::getenv("EAS_PTS_PASSWORD");
  // Both travel raw in the login's form body.
  if (user != nullptr && !IsFormSafeText("EAS_PTS_USER", user, std::strlen(user))) {
    user = nullptr;
  }
  if (password != nullptr && !IsFormSafeText("EAS_PTS_PASSWORD", password, std::strlen(password))) {
    password = nullptr;
  }
  SetPtsCredentials(user, password);
  // The user name may be logged; the password never is.
  QZ_LOG(LOG_INFO, "PTS login user [%s]%s", g_user,
         (password != nullptr && password[0] != '\0') ? ", password from EAS_PTS_PASSWORD"
                                                       : ", default password");
}

bool ReconnectIntervalPassed(int64_t now, int64_t last, uint32_t interval) {
  return now - last > static_cast<int64_t>(interval);
}

bool ReconnectDue(int64_t now, int64_t last, uint32_t interval) {
  return last == 0 || ReconnectIntervalPassed(now, last, interval);
}

int64_t MonotonicSeconds() { return static_cast<int64_t>(qz::TickMs() / 1000) + 1; }
