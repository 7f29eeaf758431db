// Stand-in PCS and PTS servers for the example host and the end-to-end
// tests: tiny loopback TCP servers that speak the platform's wire format
// (HTTP-style text with a KGM_Asynch line, form request bodies, XML answer
// bodies), written from scratch so they check the library from outside.
//
// StandInPcs answers "register" and "heartbeat", records every "cuDpAlarm"
// and can push "funNotifyPtsList". StandInPts answers "funLoginPts" and
// "easHeartbeat" and can push "funNotifyPtsPictureInfo".
//
// Threads: each server runs an accept thread and one reader thread per
// connection; answers are sent from the reader thread. Every public method
// may be called from any thread. Received messages are kept in arrival
// order; WaitFor polls a condition until a deadline. Whole lines that begin
// no message (no start line where one is due) are kept apart as junk, so
// that stray text on a connection shows instead of passing for part of the
// next message's start line.
#ifndef EXAMPLES_PEERS_STANDINPEERS_H
#define EXAMPLES_PEERS_STANDINPEERS_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace peers {

// One message as it came over the wire.
struct WireMessage {
  bool isResponse = false;
  std::string startLine;
  int status = 0;  // responses
  std::map<std::string, std::string> headers;  // names as sent
  std::string operation;  // from the KGM_Asynch line
  uint32_t session = 0;
  uint32_t sequence = 0;
  std::string unit;
  uint32_t id = 0;
  std::string body;
  uint64_t receivedMs = 0;  // steady clock

  // The body read as form pairs (split at "&" and the first "=").
  std::map<std::string, std::string> Form() const;
  std::string Header(const std::string& name) const;  // case-insensitive
};

// Milliseconds of a steady clock.
uint64_t NowMs();
// Polls `condition` every 5 ms until it holds or `timeoutMs` passed.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

// Request text: "POST http://127.0.0.1:0/<operation> HTTP/1.1" with
// Content-Length, Content-Type 5 and the KGM_Asynch line.
std::string BuildRequest(const std::string& operation, uint32_t sequence, const std::string& body,
                         const std::string& unit = "UnKnown", uint32_t id = 0);
// Response text with an XML body.
std::string BuildResponse(int status, const std::string& operation, uint32_t sequence,
                          const std::string& xmlBody);
// "<?xml ...?>\n<body>\n  <k>v</k>...\n</body>\n" from ordered pairs.
std::string XmlBody(const std::vector<std::pair<std::string, std::string>>& elements);

class PeerServer {
 public:
  PeerServer();
  virtual ~PeerServer();
  PeerServer(const PeerServer&) = delete;
  PeerServer& operator=(const PeerServer&) = delete;

  // Listens on 127.0.0.1 with an ephemeral port. False on failure.
  bool Start();
  void Stop();
  int Port() const { return port_; }

  // Sends raw text on the newest open connection. False without one.
  bool Send(const std::string& text);
  // While paused, no connection is read (the library's writes pile up in
  // the socket buffers, then in the library), but connections stay open and
  // Send still works: a peer that hangs with its connection up.
  void PauseReading() { readingPaused_.store(true); }
  void ResumeReading() { readingPaused_.store(false); }
  bool ReadingPaused() const { return readingPaused_.load(); }
  // Reads every connection at most `bytesPerSecond` fast (0: as fast as
  // the bytes come): a peer slower than the library sends.
  void SetReadRate(uint64_t bytesPerSecond) { readRate_.store(bytesPerSecond); }
  // When off, messages are not copied for Received (OnMessage and
  // LastReceived still see every one): for scenarios of many thousands.
  void KeepMessages(bool keep) { keepMessages_.store(keep); }
  // Closes every open connection (the library sees the peer close).
  void CloseConnections();

  int Accepted() const { return accepted_.load(); }
  int OpenConnections();
  // Connections that the library closed (end of stream seen).
  int ClosedByLibrary() const { return closedByLibrary_.load(); }
  // The library's port of each accepted connection, in accepting order.
  std::vector<int> PeerPorts();
  // Every line received where a start line was due, with its line end, in
  // order; empty while the library sends only messages.
  std::string Junk();

