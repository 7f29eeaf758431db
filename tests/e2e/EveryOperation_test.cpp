// Every operation of the operation table, a request and a response of
// each, sent into both handlers over a live connection from the stand-in
// peers. Each text is made by the operation's own creator and encoded by
// its own class, so it reaches the handler as that class; only a handler's
// own operations may be acted on.
//
// Every message swept is followed by a marker that its handler does act on
// (a PTS list or a picture naming the marker's place), so each callback is
// laid to the message before its marker and a failure names the operation.
// A connection is read in order and its rows go out in order: once the
// last marker's effect (and answer) is seen, everything before it has been
// handled (and answered).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/OperationTable.h"
#include "tests/e2e/E2eHarness.h"

namespace {

using peers::WaitFor;

constexpr uint32_t kUnitPcs = 12;
constexpr uint32_t kUnitPts = 13;
// Sequence numbers of the swept requests and of the markers: far above
// anything the library's own counter reaches in a test.
constexpr uint32_t kShotSequence = 1000000;
constexpr uint32_t kMarkerSequence = 2000000;
// A PCS marker lists one server whose id is this plus the marker's place.
constexpr uint32_t kMarkerServer = 3000000;
// A sweep is a few thousand messages; sanitizers and Wine slow it down.
constexpr int kSweepDeadlineMs = 120000;

// What a handler did with one message.
struct Effects {
  int answers = 0;   // responses it sent for it
  int updates = 0;   // PTS-list update callbacks
  int online = 0;    // service callbacks, state online
  int offline = 0;   // service callbacks, state offline
  int pictures = 0;  // picture callbacks
  bool operator==(const Effects& o) const {
    return answers == o.answers && updates == o.updates && online == o.online &&
           offline == o.offline && pictures == o.pictures;
  }
};

std::ostream& operator<<(std::ostream& out, const Effects& e) {
  return out << "{answers " << e.answers << ", updates " << e.updates << ", online " << e.online
             << ", offline " << e.offline << ", pictures " << e.pictures << "}";
}

// The messages a handler acts on; every other message of the sweep must
// have no effect at all.
struct OwnMessage {
  uint32_t id;
  bool request;
  Effects effects;
};

Effects AnsweredAndReported() {
  Effects e;
  e.answers = 1;
  e.updates = 1;
  return e;
}
Effects Online() {
  Effects e;
  e.online = 1;
  return e;
}
Effects Picture() {
  Effects e;
  e.pictures = 1;
  return e;
}

// A PTS list is answered and reported (the swept one lists one server);
// a register answer brings PCS online.
const OwnMessage kPcsOwn[] = {{251, true, AnsweredAndReported()}, {38, false, Online()}};
// A picture notification becomes a picture and is not answered; the login
// answer brings the server online.
const OwnMessage kPtsOwn[] = {{252, true, Picture()}, {250, false, Online()}};

template <size_t N>
Effects ExpectedOf(const OwnMessage (&own)[N], uint32_t id, bool request) {
  for (const OwnMessage& m : own) {
    if (m.id == id && m.request == request) return m.effects;
  }
  return Effects();
}

struct Released {
  void operator()(KGMMessage* m) const {
    if (m) m->Release();
  }
};
using MessagePtr = std::unique_ptr<KGMMessage, Released>;

// One message of a sweep.
struct Shot {
  uint32_t id;
  bool request;
  uint32_t sequence;
  std::string label;
  std::string text;
};

std::string LabelOf(const OperationEntry& entry, bool request) {
  return std::string(request ? "request" : "response") + " of " + std::to_string(entry.id) +
         " \"" + entry.name + "\"";
}

// The row's own message as a peer sends it: made by the row's creator,
// given the KGM_Asynch fields (and status 200), encoded by its class. The
// text must parse back into the same class and operation, or the sweep
// would send junk. `fill` may give an own message the body it needs.
::testing::AssertionResult MakeShot(const OperationEntry& entry, bool request, uint32_t sequence,
                                    uint32_t unit, Shot* shot, void (*fill)(KGMMessage&)) {
  const uint32_t id = static_cast<uint32_t>(entry.id);
  shot->id = id;
  shot->request = request;
  shot->sequence = sequence;
  shot->label = LabelOf(entry, request);
  MessageCreator creator = request ? entry.requestCreator : entry.responseCreator;
  if (creator == nullptr) return ::testing::AssertionFailure() << shot->label << ": no creator";
  MessagePtr message(creator());
  if (!message) return ::testing::AssertionFailure() << shot->label << ": creator gave null";
  // Several creators preset another operation; the text must name this one.
  message->operation = id;
  message->sequence = sequence;
  message->unit = unit;
  message->id = 0;
  message->session = 0;
  if (message->GetKind() == kMessageKindResponse) {
    static_cast<KGMMessageResponse*>(message.get())->status = 200;
  }
  if (fill != nullptr) fill(*message);
  HTTPCommon& http = message->Http();
  if (message->Encode() != 0 || http.encodedLength <= 0 ||
      http.encodedLength >= kHttpHeadCapacity || message->externalBody != nullptr) {
    return ::testing::AssertionFailure() << shot->label << ": no inline text to send";
  }
  shot->text.assign(http.head, static_cast<size_t>(http.encodedLength));

  std::vector<char> buffer(shot->text.begin(), shot->text.end());
  buffer.push_back('\0');
  int consumed = 0;
  MessagePtr parsed(KGMMessageFactory::ParseMessage(
      buffer.data(), static_cast<uint32_t>(shot->text.size()), &consumed));
  if (!parsed || consumed != static_cast<int>(shot->text.size()) ||
      typeid(*parsed) != typeid(*message) || parsed->operation != id ||
      parsed->sequence != sequence || parsed->GetKind() != message->GetKind()) {
    return ::testing::AssertionFailure()
           << shot->label << ": the text does not parse back into its class (consumed " << consumed
           << ", operation " << (parsed ? static_cast<long>(parsed->operation) : -1L) << "):\n"
           << shot->text;
  }
  return ::testing::AssertionSuccess();
}

// A PTS-list body of one server.
std::string PtsListBody(uint32_t serverId) {
  const std::string xml = "<PTSLIST><pts id=\"1\" ip=\"10.0.0.1\" serverId=\"" +
                          std::to_string(serverId) + "\" port=\"9601\"/></PTSLIST>";
  return "size=" + std::to_string(xml.size()) + "&xml=" + xml;
}

// The body a "funNotifyPtsList" request sends is the one its sender left:
// one server, named by the operation's own id.
void FillPtsList(KGMMessage& m) {
  const std::string body = PtsListBody(251);
  std::memcpy(m.Http().body, body.c_str(), body.size() + 1);
}

// Every row's request, each under a number of its own, then every row's
// response, all under `answerSequence`.
::testing::AssertionResult MakeSweep(uint32_t unit, uint32_t answerSequence,
                                     std::vector<Shot>* shots) {
  const OperationEntry* entries = OperationTableEntries();
  for (bool request : {true, false}) {
    for (int i = 1; i < OperationTableSize(); ++i) {
      const OperationEntry& entry = entries[i];
      const uint32_t sequence =
          request ? kShotSequence + static_cast<uint32_t>(shots->size()) : answerSequence;
      Shot shot;
      void (*fill)(KGMMessage&) = request && entry.id == 251 ? &FillPtsList : nullptr;
      ::testing::AssertionResult made = MakeShot(entry, request, sequence, unit, &shot, fill);
      if (!made) return made;
      shots->push_back(shot);
    }
  }
  return ::testing::AssertionSuccess();
}

// Marker `k`: an own message of the handler, naming its place.
std::string PcsMarker(size_t k) {
  return peers::BuildRequest("funNotifyPtsList", kMarkerSequence + static_cast<uint32_t>(k),
                             PtsListBody(kMarkerServer + static_cast<uint32_t>(k)), "PCS");
}
std::string PtsMarker(size_t k) {
  return peers::BuildRequest("funNotifyPtsPictureInfo", kMarkerSequence + static_cast<uint32_t>(k),
                             "devid=marker&carNum=" + std::to_string(k), "PTS");
}

// The marker place a callback names, or -1 for any other callback.
long MarkerOf(const UpdateEvent& e) {
  return e.record.serverId >= kMarkerServer ? static_cast<long>(e.record.serverId - kMarkerServer)
                                            : -1;
}
long MarkerOf(const PictureEvent& e) {
  return std::strcmp(e.record.devid, "marker") == 0 ? std::atol(e.record.carNum) : -1;
}

class EveryOperation : public ServiceTest {
 protected:
  // Both creators of every real row; the sweep covers them all.
  void ExpectEveryRowHasCreators() {
    EXPECT_EQ(493, OperationTableSize());
    const OperationEntry* entries = OperationTableEntries();
    for (int i = 1; i < OperationTableSize(); ++i) {
      EXPECT_TRUE(entries[i].requestCreator && entries[i].responseCreator)
          << entries[i].id << " \"" << entries[i].name << "\" lacks a creator";
    }
  }

