// The one bound on a document a message carries, held by every hand-written
// document encoder of the catalogue: a document of 8191 characters (8190
// for those printed with TinyXML, whose printer counts the buffer's last
// byte as full) goes whole; one character more is refused with the body,
// Content-Length and content type as they were, and one log line names
// the class. Each row grows its class's document by one character per
// step of n; the test searches the largest n that still goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "messages/cu/AlarmQueryMessages.h"
#include "messages/cu/ListQueryMessages.h"
#include "messages/cu/LoginMessages.h"
#include "messages/cu/PointQueryMessages.h"
#include "messages/management/EncodePlanMessages.h"
#include "messages/management/FiveUnionMessages.h"
#include "messages/management/KeyValueConfigMessages.h"
#include "messages/management/LabelPesMessages.h"
#include "messages/management/MenuRightMessages.h"
#include "messages/management/NewsMessages.h"
#include "messages/management/OptionMessages.h"
#include "messages/management/VideoLockMessages.h"
#include "messages/server/RecordQueryMessages.h"
#include "messages/server/ResourceMessages.h"
#include "messages/traffic/AllAlarmMessages.h"
#include "messages/traffic/ClientUserMessages.h"
#include "messages/traffic/DevTrafficFlowMessages.h"
#include "messages/traffic/MenuRightExMessages.h"
#include "messages/vehicle/VehicleSessionMessages.h"
#include "tests/logging/LogCapture.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;

constexpr size_t kWhole = 8191;    // PlaceDocument's bound
constexpr size_t kPrinted = 8190;  // XmlPrintToBody's bound
constexpr size_t kUnreached = 0;   // the class's texts cannot reach a bound
// The largest n of a row whose text has no width of its own: past any body.
constexpr size_t kPast = 9000;

template <typename T>
T& As(KGMMessage& m) {
  T* typed = dynamic_cast<T*>(&m);
  if (typed == nullptr) throw std::logic_error(std::string("the row makes no ") + typeid(T).name());
  return *typed;
}

std::string Letters(size_t n) { return std::string(n, 'a'); }

// Moves up to N-1 of the `n` characters left into the field.
template <size_t N>
void Take(char (&field)[N], size_t& n) {
  const size_t k = std::min(n, N - 1);
  std::memset(field, 'a', k);
  field[k] = '\0';
  n -= k;
}

// The lengths of `count` entries of at least `least` characters that share
// `n` more between them, filled in turn up to `most` each.
std::vector<size_t> Shares(size_t n, size_t count, size_t least, size_t most) {
  std::vector<size_t> lengths(count, least);
  for (size_t& length : lengths) {
    const size_t more = std::min(n, most - least);
    length += more;
    n -= more;
  }
  return lengths;
}

// A number of `digits` (1..10) decimal digits.
uint32_t Number(size_t digits) {
  uint32_t v = 1;
  while (--digits > 0) v *= 10;
  return v;
}

// A distinct key of `length` (>= 2) letters for entry `i` (< 676).
std::string Key(size_t i, size_t length) {
  std::string key(length, 'a');
  key[0] = static_cast<char>('a' + i / 26);
  key[1] = static_cast<char>('a' + i % 26);
  return key;
}

void FillKeyValue(KeyValueXml& document, size_t n) {
  document.rootName = "config";
  document.entries["note"] = Letters(n);
}
template <typename T>
void KeyValueOf(KGMMessage& m, size_t n) {
  FillKeyValue(As<T>(m).document, n);
}

struct Row {
  const char* name;  // the class, as its log line names it
  uint32_t operation;
  bool request;
  size_t most;   // the largest n grow takes
  size_t bound;  // Content-Length of the largest document that goes, or kUnreached
  void (*grow)(KGMMessage& m, size_t n);  // a document n characters longer than at 0
  // A Content-Length already set means a body already there, sent as it
  // stands: the refusal is then checked with Content-Length 0.
  bool sendsASetBody = false;
};

