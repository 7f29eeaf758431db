// The process-wide settings of the service core: what the exports store and
// the handlers read. Plain values set by the host's calls; the callbacks and
// intervals keep their values across EAS_Clean.
//
// Threads: the intervals and the PTS login pair are written by EAS_Init
// before any worker runs; the callbacks may be installed from any host
// thread and are read on the network receiver thread, so each is an atomic
// value (a callback and its user pointer are two separate stores, as the
// host interface allows).
#ifndef SDK_EASSETTINGS_H
#define SDK_EASSETTINGS_H

#include <atomic>
#include <cstdint>

#include "EAS_SDK.h"

// Seconds between connection attempts; 1000 until EAS_Init sets them.
extern std::atomic<uint32_t> PcsReconnectInterval;
extern std::atomic<uint32_t> PtsReconnectInterval;

// A callback and the user pointer handed back with it.
template <typename Fn>
struct HostCallback {
  std::atomic<Fn> function{nullptr};
  std::atomic<void*> user{nullptr};
  void Set(Fn f, void* u) {
    function.store(f);
    user.store(u);
  }
};

extern HostCallback<EAS_PictureCallBack> PictureCallBack;
extern HostCallback<EAS_MsgServiceCallBack> PcsServiceCallBack;
extern HostCallback<EAS_MsgServiceCallBack> PtsServiceCallBack;
extern HostCallback<EAS_MsgPTSUpdateCallBack> PtsUpdateCallBack;

// The user name and password of the login to every PTS server.
constexpr int kPtsCredentialSize = 64;
const char* PtsLoginUser();
const char* PtsLoginPassword();
// Reads EAS_PTS_USER and EAS_PTS_PASSWORD from the environment; a variable
// that is not set (or is empty) gives the default "qrnc" / "kvt". Values
// are cut to 63 characters. Called by EAS_Init only.
void LoadPtsCredentials();
// Sets the pair directly (null keeps the default); for tests.
void SetPtsCredentials(const char* user, const char* password);

// True when a reconnect interval of `interval` seconds has passed between
// `last` and `now`. The interval is taken unsigned, so a huge value means
// "rarely", never "on every pass".
bool ReconnectIntervalPassed(int64_t now, int64_t last, uint32_t interval);
// True when a connection last tried at `last` (0: never tried) is to be
// tried at `now`: at once when it never was, else once the interval passed.
bool ReconnectDue(int64_t now, int64_t last, uint32_t interval);

// Whole seconds of the monotonic clock, on which reconnect intervals and
// the seconds since a login are measured, so that a step of the wall clock
// moves neither. Never below 1, so that 0 can stand for "never".
int64_t MonotonicSeconds();

#endif  // SDK_EASSETTINGS_H