  // Sends each shot and the marker of its place after it.
  void Send(peers::PeerServer& peer, const std::vector<Shot>& shots,
            std::string (*marker)(size_t)) {
    arrivalsBefore_ = recorder.Arrivals().size();
    for (size_t k = 0; k < shots.size(); ++k) {
      ASSERT_TRUE(peer.Send(shots[k].text)) << shots[k].label;
      ASSERT_TRUE(peer.Send(marker(k))) << "marker after " << shots[k].label;
    }
  }

  // True once marker `k` gave its callback.
  bool MarkerSeen(size_t k) {
    for (const auto& u : recorder.Updates()) {
      if (MarkerOf(u) == static_cast<long>(k)) return true;
    }
    for (const auto& p : recorder.Pictures()) {
      if (MarkerOf(p) == static_cast<long>(k)) return true;
    }
    return false;
  }

  // Lays every callback since Send to the shot whose marker came next.
  std::vector<Effects> Attribute(const std::vector<Shot>& shots) {
    std::vector<Effects> seen(shots.size());
    const auto arrivals = recorder.Arrivals();
    const auto service = recorder.Service();
    const auto updates = recorder.Updates();
    const auto pictures = recorder.Pictures();
    size_t place = 0;
    for (size_t i = arrivalsBefore_; i < arrivals.size(); ++i) {
      const Recorder::Arrival& a = arrivals[i];
      long marker = -1;
      if (a.callback == Recorder::Arrival::kUpdate) marker = MarkerOf(updates[a.index]);
      if (a.callback == Recorder::Arrival::kPicture) marker = MarkerOf(pictures[a.index]);
      if (marker >= 0) {
        EXPECT_EQ(static_cast<long>(place), marker) << "markers out of order";
        ++place;
        continue;
      }
      if (place >= shots.size()) {
        ADD_FAILURE() << "a callback after the last marker";
        continue;
      }
      Effects& e = seen[place];
      switch (a.callback) {
        case Recorder::Arrival::kService:
          (service[a.index].state == EAS_STATE_ONLINE ? e.online : e.offline) += 1;
          break;
        case Recorder::Arrival::kUpdate: e.updates += 1; break;
        case Recorder::Arrival::kPicture: e.pictures += 1; break;
      }
    }
    EXPECT_EQ(shots.size(), place) << "markers seen";
    return seen;
  }