// Encoders that place through PlaceDocument reach 8191 exactly, those
// printed by XmlPrintToBody 8190; a row whose texts cannot reach a bound
// says why and checks that its largest document goes whole.
const Row kRows[] = {
    // 32 numbers at most, ten digits each.
    {"KGMCUGetUsergroupResponse", 48, false, 32 * 9, kUnreached,
     [](KGMMessage& base, size_t n) {
       auto& m = As<KGMCUGetUsergroupResponse>(base);
       m.count = KGMCUGetUsergroupResponse::kMaxGroups;
       const std::vector<size_t> digits = Shares(n, m.count, 1, 10);
       for (size_t i = 0; i < digits.size(); ++i) m.groupid[i] = Number(digits[i]);
     }},
    // 45 points, a name of 0..31 letters each.
    {"KGMCUQueryPointExResponse", 2262, false, 45 * 31, kWhole,
     [](KGMMessage& base, size_t n) {
       auto& m = As<KGMCUQueryPointExResponse>(base);
       m.count = 45;
       for (uint8_t i = 0; i < m.count; ++i) Take(m.points[i].Name, n);
     }},
    {"KGMCUQueryAlarmCountResponse", 171, false, kPast, kWhole,
     [](KGMMessage& m, size_t n) { As<KGMCUQueryAlarmCountResponse>(m).plans = {Letters(n)}; }},
    {"KGMCULoginResponse", 41, false, kPast, kWhole,
     [](KGMMessage& m, size_t n) { As<KGMCULoginResponse>(m).realm = Letters(n); }},
    // 16 records, their file name, disk and device texts filled in turn.
    {"KGMQueryIscsiRunningRecordResponse", 343, false, 16 * (255 + 127 + 63), kWhole,
     [](KGMMessage& base, size_t n) {
       auto& m = As<KGMQueryIscsiRunningRecordResponse>(base);
       m.ISCSIList.resize(16);
       for (IscsiRunningRecord& r : m.ISCSIList) {
         Take(r.filename, n);
         Take(r.diskuuid, n);
         Take(r.devid, n);
       }
     }},
    // One unit of 150 addresses "<key>:0", a key of 2..61 letters each.
    {"KGMGetServerInfoResponse", 320, false, 150 * 59, kPrinted,
     [](KGMMessage& base, size_t n) {
       auto& units = As<KGMGetServerInfoResponse>(base).serverInfo;
       const std::vector<size_t> lengths = Shares(n, 150, 2, 61);
       for (size_t i = 0; i < lengths.size(); ++i) units[1][Key(i, lengths[i])] = 0;
     }},
    {"KGMCUGetEncodePlanResponse", 2074, false, kPast, kWhole,
     [](KGMMessage& m, size_t n) { As<KGMCUGetEncodePlanResponse>(m).CommEncode = Letters(n); }},
    {"KGMAllDeviceStatusRequest", 2100, true, kPast, kWhole,
     [](KGMMessage& m, size_t n) { As<KGMAllDeviceStatusRequest>(m).flags[Letters(n)] = true; }},
    {"KGMGetLabelByFormCodeResponse", 2127, false, kPast, kWhole,
     [](KGMMessage& m, size_t n) { As<KGMGetLabelByFormCodeResponse>(m).labels = {Letters(n)}; }},
    {"KGMCUToCURequest", 2053, true, kPast, kWhole, &KeyValueOf<KGMCUToCURequest>},
    {"KGMCUToCUResponse", 2053, false, kPast, kWhole, &KeyValueOf<KGMCUToCUResponse>},
    {"KGMOptionRequest", 2023, true, kPast, kWhole,
     [](KGMMessage& m, size_t n) { FillKeyValue(As<KGMOptionRequest>(m).options, n); }},
    {"KGMOptionResponse", 2023, false, kPast, kWhole,
     [](KGMMessage& m, size_t n) { FillKeyValue(As<KGMOptionResponse>(m).options, n); }, true},
    // Two numbers and two texts of 63 characters.
    {"KGMAlarmRecordExtendResponse", 2029, false, 2 * 63, kUnreached,
     [](KGMMessage& base, size_t n) {
       auto& m = As<KGMAlarmRecordExtendResponse>(base);
       Take(m.cameraId, n);
       Take(m.alarmCode, n);
     }},
    {"KGMFiveUnionListInRequest", 2112, true, kPast, kWhole,
     [](KGMMessage& m, size_t n) {
       FillKeyValue(*As<KGMFiveUnionListInRequest>(m).keyValueDocument, n);
     }},
    // A status number alone.
    {"KGMFiveUnionListInResponse", 2112, false, 9, kUnreached,
     [](KGMMessage& m, size_t n) {
       As<KGMFiveUnionListInResponse>(m).status = static_cast<int32_t>(Number(1 + n));
     }},
    // 400 numbers of 1..10 digits.
    {"KGMCUGetMenuRightResponse", 2015, false, 400 * 9, kWhole,
     [](KGMMessage& base, size_t n) {
       auto& types = As<KGMCUGetMenuRightResponse>(base).types;
       for (size_t digits : Shares(n, 400, 1, 10)) types.push_back(Number(digits));
     }},
    // Three texts of 127, 63 and 127 characters and a number.
    {"KGMSafeLoginResponse", 2041, false, 127 + 63 + 127, kUnreached,
     [](KGMMessage& base, size_t n) {
       auto& m = As<KGMSafeLoginResponse>(base);
       Take(m.username, n);
       Take(m.random, n);
       Take(m.version, n);
     }},
    {"KGMTrafficConfigRequest", 2116, true, kPast, kWhole, &KeyValueOf<KGMTrafficConfigRequest>},
    {"KGMTrafficConfigResponse", 2116, false, kPast, kWhole, &KeyValueOf<KGMTrafficConfigResponse>},
    {"KGMCarWifiStateRequest", 2118, true, kPast, kWhole, &KeyValueOf<KGMCarWifiStateRequest>},
    {"KGMCarWifiStateResponse", 2118, false, kPast, kWhole, &KeyValueOf<KGMCarWifiStateResponse>},
    {"KGMCUGetAuthorityResponse", 2120, false, kPast, kWhole,
     &KeyValueOf<KGMCUGetAuthorityResponse>},
    {"KGMCUGetLeaderIdsResponse", 2220, false, kPast, kWhole,
     [](KGMMessage& m, size_t n) { As<KGMCUGetLeaderIdsResponse>(m).leader = {Letters(n)}; }},
    {"KGMCUGetMenuRightExResponse", 2207, false, kPast, kWhole,
     [](KGMMessage& m, size_t n) { As<KGMCUGetMenuRightExResponse>(m).types = {Letters(n)}; }},
    // Texts of 63 and 3 characters and 8 lanes of numbers, here all at
    // their widest.
    {"KGMDevTrafficFlowRequest", 2153, true, 63 + 3, kUnreached,
     [](KGMMessage& base, size_t n) {
       auto& m = As<KGMDevTrafficFlowRequest>(base);
       Take(m.channelId, n);
       Take(m.direct, n);
       m.trafficLaneNum = kLaneFlowStateCount;
       for (LaneFlowState& s : m.flowState) {
         s.DateTime = std::numeric_limits<int64_t>::min();
         for (int32_t* v : {&s.DetectorID, &s.Volume, &s.FlowRate, &s.MotoVehicles,
                            &s.SmallVehicles, &s.MediumVehicles, &s.LargeVehicles,
                            &s.LongVehicles, &s.State, &s.Flow, &s.Period, &s.DrivingDir,
                            &s.Direction, &s.PeriodBySeconds}) {
           *v = std::numeric_limits<int32_t>::min();
         }
         for (float* v : {&s.AverageSpeed, &s.TimeOccupancy, &s.TimeHeadway, &s.Length,
                          &s.BackOfQueue, &s.TravelTime, &s.Delay, &s.SpaceOccupyRatio,
                          &s.SpaceHeadway}) {
           *v = -std::numeric_limits<float>::min();  // "-1.17549e-38"
         }
       }
     }},
    // A count number alone.
    {"KGMCUQueryAllAlarmCountResponse", 2188, false, 9, kUnreached,
     [](KGMMessage& m, size_t n) {
       As<KGMCUQueryAllAlarmCountResponse>(m).count = static_cast<int32_t>(Number(1 + n));
     }},
    // Texts of 63, 1023, 63 and 63 characters and numbers.
    {"KGMCUCarInfoResponse", 200, false, 63 + 1023 + 63 + 63, kUnreached,
     [](KGMMessage& base, size_t n) {
       auto& m = As<KGMCUCarInfoResponse>(base);
       Take(m.url, n);
       Take(m.ip, n);
       Take(m.username, n);
       Take(m.password, n);
     }},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class Encoder : public ::testing::TestWithParam<Row> {
 protected:
  // A new object of the row with a document n characters longer than at 0.
  Owned<> Grown(size_t n) const {
    const Row& row = GetParam();
    Owned<> m(row.operation, row.request);
    if (m) {
      SetDestination(*m, "10.0.0.2", 9000);
      row.grow(*m, n);
    }
    return m;
  }
  // Content-Length after a successful Encode of the grown document, else -1.
  long Encoded(size_t n) const {
    Owned<> m = Grown(n);
    if (!m || m->Encode() != 0) return -1;
    const HTTPCommon& http = m->Http();
    EXPECT_EQ(static_cast<size_t>(http.contentLength), std::strlen(http.body)) << "n " << n;
    return http.contentLength;
  }
};

TEST_P(Encoder, GoesWholeUpToTheBoundAndIsRefusedPastIt) {
  const Row& row = GetParam();
  {
    Owned<> m = Grown(0);
    ASSERT_TRUE(m) << "no object for operation " << row.operation;
    const KGMMessage& made = *m;
    ASSERT_NE(std::string::npos, std::string(typeid(made).name()).find(row.name))
        << "operation " << row.operation << " makes " << typeid(made).name();
  }
  const long empty = Encoded(0);
  ASSERT_LE(0, empty) << "the smallest document does not go";

  // The largest n that goes (a document grows with n, so one boundary).
  size_t largest = row.most;
  if (Encoded(row.most) < 0) {
    size_t lo = 0, hi = row.most;  // lo goes, hi does not
    while (hi - lo > 1) {
      const size_t mid = lo + (hi - lo) / 2;
      if (Encoded(mid) >= 0) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    largest = lo;
  }
  // Every character of the largest document went: nothing was cut.
  const long length = Encoded(largest);
  EXPECT_EQ(empty + static_cast<long>(largest), length);

  if (row.bound == kUnreached) {
    EXPECT_EQ(row.most, largest) << "a document of Content-Length " << length << " refused";
    return;
  }
  EXPECT_EQ(static_cast<long>(row.bound), length);
  ASSERT_LT(largest, row.most) << "the row's texts do not reach past the bound";

  // One character more is refused, and leaves the message as it was.
  Owned<> m = Grown(largest + 1);
  HTTPCommon& http = m->Http();
  for (int i = 0; i < kHttpBodyCapacity; ++i) http.body[i] = "marker"[i % 6];
  http.body[kHttpBodyCapacity] = '\0';
  http.contentLength = row.sendsASetBody ? 0 : kHttpBodyCapacity;
  http.contentType = CONTENT_TYPE_JPEG;
  const std::string before(http.body, sizeof(http.body));
  const int32_t lengthBefore = http.contentLength;

  LogCapture log;
  EXPECT_EQ(-1, m->Encode());
  EXPECT_TRUE(before == std::string(http.body, sizeof(http.body))) << "the body changed";
  EXPECT_EQ(lengthBefore, http.contentLength);
  EXPECT_EQ(CONTENT_TYPE_JPEG, http.contentType);
  ASSERT_EQ(1u, log.lines.size());
  EXPECT_NE(std::string::npos, log.lines[0].find(row.name)) << log.lines[0];
}

INSTANTIATE_TEST_SUITE_P(DocumentBound, Encoder, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
