// Example host: what a host process does with the SDK, end to end, against
// stand-in PCS and PTS servers on loopback.
//
// It installs the three callbacks, starts the library, registers with PCS,
// takes the PTS list PCS pushes and adds each listed server, receives the
// pictures the PTS server sends, sends one alarm to PCS, watches the
// heartbeats, then removes the server and stops. Exit code 0 when every
// step was seen within its deadline.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "EAS_SDK.h"
#include "examples/peers/StandInPeers.h"

namespace {

std::atomic<int> g_pcsOnline{0};
std::atomic<int> g_ptsOnline{0};
std::atomic<int> g_offline{0};
std::atomic<int> g_pictures{0};
std::mutex g_listLock;
std::vector<EAS_PtsServerRecord> g_listed;  // guarded by g_listLock

int OnService(uint32_t server, uint32_t kind, uint32_t state, void*) {
  std::printf("  service: %s %u is %s\n", kind == EAS_SERVER_PCS ? "PCS" : "PTS",
              kind == EAS_SERVER_PCS ? 0u : server, state == EAS_STATE_ONLINE ? "online" : "offline");
  if (state == EAS_STATE_ONLINE) {
    (kind == EAS_SERVER_PCS ? g_pcsOnline : g_ptsOnline).fetch_add(1);
  } else {
    g_offline.fetch_add(1);
  }
  return 0;
}

int OnPtsUpdate(uint32_t kind, EAS_PtsServerRecord* record, uint32_t, void*) {
  std::printf("  PTS list: kind %u, server %u at %s:%u\n", kind, record->serverId, record->ip,
              record->port);
  // Copied: the record is valid only during the call. Servers are added from
  // the host's own thread, never from inside a callback.
  std::lock_guard<std::mutex> guard(g_listLock);
  g_listed.push_back(*record);
  return 0;
}

int OnPicture(uint32_t handle, EAS_PictureRecord* record, uint32_t size, void*) {
  std::printf("  picture from PTS %u (%u bytes): plate %s, device %s, rectangle %u,%u,%u,%u\n",
              handle, size, record->carNum, record->devid, record->iLeft, record->iTop,
              record->iRight, record->iBottom);
  g_pictures.fetch_add(1);
  return 0;
}

bool Step(const char* what, bool ok) {
  std::printf("%s %s\n", ok ? "[ok]  " : "[FAIL]", what);
  return ok;
}

}  // namespace

int main() {
  peers::StandInPcs pcs;
  peers::StandInPts pts;
  pcs.expires = 3;    // heartbeat every 2 s
  pts.heartbeat = 3;  // easHeartbeat every 2 s
  if (!pcs.Start() || !pts.Start()) {
    std::printf("cannot listen on loopback\n");
    return 1;
  }
  std::printf("stand-in PCS on 127.0.0.1:%d, stand-in PTS on 127.0.0.1:%d\n", pcs.Port(),
              pts.Port());

  EAS_SetMsgServiceCallBack(&OnService, nullptr);
  EAS_SetMsgPTSUpdateCallBack(&OnPtsUpdate, nullptr);
  EAS_SetPictureCallBack(&OnPicture, nullptr);

  EAS_InitRecord init;
  std::memset(&init, 0, sizeof init);
  init.pcsReconnectInterval = 1;
  init.ptsReconnectInterval = 1;
  std::strcpy(init.logLevel, "7");  // severe records only on the console
  bool ok = Step("EAS_Init", EAS_Init(&init) == 0);
  ok &= Step("EAS_RegisterPCS", EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7) == 0);
  ok &= Step("registered with PCS, PCS online", peers::WaitFor([] { return g_pcsOnline > 0; }));

  std::string list = "<PTSLIST><pts id=\"1\" name=\"gate\" ip=\"127.0.0.1\" serverId=\"501\" port=\"" +
                     std::to_string(pts.Port()) + "\" picPort=\"8081\"/></PTSLIST>";
  pcs.PushPtsList(list);
  ok &= Step("PTS list reported", peers::WaitFor([] {
               std::lock_guard<std::mutex> guard(g_listLock);
               return !g_listed.empty();
             }));
  std::vector<EAS_PtsServerRecord> listed;
  {
    std::lock_guard<std::mutex> guard(g_listLock);
    listed = g_listed;
  }
  for (const EAS_PtsServerRecord& record : listed) {
    int32_t handle = EAS_AddPTS(&record);
    std::printf("  EAS_AddPTS(server %u) -> handle %d\n", record.serverId, handle);
    ok &= handle > 0;
  }
  ok &= Step("logged in to PTS, PTS online", peers::WaitFor([] { return g_ptsOnline > 0; }));

  pts.PushPicture({{"devid", "cam-01"}, {"carNum", "ZL-1234"}, {"captureTime", "1700000000123"},
                   {"iLeft", "10"}, {"iTop", "20"}, {"iRight", "110"}, {"iBottom", "60"}});
  pts.PushPicture({{"devid", "cam-02"}, {"carNum", "ZL-5678"}});
  ok &= Step("two pictures delivered", peers::WaitFor([] { return g_pictures >= 2; }));

  EAS_AlarmRecord alarm;
  std::memset(&alarm, 0, sizeof alarm);
  std::strcpy(alarm.alarmId, "A-0001");
  alarm.channelNo = 3;
  alarm.alarmType = 12;
  std::strcpy(alarm.ptsIp, "127.0.0.1");
  alarm.picPort = 8081;
  alarm.alarmTime = 1700000000;
  std::strcpy(alarm.message, "ZL-1234");
  ok &= Step("EAS_SendAlarm2PCS", EAS_SendAlarm2PCS(&alarm) == 0);
  ok &= Step("alarm arrived at PCS as cuDpAlarm", peers::WaitFor([&pcs] { return pcs.Count("cuDpAlarm") > 0; }));
  if (pcs.Count("cuDpAlarm") > 0) {
    auto form = pcs.Received("cuDpAlarm")[0].Form();
    std::printf("  cuDpAlarm: id=%s type=%s channelno=%s message=%s\n", form["id"].c_str(),
                form["type"].c_str(), form["channelno"].c_str(), form["message"].c_str());
  }
  ok &= Step("heartbeats to PCS and PTS", peers::WaitFor([&pcs, &pts] {
               return pcs.Count("heartbeat") > 0 && pts.Count("easHeartbeat") > 0;
             }));

  ok &= Step("EAS_DeletePTS", EAS_DeletePTS(501) == 0);
  ok &= Step("PTS connection closed", peers::WaitFor([&pts] { return pts.ClosedByLibrary() > 0; }));
  ok &= Step("EAS_Clean", EAS_Clean() == 0);
  pcs.Stop();
  pts.Stop();
  std::printf("%s\n", ok ? "example host: all steps done" : "example host: some steps failed");
  return ok ? 0 : 1;
}