  // Copies of every message received, in order.
  std::vector<WireMessage> Received();
  std::vector<WireMessage> Received(const std::string& operation);
  size_t Count(const std::string& operation);
  // A copy of the newest message (empty before the first): cheap where
  // many thousands have arrived.
  WireMessage LastReceived();

 protected:
  // Called on the connection's reader thread for each message; the
  // message is recorded after the call.
  virtual void OnMessage(const WireMessage& message) {}
  // Called on the accept thread right after a connection was accepted,
  // once it is the newest one (the one Send writes to).
  virtual void OnAccepted() {}
  uint32_t NextSequence() { return ++sequence_; }

 private:
  struct Connection;
  void AcceptLoop();
  void ReadLoop(std::shared_ptr<Connection> connection);

  int listen_;
  int port_;
  std::atomic<bool> stop_;
  std::atomic<bool> readingPaused_{false};
  std::atomic<uint64_t> readRate_{0};
  std::atomic<bool> keepMessages_{true};
  std::atomic<int> accepted_;
  std::atomic<int> closedByLibrary_;
  std::thread acceptThread_;
  std::mutex mutex_;  // guards connections_, threads_, received_, last_, peerPorts_, junk_
  std::vector<std::shared_ptr<Connection>> connections_;
  std::vector<std::thread> threads_;
  std::vector<WireMessage> received_;
  WireMessage last_;  // the newest message, kept also when received_ is not
  std::vector<int> peerPorts_;
  std::string junk_;
  std::atomic<uint32_t> sequence_;
};

class StandInPcs : public PeerServer {
 public:
  // Stopped here, while OnMessage is still this class's: a reading thread
  // may be inside it.
  ~StandInPcs() override { Stop(); }
  // The register answer: status and "expires" seconds.
  std::atomic<int> registerStatus{200};
  std::atomic<uint32_t> expires{30};
  // When set, reading is paused (PauseReading) right after a register
  // answer has been sent.
  std::atomic<bool> stopReadingAfterRegister{false};
  // When cleared, requests of that kind get no answer: a server that hangs
  // with its connection up.
  std::atomic<bool> answerRegisters{true};
  std::atomic<bool> answerHeartbeats{true};
  // How long each heartbeat answer is held back (ms): a slow server.
  std::atomic<int> heartbeatAnswerDelayMs{0};

  // Pushes "funNotifyPtsList" with the body "size=<n>&xml=<xml>".
  bool PushPtsList(const std::string& xml, const std::string& unit = "UnKnown", uint32_t id = 0);
  // The same with a body given whole (for odd bodies).
  bool PushPtsListBody(const std::string& body, const std::string& unit = "UnKnown",
                       uint32_t id = 0);

 protected:
  void OnMessage(const WireMessage& message) override;
};

class StandInPts : public PeerServer {
 public:
  ~StandInPts() override { Stop(); }  // as ~StandInPcs
  std::atomic<int> loginStatus{200};
  std::atomic<uint32_t> sessionKey{4242};
  std::atomic<uint32_t> heartbeat{30};  // seconds, in the login answer
  std::atomic<bool> answerHeartbeats{true};
  // When cleared, logins get no answer.
  std::atomic<bool> answerLogins{true};
  // How long each heartbeat answer is held back (ms): a slow server.
  std::atomic<int> heartbeatAnswerDelayMs{0};
  // When set, reading is paused (PauseReading) right after a login answer
  // has been sent.
  std::atomic<bool> stopReadingAfterLogin{false};
  // Login answers sent so far with a status other than 200; a test that
  // changes loginStatus waits on this so the change cannot race the answer.
  std::atomic<int> refusedLogins{0};

  // When set, every accepted connection gets a picture (devid "on-accept")
  // at once, without waiting for the login: what a server with pictures
  // queued for its clients does.
  std::atomic<bool> pictureOnAccept{false};

  // Pushes "funNotifyPtsPictureInfo" with the pairs in the given order.
  bool PushPicture(const std::vector<std::pair<std::string, std::string>>& pairs);

 protected:
  void OnMessage(const WireMessage& message) override;
  void OnAccepted() override;
};

}  // namespace peers

#endif  // EXAMPLES_PEERS_STANDINPEERS_H
