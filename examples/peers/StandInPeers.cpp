#include "examples/peers/StandInPeers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "QZ_API/QZ_OSNet.h"

namespace peers {

namespace {

std::string Trim(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = text.find_last_not_of(" \t\r\n");
  return text.substr(b, e - b + 1);
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::map<std::string, std::string> SplitPairs(const std::string& text) {
  std::map<std::string, std::string> out;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t amp = text.find('&', pos);
    std::string piece = text.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
    size_t eq = piece.find('=');
    if (eq != std::string::npos) out[Trim(piece.substr(0, eq))] = Trim(piece.substr(eq + 1));
    if (amp == std::string::npos) break;
    pos = amp + 1;
  }
  return out;
}

// "HTTP/1.1", "RTSP/1.0", "SIP/2.0".
bool IsVersion(const std::string& word) {
  for (const char* protocol : {"HTTP/", "RTSP/", "SIP/"}) {
    const size_t n = std::strlen(protocol);
    if (word.size() > n && word.compare(0, n, protocol) == 0) return true;
  }
  return false;
}

// A request line "<METHOD> <target> <version>" or a status line
// "<version> <three digits>[ <reason>]".
bool IsStartLine(const std::string& line) {
  const size_t first = line.find(' ');
  if (first == std::string::npos || first == 0) return false;
  const std::string word = line.substr(0, first);
  if (IsVersion(word)) {
    if (line.size() < first + 4) return false;
    for (size_t i = first + 1; i < first + 4; ++i) {
      if (line[i] < '0' || line[i] > '9') return false;
    }
    return line.size() == first + 4 || line[first + 4] == ' ';
  }
  for (char c : word) {
    if (c < 'A' || c > 'Z') return false;
  }
  const size_t second = line.find(' ', first + 1);
  if (second == std::string::npos || second == first + 1) return false;
  const std::string version = line.substr(second + 1);
  return version.find(' ') == std::string::npos && IsVersion(version);
}

// Moves the whole lines at the front of `buffer` that are no start line
// into `junk`; stops at a start line or at a line not yet complete.
void TakeJunk(std::string* buffer, std::string* junk) {
  for (;;) {
    const size_t end = buffer->find('\n');
    if (end == std::string::npos) return;
    std::string line = buffer->substr(0, end);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsStartLine(line)) return;
    junk->append(*buffer, 0, end + 1);
    buffer->erase(0, end + 1);
  }
}

// Cuts one message from the front of `buffer`; false when it is not whole.
bool CutMessage(std::string* buffer, WireMessage* out) {
  size_t end = buffer->find("\r\n\r\n");
  if (end == std::string::npos) return false;
  std::string head = buffer->substr(0, end);
  WireMessage m;
  size_t lineEnd = head.find("\r\n");
  m.startLine = head.substr(0, lineEnd);
  size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
  while (pos < head.size()) {
    size_t next = head.find("\r\n", pos);
    std::string line = head.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
    size_t colon = line.find(':');
    if (colon != std::string::npos) {
      m.headers[Trim(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    if (next == std::string::npos) break;
    pos = next + 2;
  }
  size_t length = static_cast<size_t>(std::strtoul(m.Header("Content-Length").c_str(), nullptr, 10));
  if (buffer->size() < end + 4 + length) return false;
  m.body = buffer->substr(end + 4, length);
  buffer->erase(0, end + 4 + length);
  m.isResponse = m.startLine.compare(0, 4, "HTTP") == 0;
  if (m.isResponse) {
    size_t sp = m.startLine.find(' ');
    if (sp != std::string::npos) m.status = std::atoi(m.startLine.c_str() + sp + 1);
  }
  auto asynch = SplitPairs(m.Header("KGM_Asynch"));
  m.operation = asynch["operation"];
  m.session = static_cast<uint32_t>(std::strtoul(asynch["session"].c_str(), nullptr, 10));
  m.sequence = static_cast<uint32_t>(std::strtoul(asynch["sequence"].c_str(), nullptr, 10));
  m.unit = asynch["unit"];
  m.id = static_cast<uint32_t>(std::strtoul(asynch["id"].c_str(), nullptr, 10));
  m.receivedMs = NowMs();
  *out = std::move(m);
  return true;
}

}  // namespace

std::map<std::string, std::string> WireMessage::Form() const { return SplitPairs(body); }

std::string WireMessage::Header(const std::string& name) const {
  for (const auto& h : headers) {
    if (EqualNoCase(h.first, name)) return h.second;
  }
  return "";
}

uint64_t NowMs() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  uint64_t deadline = NowMs() + static_cast<uint64_t>(timeoutMs);
  while (!condition()) {
    if (NowMs() >= deadline) return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::string BuildRequest(const std::string& operation, uint32_t sequence, const std::string& body,
                         const std::string& unit, uint32_t id) {
  std::string text = "POST http://127.0.0.1:0/" + operation + " HTTP/1.1\r\n";
  text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  text += "Content-Type: application/octet-stream\r\n";
  text += "KGM_Asynch:operation=" + operation + "&session=0&sequence=" + std::to_string(sequence) +
          "&unit=" + unit + "&id=" + std::to_string(id) + "\r\n\r\n";
  return text + body;
}

std::string BuildResponse(int status, const std::string& operation, uint32_t sequence,
                          const std::string& xmlBody) {
  std::string text = "HTTP/1.1 " + std::to_string(status) + (status / 100 == 2 ? " OK" : " Refused");
  text += "\r\nContent-Length: " + std::to_string(xmlBody.size()) + "\r\n";
  text += "Content-Type: text/xml\r\n";
  text += "KGM_Asynch:operation=" + operation + "&session=0&sequence=" + std::to_string(sequence) +
          "&unit=PCS&id=0\r\n\r\n";
  return text + xmlBody;
}

std::string XmlBody(const std::vector<std::pair<std::string, std::string>>& elements) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n";
  for (const auto& e : elements) xml += "  <" + e.first + ">" + e.second + "</" + e.first + ">\n";
  return xml + "</body>\n";
}

struct PeerServer::Connection {
  int socket = qz::kInvalidSocket;
  std::mutex sendMutex;
  std::atomic<bool> open{true};
};

PeerServer::PeerServer()
    : listen_(qz::kInvalidSocket), port_(0), stop_(false), accepted_(0), closedByLibrary_(0),
      sequence_(1000) {}

PeerServer::~PeerServer() { Stop(); }

bool PeerServer::Start() {
  qz::NetStart();
  qz::SockAddr addr;
  int addrLen = 0;
  if (qz::AddrLookup("127.0.0.1", &addr, &addrLen) != 0) return false;
  qz::AddrSetPort(&addr, 0);
  listen_ = qz::SocketCreateTcp(qz::AddrFamily(&addr));
  if (listen_ == qz::kInvalidSocket) return false;
  qz::SocketSetReuseAddr(listen_, true);
  if (qz::SocketBind(listen_, &addr, addrLen) != 0 || qz::SocketListen(listen_, 8) != 0) {
    qz::SocketClose(listen_);
    listen_ = qz::kInvalidSocket;
    return false;
  }
  port_ = qz::SocketLocalPort(listen_);
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  return true;
}

void PeerServer::Stop() {
  if (stop_.exchange(true)) return;
  if (acceptThread_.joinable()) acceptThread_.join();
  CloseConnections();
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    threads.swap(threads_);
  }
  for (auto& t : threads) t.join();
  std::lock_guard<std::mutex> guard(mutex_);
  for (auto& c : connections_) {
    if (c->socket != qz::kInvalidSocket) qz::SocketClose(c->socket);
    c->socket = qz::kInvalidSocket;
  }
  connections_.clear();
  if (listen_ != qz::kInvalidSocket) qz::SocketClose(listen_);
  listen_ = qz::kInvalidSocket;
  qz::NetStop();
}

void PeerServer::AcceptLoop() {
  while (!stop_.load()) {
    qz::PollItem item{listen_, qz::kPollRead, 0};
    if (qz::SocketPoll(&item, 1, 20) <= 0) continue;
    qz::SockAddr peer;
    int peerLen = static_cast<int>(sizeof peer.bytes);
    int s = qz::SocketAccept(listen_, &peer, &peerLen);
    if (s == qz::kInvalidSocket) continue;
    qz::SocketSetNoDelay(s, true);
    auto connection = std::make_shared<Connection>();
    connection->socket = s;
    accepted_.fetch_add(1);
    {
      std::lock_guard<std::mutex> guard(mutex_);
      peerPorts_.push_back(qz::AddrPort(&peer));
      connections_.push_back(connection);
      threads_.emplace_back([this, connection] { ReadLoop(connection); });
    }
    OnAccepted();
  }
}

void PeerServer::ReadLoop(std::shared_ptr<Connection> connection) {
  std::string buffer;
  char chunk[16384];
  while (!stop_.load() && connection->open.load()) {
    if (readingPaused_.load()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    qz::PollItem item{connection->socket, qz::kPollRead, 0};
    if (qz::SocketPoll(&item, 1, 20) <= 0) continue;
    // Paced: a slice of the rate every 5 ms.
    const uint64_t rate = readRate_.load();
    int want = static_cast<int>(sizeof chunk);
    if (rate > 0) {
      const uint64_t slice = std::max<uint64_t>(1, rate / 200);
      if (slice < sizeof chunk) want = static_cast<int>(slice);
    }
    int n = qz::SocketRecv(connection->socket, chunk, want, false);
    if (rate > 0 && n > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (n <= 0) {
      if (connection->open.exchange(false)) closedByLibrary_.fetch_add(1);
      break;
    }
    buffer.append(chunk, static_cast<size_t>(n));
    WireMessage message;
    for (;;) {
      {
        std::lock_guard<std::mutex> guard(mutex_);
        TakeJunk(&buffer, &junk_);
      }
      if (!CutMessage(&buffer, &message)) break;
      // Recorded before it is answered: once the library has seen the
      // answer, a test counting what the peer received already sees it.
      {
        std::lock_guard<std::mutex> guard(mutex_);
        if (keepMessages_.load()) received_.push_back(message);
        last_ = message;
      }
      OnMessage(message);
    }
  }
}

bool PeerServer::Send(const std::string& text) {
  std::shared_ptr<Connection> target;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    for (auto it = connections_.rbegin(); it != connections_.rend(); ++it) {
      if ((*it)->open.load()) {
        target = *it;
        break;
      }
    }
  }
  if (!target) return false;
  std::lock_guard<std::mutex> guard(target->sendMutex);
  size_t sent = 0;
  while (sent < text.size()) {
    int n = qz::SocketSend(target->socket, text.data() + sent, static_cast<int>(text.size() - sent));
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

void PeerServer::CloseConnections() {
  std::lock_guard<std::mutex> guard(mutex_);
  for (auto& c : connections_) {
    if (c->open.exchange(false)) qz::SocketShutdownSend(c->socket);
  }
}

int PeerServer::OpenConnections() {
  std::lock_guard<std::mutex> guard(mutex_);
  int n = 0;
  for (auto& c : connections_) n += c->open.load() ? 1 : 0;
  return n;
}

std::vector<int> PeerServer::PeerPorts() {
  std::lock_guard<std::mutex> guard(mutex_);
  return peerPorts_;
}

std::string PeerServer::Junk() {
  std::lock_guard<std::mutex> guard(mutex_);
  return junk_;
}

std::vector<WireMessage> PeerServer::Received() {
  std::lock_guard<std::mutex> guard(mutex_);
  return received_;
}

std::vector<WireMessage> PeerServer::Received(const std::string& operation) {
  std::vector<WireMessage> out;
  std::lock_guard<std::mutex> guard(mutex_);
  for (const auto& m : received_) {
    if (m.operation == operation) out.push_back(m);
  }
  return out;
}

size_t PeerServer::Count(const std::string& operation) { return Received(operation).size(); }

WireMessage PeerServer::LastReceived() {
  std::lock_guard<std::mutex> guard(mutex_);
  return last_;
}

void StandInPcs::OnMessage(const WireMessage& m) {
  if (m.isResponse) return;
  if (m.operation == "register") {
    if (!answerRegisters.load()) return;
    Send(BuildResponse(registerStatus.load(), "register", m.sequence,
                       XmlBody({{"expires", std::to_string(expires.load())}, {"time", "1700000000"},
                                {"id", "1"}})));
    if (stopReadingAfterRegister.load()) PauseReading();
  } else if (m.operation == "heartbeat" && answerHeartbeats.load()) {
    // Held on the reading thread: later messages wait behind it, as they
    // would behind a slow server.
    if (heartbeatAnswerDelayMs.load() > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(heartbeatAnswerDelayMs.load()));
    }
    Send(BuildResponse(200, "heartbeat", m.sequence,
                       XmlBody({{"expires", "30"}, {"time", "1700000000"}, {"useless", "0"}})));
  } else if (m.operation == "cuDpAlarm") {
    Send(BuildResponse(200, "cuDpAlarm", m.sequence, XmlBody({{"useless", "0"}})));
  }
}

bool StandInPcs::PushPtsList(const std::string& xml, const std::string& unit, uint32_t id) {
  return PushPtsListBody("size=" + std::to_string(xml.size()) + "&xml=" + xml, unit, id);
}

bool StandInPcs::PushPtsListBody(const std::string& body, const std::string& unit, uint32_t id) {
  return Send(BuildRequest("funNotifyPtsList", NextSequence(), body, unit, id));
}

void StandInPts::OnMessage(const WireMessage& m) {
  if (m.isResponse) return;
  if (m.operation == "funLoginPts") {
    if (!answerLogins.load()) return;
    const int status = loginStatus.load();
    Send(BuildResponse(status, "funLoginPts", m.sequence,
                       XmlBody({{"sessionkey", std::to_string(sessionKey.load())},
                                {"heartbeat", std::to_string(heartbeat.load())},
                                {"useless", "0"}})));
    if (status != 200) refusedLogins.fetch_add(1);
    if (stopReadingAfterLogin.load()) PauseReading();
  } else if (m.operation == "easHeartbeat" && answerHeartbeats.load()) {
    if (heartbeatAnswerDelayMs.load() > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(heartbeatAnswerDelayMs.load()));
    }
    auto form = m.Form();
    Send(BuildResponse(200, "easHeartbeat", m.sequence,
                       XmlBody({{"easId", "0"}, {"sessionkey", form["sessionkey"]},
                                {"time", "1700000000"}, {"expires", "30"}})));
  }
}

void StandInPts::OnAccepted() {
  if (pictureOnAccept.load()) PushPicture({{"devid", "on-accept"}, {"carNum", "ZL-0001"}});
}

bool StandInPts::PushPicture(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string body;
  for (const auto& p : pairs) {
    if (!body.empty()) body += "&";
    body += p.first + "=" + p.second;
  }
  return Send(BuildRequest("funNotifyPtsPictureInfo", NextSequence(), body));
}

}  // namespace peers