  // Lays every response the peer got to the request it answers (an
  // answer keeps its request's number). Returns the markers' answers.
  std::vector<int> CountAnswers(peers::PeerServer& peer, const std::vector<Shot>& shots,
                                std::vector<Effects>* seen) {
    std::map<uint32_t, size_t> requests;
    for (size_t k = 0; k < shots.size(); ++k) {
      if (shots[k].request) requests[shots[k].sequence] = k;
    }
    std::vector<int> markers(shots.size());
    for (const auto& m : peer.Received()) {
      if (!m.isResponse) continue;
      if (m.sequence >= kMarkerSequence && m.sequence - kMarkerSequence < markers.size()) {
        markers[m.sequence - kMarkerSequence] += 1;
        continue;
      }
      auto it = requests.find(m.sequence);
      if (it == requests.end()) {
        ADD_FAILURE() << "an answer to no request sent: " << m.startLine << " " << m.operation
                      << " sequence " << m.sequence;
        continue;
      }
      EXPECT_EQ(200, m.status) << shots[it->second].label;
      EXPECT_EQ(FindOperationById(shots[it->second].id)->name, m.operation)
          << shots[it->second].label;
      (*seen)[it->second].answers += 1;
    }
    return markers;
  }

  template <size_t N>
  void ExpectOnlyOwn(const OwnMessage (&own)[N], const std::vector<Shot>& shots,
                     const std::vector<Effects>& seen) {
    for (size_t k = 0; k < shots.size(); ++k) {
      EXPECT_EQ(ExpectedOf(own, shots[k].id, shots[k].request), seen[k]) << shots[k].label;
    }
  }

