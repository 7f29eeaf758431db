// Wire texts the benchmarks and the soak send and parse: a realistic
// vehicle-picture notification (as a PTS server sends it), the register
// answer of PCS, and the few answers a stand-in peer gives.
#ifndef BENCH_BENCHMESSAGES_H
#define BENCH_BENCHMESSAGES_H

#include <cstdint>
#include <cstdio>
#include <string>

namespace bench {

// Builds complete HTTP/1.1 messages as strings, with no state kept between calls. A body, either
// form text or the output of XmlBody, goes to Request or Response, which put a start line, a
// Content-Length and the KGM_Asynch line in front of it. PeerEngine finds the message end,
// operation and sequence from those same head fields, so the texts here and CutMessage must change
// together.
inline std::string Asynch(const char* operation, uint32_t sequence) {
  return "KGM_Asynch:operation=" + std::string(operation) +
         "&session=0&sequence=" + std::to_string(sequence) + "&unit=UnKnown&id=0";
}

inline std::string Request(const char* operation, const std::string& body, uint32_t sequence) {
  // Content-Length counts the bytes of the finished body. Asynch returns no line end, so the
  // "\r\n\r\n" after it closes both that header and the head.
  return "POST http://:0/" + std::string(operation) + " HTTP/1.1\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nContent-Type: application/octet-stream\r\n" +
         Asynch(operation, sequence) + "\r\n\r\n" + body;
}

inline std::string Response(const char* operation, const std::string& body, uint32_t sequence,
                            int status = 200, const char* reason = "OK") {
  // CutMessage recognises an answer by the leading "HTTP".
  return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nContent-Type: text/xml\r\n" +
         Asynch(operation, sequence) + "\r\n\r\n" + body;
}

// A picture notification. `channel` (devChnId), `serial`
// (picGroupStoreID) and `stamp` (captureTime) let a receiver tell peers
// apart, find gaps and measure latency; the rest is a typical capture.
inline std::string PictureNotification(uint32_t channel, uint32_t serial, uint64_t stamp,
                                       uint32_t sequence = 1) {
  char numbers[160];
  // At most 47 characters: 10 for the first key, 10 digits, 7 for the second key, 20 digits.
  std::snprintf(numbers, sizeof numbers,
                "&devChnId=%u&chnId=34020000001310000001", channel);
  char timing[160];
  // PeerEngine::AddPeer searches for both key names and FillBatch overwrites the digits behind
  // them, so renaming a key breaks the patching. The cast matches %llu whatever type uint64_t is.
  std::snprintf(timing, sizeof timing, "&captureTime=%llu&picGroupStoreID=%u",
                static_cast<unsigned long long>(stamp), serial);
  std::string body =
      std::string("devid=34020000001320000001") + numbers +
      "&devName=Checkpoint North Gate&devChnName=Lane 1 entry camera&carNum=ZA12345"
      "&carNumType=2&carNumColor=1&carSpeed=63&carType=1&carColor=4&carLen=450&carDirect=1"
      "&wayId=1" + timing +
      "&isNeedStore=1&isStored=0&captureOrg=Traffic Police North Division&optOrg=North Division"
      "&opteUser=operator01&optNote="
      "&img0Path=http://10.1.2.3:8080/pic/2026/12/27/12/34020000001320000001_0001_0.jpg"
      "&img1Path=http://10.1.2.3:8080/pic/2026/12/27/12/34020000001320000001_0001_1.jpg"
      "&img2Path=&img3Path=&img4Path=&img5Path="
      "&imgPlatePath=http://10.1.2.3:8080/pic/2026/12/27/12/34020000001320000001_0001_p.jpg"
      "&carLog=12&iLeft=1012&iTop=688&iRight=1220&iBottom=744";
  // The sequence goes into the head only; PeerEngine's template keeps the default 1, so its
  // pictures differ by serial and stamp instead.
  return Request("funNotifyPtsPictureInfo", body, sequence);
}

inline std::string XmlBody(const std::string& inner) {
  // The final newline is part of the body and is counted in Content-Length.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>" + inner + "</body>\n";
}

inline std::string RegisterAnswer(uint32_t sequence) {
  // The time is a constant, so equal sequences give identical bytes on each run.
  return Response("register",
                  XmlBody("<expires>30</expires><time>1766839212</time><id>7</id>"), sequence);
}

inline std::string LoginAnswer(uint32_t sequence) {
  return Response("funLoginPts",
                  XmlBody("<sessionkey>123456</sessionkey><heartbeat>30</heartbeat>"
                          "<useless></useless>"),
                  sequence);
}

inline std::string EasHeartbeatAnswer(uint32_t sequence) {
  // Repeats the sessionkey that LoginAnswer gave.
  return Response("easHeartbeat",
                  XmlBody("<easId>0</easId><sessionkey>123456</sessionkey>"
                          "<time>1766839212</time><expires>20</expires>"),
                  sequence);
}

inline std::string HeartbeatAnswer(uint32_t sequence) {
  return Response("heartbeat",
                  XmlBody("<expires>30</expires><time>1766839212</time><useless></useless>"),
                  sequence);
}

inline std::string AlarmAnswer(uint32_t sequence) {
  // Only the echoed sequence tells one alarm's answer from another's.
  return Response("cuDpAlarm", XmlBody("<useless></useless>"), sequence);
}

}  // namespace bench

#endif  // BENCH_BENCHMESSAGES_H