 private:
  size_t arrivalsBefore_ = 0;
};

TEST_F(EveryOperation, PcsActsOnlyOnAPtsListAndARegisterAnswer) {
  ExpectEveryRowHasCreators();
  RegisterAndWaitOnline();
  // Responses come as answers to the register request: its number, a PCS
  // unit, status 200.
  std::vector<Shot> shots;
  ASSERT_TRUE(MakeSweep(kUnitPcs, pcs.Received("register").back().sequence, &shots));

  Send(pcs, shots, &PcsMarker);
  // A list is answered before it is read: wait for both.
  const size_t last = shots.size() - 1;
  ASSERT_TRUE(WaitFor([&] { return MarkerSeen(last); }, kSweepDeadlineMs))
      << "the last marker was not reported";
  ASSERT_TRUE(WaitFor(
      [&] {
        for (const auto& m : pcs.Received("funNotifyPtsList")) {
          if (m.isResponse && m.sequence == kMarkerSequence + last) return true;
        }
        return false;
      },
      kSweepDeadlineMs))
      << "the last marker was not answered";
  std::vector<Effects> seen = Attribute(shots);
  const std::vector<int> markerAnswers = CountAnswers(pcs, shots, &seen);
  ExpectOnlyOwn(kPcsOwn, shots, seen);
  for (size_t k = 0; k < markerAnswers.size(); ++k) {
    EXPECT_EQ(1, markerAnswers[k]) << "marker after " << shots[k].label;
  }
  for (const auto& update : recorder.Updates()) {
    if (MarkerOf(update) < 0) {
      EXPECT_EQ(251u, update.record.serverId);
    }
  }
}

TEST_F(EveryOperation, PtsActsOnlyOnAPictureAndItsLoginAnswer) {
  ExpectEveryRowHasCreators();
  HeldLoginPts held;
  ASSERT_TRUE(held.Start());
  EAS_PtsServerRecord record = PtsRecord(900, held.Port());
  ASSERT_GT(EAS_AddPTS(&record), 0);
  ASSERT_TRUE(WaitFor([&held] { return held.loginSequence.load() != 0; }));
  // Every response comes under the pending login's number; the login's
  // own answer comes last, after every other one.
  std::vector<Shot> shots;
  ASSERT_TRUE(MakeSweep(kUnitPts, held.loginSequence.load(), &shots));
  std::stable_partition(shots.begin(), shots.end(),
                        [](const Shot& s) { return s.request || s.id != 250; });
  ASSERT_FALSE(shots.back().request);
  ASSERT_EQ(250u, shots.back().id);

  Send(held, shots, &PtsMarker);
  ASSERT_TRUE(WaitFor([&] { return MarkerSeen(shots.size() - 1); }, kSweepDeadlineMs))
      << "the last marker gave no picture";
  std::vector<Effects> seen = Attribute(shots);
  // Logged in, the library sends heartbeats; anything it queued for a
  // request of the sweep went out before the first of them.
  if (seen.back().online == 1) {
    EXPECT_TRUE(WaitFor([&held] { return held.Count("easHeartbeat") > 0; }, kSweepDeadlineMs));
    const std::vector<int> markerAnswers = CountAnswers(held, shots, &seen);
    for (size_t k = 0; k < markerAnswers.size(); ++k) {
      EXPECT_EQ(0, markerAnswers[k]) << "marker after " << shots[k].label;
    }
  } else {
    ADD_FAILURE() << "not logged in: answers to the sweep's requests are not looked at";
  }
  ExpectOnlyOwn(kPtsOwn, shots, seen);
  EAS_DeletePTS(900);
}

}  // namespace
