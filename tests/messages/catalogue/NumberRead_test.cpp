// Every number the hand-written decoders of the catalogue read from
// received text, taken to the bounds of the reader the site uses. The
// peers were built with a 32-bit long, and so is the Windows build: each
// site must read the same value there as here, so the values are exact.
// A row names the class (through the operation table), builds the
// received text (or the items of a large body) around the value text and
// reads the field back; what the field must hold follows from the reader
// alone, cut to the field's width.
//
// Not here: the fields of the form and XML field tables and the items of
// ReadItemList / ReadItemRecord (table-driven), and the shared decoders of
// messaging/SharedCodecs. Floating reads are here although strtod has no
// long in it: a site moved to an integer reader would show.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "messages/cu/AlarmMessages.h"
#include "messages/cu/AlarmQueryMessages.h"
#include "messages/cu/AlarmSettingMessages.h"
#include "messages/cu/ListQueryMessages.h"
#include "messages/cu/LoginMessages.h"
#include "messages/cu/MatrixMessages.h"
#include "messages/cu/PathPlanMessages.h"
#include "messages/management/EncodePlanMessages.h"
#include "messages/management/FiveUnionMessages.h"
#include "messages/management/MenuRightMessages.h"
#include "messages/management/NewsMessages.h"
#include "messages/management/OptionMessages.h"
#include "messages/management/ServerManagementMessages.h"
#include "messages/server/MatrixControlMessages.h"
#include "messages/server/RecordQueryMessages.h"
#include "messages/server/ResourceMessages.h"
#include "messages/server/RunningStateMessages.h"
#include "messages/traffic/AllAlarmMessages.h"
#include "messages/traffic/CatchPictureMessages.h"
#include "messages/traffic/ClientUserMessages.h"
#include "messages/traffic/DevTrafficFlowMessages.h"
#include "messages/traffic/FiberNetMessages.h"
#include "messages/vehicle/ItcDeviceMessages.h"
#include "messages/vehicle/OrganisationMessages.h"
#include "messages/vehicle/RecordTagMessages.h"
#include "messages/vehicle/ReportMessages.h"
#include "messages/vehicle/VehicleSessionMessages.h"
#include "messaging/CXmlDoc.h"
#include "messaging/KGMLargeMessage.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using msgtest::DecodeText;
using msgtest::NewFromRow;
using msgtest::OperationName;
using msgtest::Owned;
using msgtest::Received;
using msgtest::XmlBody;
using msgtest::XmlLines;

// How a site turns the text into a number.
enum class Reader { Signed32, Unsigned32, Signed64, Unsigned64, Real };

// Where the text goes: a received request or answer, or the items of a
// large request body (ReadItems over a loaded document).
enum class Via { Request, Response, Items };

// A field as read back: its bits and width (bytes 0: nothing was read).
struct Got {
  // Holds the field zero-extended from its own width, so a 32-bit -1 is 0xFFFFFFFF here and not
  // sixteen F digits. It stays 0 for floating fields, which the test compares through `real`
  // instead.
  uint64_t bits = 0;
  // The size of the member as declared. It decides how far the expected value is cut, and whether
  // a floating expectation is first rounded to float. A default Got keeps 0, which the test
  // reports as a field that was not read.
  int bytes = 0;
  // A float member is widened to double without loss, so any rounding seen here took place when
  // the member was stored.
  double real = 0;
};

// Turns a member of any integer or floating type into a Got, letting one comparison in the test
// serve every row. The type is deduced from the member itself, so a field that changes its width
// changes the expected value with it and no row needs an edit.
template <class T>
Got Value(T v) {
  // This must be a compile-time branch: std::make_unsigned_t has no meaning for float or double,
  // and the branch not taken is left uninstantiated.
  if constexpr (std::is_floating_point_v<T>) {
    return Got{0, static_cast<int>(sizeof(T)), static_cast<double>(v)};
  } else {
    // The cast to the unsigned type of the same width comes first. Widening int32_t -2147483648
    // directly would copy the sign and give 0xFFFFFFFF80000000, while the test expects the cut
    // value 0x80000000.
    return Got{static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(v)),
               static_cast<int>(sizeof(T)), 0};
  }
}

using Text = std::function<std::string(const std::string&)>;
using Reads = std::function<Got(KGMMessage&)>;

// One number at one decoding site. `text` and `field` must speak of the same number: the first
// places the value in the received text, the second fetches it from the object afterwards.
// `reader` picks both the values to try and the results to demand, so it has to name the reader
// the site really uses, not just the type of the member.
struct Row {
  std::string site;  // file stem, message, field
  // Used twice: to make the object through the operation table and, for Request and Response rows,
  // to find the operation name that goes into the received text.
  uint32_t op;
  Via via;
  Reader reader;
  Text text;    // the body (or the items) carrying the value text
  Reads field;  // the field after Decode / ReadItems
};

// ---- what a received value must give ---------------------------------------

struct Case {
  // Inserted into the body unescaped. The cases hold only digits, a minus sign and a decimal
  // point, none of which has a special meaning in a form body or in XML.
  const char* text;
  uint64_t bits;  // cut to the field's width
  double real;
};

// Conversion to unsigned works modulo 2^64, so -2147483648 becomes 0xFFFFFFFF80000000. The test
// later masks off the bytes the field does not have, leaving 0x80000000 for a 32-bit field.
constexpr uint64_t Bits(int64_t v) { return static_cast<uint64_t>(v); }

// The vectors are function statics, built on first use and alive until the program ends, so
// returning a reference is valid. The integer lists share one rule: a number outside the reader's
// range stops at the nearest bound and does not wrap.
const std::vector<Case>& CasesOf(Reader reader) {
  // Four of the five texts lie outside the range. A site that read 64 bits and then cut them would
  // turn 4294967296 into 0 and 99999999999 into 1215752191, where 2147483647 is expected. The
  // lower bound is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int
  // literal.
  static const std::vector<Case> kSigned32 = {
      {"2147483647", Bits(2147483647), 0},
      {"2147483648", Bits(2147483647), 0},
      {"-2147483649", Bits(-2147483647 - 1), 0},
      {"4294967296", Bits(2147483647), 0},
      {"99999999999", Bits(2147483647), 0},
  };
  // The first text tells this reader from the signed one, which would stop at 2147483647. The
  // second tells clamping from wrapping, which would give 0.
  static const std::vector<Case> kUnsigned32 = {
      {"4294967295", 4294967295u, 0},
      {"4294967296", 4294967295u, 0},
  };
  // The largest value itself, then one step beyond each end: 9223372036854775808 must stay at the
  // maximum and -9223372036854775809 at the minimum.
  static const std::vector<Case> kSigned64 = {
      {"9223372036854775807", Bits(std::numeric_limits<int64_t>::max()), 0},
      {"9223372036854775808", Bits(std::numeric_limits<int64_t>::max()), 0},
      {"-9223372036854775809", Bits(std::numeric_limits<int64_t>::min()), 0},
  };
  // Both expect all 64 bits set. A signed 64-bit reader would stop at 9223372036854775807 on the
  // first text, and a wrapping one would give 0 on the second.
  static const std::vector<Case> kUnsigned64 = {
      {"18446744073709551615", ~0ull, 0},
      {"18446744073709551616", ~0ull, 0},
  };
  // Past every 32-bit bound, exact in a double.
  static const std::vector<Case> kReal = {
      {"4294967296.5", 0, 4294967296.5},
      {"-2147483649.25", 0, -2147483649.25},
  };
  // There is no default label, so a compiler that warns about unhandled enumerators points here
  // when a Reader is added. Real leaves the switch by break and takes the return below, which also
  // gives the function a return on every path.
  switch (reader) {
    case Reader::Signed32: return kSigned32;
    case Reader::Unsigned32: return kUnsigned32;
    case Reader::Signed64: return kSigned64;
    case Reader::Unsigned64: return kUnsigned64;
    case Reader::Real: break;
  }
  return kReal;
}

// ---- received texts --------------------------------------------------------

// A form body: `key`=value, then `rest` as it stands.
Text Form(const char* key, std::string rest = "") {
  // Form("output", "&matrixId=m") with 4294967295 gives "output=4294967295&matrixId=m"; without
  // `rest` the value ends the body. The closure keeps `key` as a bare pointer, so it must be a
  // string literal or something that outlives the row, while `rest` is copied.
  return [key, rest](const std::string& v) { return std::string(key) + "=" + v + rest; };
}

// <body><name>value</name></body>.
Text Xml(const char* name) {
  // Only the pointer is captured, as in Form, so `name` has to outlive the returned function.
  return [name](const std::string& v) { return XmlBody({{name, v}}); };
}

// <wrap> with one element per name, each holding "1" but `field`, which
// holds the value ("" for none): a whole record for readers that throw on
// a missing element.
std::string Elements(const char* wrap, std::initializer_list<const char*> names, const char* field,
                     const std::string& v) {
  // With wrap "info" and field "type", the value 5 gives <info><id>1</id><type>5</type> and so on,
  // in the order of `names`. A `field` that matches no name puts the value nowhere: the member
  // then reads back as 1, which no case expects, so a misspelled row fails and does not pass by
  // accident.
  std::string s = std::string("<") + wrap + ">";
  for (const char* n : names) {
    // Wrapping `n` in std::string makes this a comparison of characters. Comparing the two const
    // char pointers would compare addresses, which need not match for equal literals.
    s += std::string("<") + n + ">" + (std::string(n) == field ? v : "1") + "</" + n + ">";
  }
  return s + "</" + wrap + ">";
}

// An empty element with one attribute per name, as Elements does.
std::string Attributes(const char* element, std::initializer_list<const char*> names,
                       const char* field, const std::string& v) {
  // With element "result" and the single name "count", the value 2147483648 gives <result
  // count="2147483648"/>. The value needs no escaping inside the quotes, since the case texts hold
  // no quote, ampersand or angle bracket.
  std::string s = std::string("<") + element;
  for (const char* n : names) {
    s += std::string(" ") + n + "=\"" + (std::string(n) == field ? v : "1") + "\"";
  }
  return s + "/>";
}

// Yields the items alone, without a root element; Take adds one before loading them. The four
// names are written out whole for every row, and just the one under test departs from "1".
Text RunningStat(const char* field) {
  return [field](const std::string& v) {
    return Elements("info", {"id", "type", "time", "format"}, field, v);
  };
}

// One recording and the message; `recField` is in RecInfo, `msgField` in Msg.
Text AlarmRecord(const char* recField, const char* msgField) {
  // Two field names are needed because "Channel" occurs in both RecInfo and Msg. Rows pass "" for
  // the part not under test, so its elements all stay "1" and a decoder that took the number from
  // the wrong part would read 1 and fail. The result has two top-level elements, RecList and Msg,
  // which is why Take must wrap it in a root.
  return [recField, msgField](const std::string& v) {
    return "<RecList>" +
           Elements("RecInfo",
                    {"PlanId", "PreRecord", "RecTime", "Device", "Channel", "Stream", "StreamId"},
                    recField, v) +
           "</RecList>" +
           Elements("Msg",
                    {"Detail", "DeviceID", "Channel", "Type", "Status", "Time", "DeviceType",
                     "AlarmLevel", "Message"},
                    msgField, v);
  };
}

// One device and the extension values, as AlarmRecord.
Text CatchPic(const char* devField, const char* extraField) {
  // As in AlarmRecord, one of the two names is "" in each row, so the value appears once. DevList
  // and exTraMsg stand side by side and rely on the root that Take adds.
  return [devField, extraField](const std::string& v) {
    return "<DevList>" + Elements("devInfo", {"DeviceId", "DeviceIp", "Channel"}, devField, v) +
           "</DevList>" + Elements("exTraMsg", {"doorCardId", "extendStr", "extendInt"}, extraField, v);
  };
}

// A user's device and time window; only SetElectricNet reads "ChnlId".
Text UserWindow(const char* wrap, const char* field) {
  // `wrap` is the element that differs between the messages: SetFiberNet, SetAlarmHost or
  // SetElectricNet. Both pointers are captured as they are and must be literals or outlive the
  // row.
  return [wrap, field](const std::string& v) {
    return Elements(wrap, {"UserId", "DeviceId", "Type", "StartTime", "EndTime", "ChnlId"}, field, v);
  };
}

// One running record (every attribute required) in a list that announces 1.
Text IscsiRecord(const char* field) {
  // The announced count stays 1 and matches the single record while one attribute of that record
  // varies. The count itself is tried by a row of its own, which sends an ISCSI element with no
  // records in it.
  return [field](const std::string& v) {
    return "<ISCSI count=\"1\">" +
           Attributes("ISCSIList",
                      {"devid", "channelno", "streamtype", "streamid", "begintime", "endtime",
                       "diskuuid", "filename", "totalsize"},
                      field, v) +
           "</ISCSI>";
  };
}

// Every element of the answer is required.
Text CarInfo(const char* field) {
  // The pairs are rebuilt on each call because the value differs from case to case. The filler "1"
  // serves the numeric elements and the text ones, such as ip and url, alike.
  return [field](const std::string& v) {
    std::vector<std::pair<std::string, std::string>> items;
    for (const char* n : {"port", "type", "rate", "stum", "protocol", "stumport", "model",
                          "manufacturer", "session", "token", "ip", "url", "username", "password"}) {
      items.emplace_back(n, std::string(n) == field ? v : "1");
    }
    return XmlBody(items);
  };
}

// One lane carrying the value in attribute `lane`, or (lane empty) the
// value as the lane count.
Text TrafficFlow(const std::string& lane) {
  // One function serves two kinds of row. With lane "Volume" and value 7 it writes a count of 1
  // and <flowState Volume="7"/>; with an empty lane the value becomes trafficLaneNum and no
  // flowState follows, so a count of 2147483647 announces lanes that the text does not hold.
  // `lane` is captured as a std::string, so it need not outlive the call.
  return [lane](const std::string& v) {
    const std::string count = lane.empty() ? v : "1";
    const std::string state = lane.empty() ? "" : "<flowState " + lane + "=\"" + v + "\"/>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><DevTrafficFlow><channelId>c</channelId>"
           "<direct>d</direct><trafficLaneNum>" + count + "</trafficLaneNum>" + state +
           "</DevTrafficFlow>";
  };
}

// ---- fields read back ------------------------------------------------------

template <class C, class T>
Reads Member(T C::*member) {
  // Both the class and the field type are deduced from the member pointer. The cast is to a
  // reference, so an object of another class raises std::bad_cast and no unrelated memory is read.
  // For a member named through a base class, the cast to that base succeeds for an object derived
  // from it.
  return [member](KGMMessage& m) { return Value(dynamic_cast<C&>(m).*member); };
}

// A field of the first record of a list member.
template <class C, class L, class R, class T>
Reads First(L C::*list, T R::*member) {
  // An empty list yields a Got of zero bytes, so a decoder that dropped the record is reported as
  // a field not read; calling front() on an empty list would be undefined.
  return [list, member](KGMMessage& m) {
    const L& l = dynamic_cast<C&>(m).*list;
    return l.empty() ? Got{} : Value(l.front().*member);
  };
}

// For fields a member pointer cannot reach, such as array elements, map keys or members behind a
// pointer. The class has to be spelled out at the call because it cannot be deduced from a lambda;
// the function type is deduced, and the function is copied into the closure.
template <class C, class F>
Reads Of(F f) {
  return [f](KGMMessage& m) { return f(dynamic_cast<C&>(m)); };
}

// The 32 output flags as the number they travel as.
template <class C>
Got OutputMask(C& m) {
  // Flag i becomes bit i, taken from the lowest bit of output[i]. For 4294967295 all 32 flags must
  // be set, giving 0xFFFFFFFF; a signed reader stopping at 2147483647 would leave flag 31 clear.
  // For 4294967296 the flags must again all be set, where a wrapping read would clear them all.
  uint32_t mask = 0;
  for (int i = 0; i < 32; ++i) mask |= static_cast<uint32_t>(m.output[i] & 1u) << i;
  return Value(mask);
}

// An attribute of the first lane.
template <class T>
Row Lane(const char* name, T LaneFlowState::*member, Reader reader) {
  // `name` is both the attribute written into the text and the label in the failure trace, so the
  // two cannot drift apart. It must be spelled as the decoder expects it, since it is not derived
  // from `member`.
  return Row{std::string("DevTrafficFlow flowState ") + name, 2153, Via::Request, reader,
             TrafficFlow(name), Of<KGMDevTrafficFlowRequest>([member](KGMDevTrafficFlowRequest& m) {
               // The text announces one lane, so the value is looked for in the first element.
               return Value(m.flowState[0].*member);
             })};
}

// The first point of a path-plan list, under its own key.
template <class T>
Row Point(const char* key,
          PathPlanPoint (KGMCUModifyPathPlanRequest::*list)[KGMCUModifyPathPlanRequest::kPoints],
          T PathPlanPoint::*member, Reader reader) {
  // `key` is the form key and the label. `pass` and `nopass` are arrays of the same type, so one
  // parameter can point to either, and a single key in the body is expected to fill the first
  // point.
  return Row{std::string("PathPlan ") + key, 1007, Via::Request, reader, Form(key),
             Of<KGMCUModifyPathPlanRequest>([list, member](KGMCUModifyPathPlanRequest& m) {
               // The parentheses are required: [] binds tighter than .*, so without them the index
               // would be applied to the member pointer.
               return Value((m.*list)[0].*member);
             })};
}

constexpr Reader kS32 = Reader::Signed32;
constexpr Reader kU32 = Reader::Unsigned32;
constexpr Reader kS64 = Reader::Signed64;
constexpr Reader kU64 = Reader::Unsigned64;
constexpr Reader kReal = Reader::Real;
constexpr Via kReq = Via::Request;
constexpr Via kAns = Via::Response;
// Used for requests only: Take casts the object to KGMLargeMessageRequest, and the test asks the
// operation table for an answer object only when the row says kAns.
constexpr Via kItems = Via::Items;

using Alarm = KGMFUNStartAlarmRecordRequest;
using Car = KGMCUCarInfoResponse;
using Itc = KGMAddITCDeviceRequset;
using LoginA = KGMCULoginResponse;
using Iscsi = KGMQueryIscsiRunningRecordResponse;

// The vector is built anew on each call and returned by value; the range-for in the test keeps it
// alive for the whole loop. When adding a row, take the reader from the decoding site: marking an
// unsigned site kS32 would demand 2147483647 for the text 2147483648 and fail.
std::vector<Row> Rows() {
  return {
      // ---- server
      {"MatrixControl cuCloseMatrix output", 96, kReq, kU32, Form("output", "&matrixId=m"),
       Of<KGMMatrixCloseRequest>(OutputMask<KGMMatrixCloseRequest>)},
      {"RunningState info id", 126, kItems, kS32, RunningStat("id"), Member(&KGMReportRunningStatRequest::id)},
      {"RunningState info type", 126, kItems, kS32, RunningStat("type"), Member(&KGMReportRunningStatRequest::type)},
      {"RunningState info time", 126, kItems, kU32, RunningStat("time"), Member(&KGMReportRunningStatRequest::time)},
      {"RunningState info format", 126, kItems, kS32, RunningStat("format"), Member(&KGMReportRunningStatRequest::format)},
      {"RunningState RecInfo PlanId", 172, kItems, kS32, AlarmRecord("PlanId", ""), First(&Alarm::RecList, &RecInfo::PlanId)},
      {"RunningState RecInfo PreRecord", 172, kItems, kS32, AlarmRecord("PreRecord", ""), First(&Alarm::RecList, &RecInfo::PreRecord)},
      {"RunningState RecInfo RecTime", 172, kItems, kS32, AlarmRecord("RecTime", ""), First(&Alarm::RecList, &RecInfo::RecTime)},
      {"RunningState RecInfo Channel", 172, kItems, kS32, AlarmRecord("Channel", ""), First(&Alarm::RecList, &RecInfo::Channel)},
      {"RunningState RecInfo Stream", 172, kItems, kS32, AlarmRecord("Stream", ""), First(&Alarm::RecList, &RecInfo::Stream)},
      {"RunningState RecInfo StreamId", 172, kItems, kU32, AlarmRecord("StreamId", ""), First(&Alarm::RecList, &RecInfo::StreamId)},
      {"RunningState Msg Channel", 172, kItems, kS32, AlarmRecord("", "Channel"), Member(&Alarm::Channel)},
      {"RunningState Msg Type", 172, kItems, kU32, AlarmRecord("", "Type"), Member(&Alarm::Type)},
      {"RunningState Msg Status", 172, kItems, kU32, AlarmRecord("", "Status"), Member(&Alarm::Status)},
      {"RunningState Msg Time", 172, kItems, kS64, AlarmRecord("", "Time"), Member(&Alarm::Time)},
      {"RunningState Msg DeviceType", 172, kItems, kU32, AlarmRecord("", "DeviceType"), Member(&Alarm::DeviceType)},
      {"RunningState Msg AlarmLevel", 172, kItems, kU32, AlarmRecord("", "AlarmLevel"), Member(&Alarm::AlarmLevel)},
      {"RecordQuery funRecordFileNotify recordDBID", 111, kReq, kU64, Form("recordDBID"),
       Member(&KGMFunRecordFileNotifyRequest::recordDBID)},
      {"RecordQuery funRecordFileNotify answer recordDBID", 111, kAns, kU64,
       [](const std::string& v) {
         // The neighbouring dbId is fixed at 0, so a decoder that mixed up the two elements would
         // give 0, while both Unsigned64 cases expect all bits set.
         return XmlBody({{"isPreSSRecord", "0"}, {"dbId", "0"}, {"recordDBID", v}, {"useless", "ok"}});
       },
       Member(&KGMFunRecordFileNotifyResponse::recordDBID)},
      {"RecordQuery ISCSI count", 343, kAns, kS32,
       [](const std::string& v) { return Attributes("ISCSI", {"count"}, "count", v); },
       Member(&Iscsi::count)},
      {"RecordQuery ISCSIList channelno", 343, kAns, kU32, IscsiRecord("channelno"), First(&Iscsi::ISCSIList, &IscsiRunningRecord::channelno)},
      {"RecordQuery ISCSIList streamtype", 343, kAns, kU32, IscsiRecord("streamtype"), First(&Iscsi::ISCSIList, &IscsiRunningRecord::streamtype)},
      {"RecordQuery ISCSIList streamid", 343, kAns, kU32, IscsiRecord("streamid"), First(&Iscsi::ISCSIList, &IscsiRunningRecord::streamid)},
      {"RecordQuery ISCSIList begintime", 343, kAns, kU32, IscsiRecord("begintime"), First(&Iscsi::ISCSIList, &IscsiRunningRecord::begintime)},
      {"RecordQuery ISCSIList endtime", 343, kAns, kU32, IscsiRecord("endtime"), First(&Iscsi::ISCSIList, &IscsiRunningRecord::endtime)},
      {"RecordQuery ISCSIList totalsize", 343, kAns, kU32, IscsiRecord("totalsize"), First(&Iscsi::ISCSIList, &IscsiRunningRecord::totalsize)},
      {"Resource GetServerInfo ServerType", 320, kAns, kU32, Xml("ServerType"),
       Member(&KGMGetServerInfoResponse::ServerType)},
      {"Resource GetServerInfo unitID", 320, kAns, kS32,
       [](const std::string& v) {
         // The unit needs an address besides its id, because serverInfo maps a unit to its
         // addresses; "a:1" supplies a valid one while unitID carries the value.
         return XmlLines("<ServerInfo unitID=\"" + v + "\"><Address>a:1</Address></ServerInfo>\n");
       },
       Of<KGMGetServerInfoResponse>([](KGMGetServerInfoResponse& m) {
         // The number under test is the key of the outer map, so it can only be found by taking
         // the first entry, not by looking up a known unit.
         return m.serverInfo.empty() ? Got{} : Value(m.serverInfo.begin()->first);
       })},
      {"Resource GetServerInfo Address port", 320, kAns, kS32,
       [](const std::string& v) {
         // Here the roles are swapped: unitID is fixed at 1 and the value follows the colon, as in
         // "a:2147483648", from which the port must read 2147483647.
         return XmlLines("<ServerInfo unitID=\"1\"><Address>a:" + v + "</Address></ServerInfo>\n");
       },
       Of<KGMGetServerInfoResponse>([](KGMGetServerInfoResponse& m) {
         // Both levels are checked before begin() is dereferenced, since a unit may have been
         // stored without any address. The port is the value of the inner map's first entry.
         return m.serverInfo.empty() || m.serverInfo.begin()->second.empty()
                    ? Got{}
                    : Value(m.serverInfo.begin()->second.begin()->second);
       })},

      // ---- management
      {"News cuToCu grade", 2053, kReq, kU32, Xml("grade"), Member(&KGMCUToCURequest::grade)},
      // "count" of Encodes is no field: it only decides whether the items are read.
      {"EncodePlan CU_GetEncodePlan BitRate", 2074, kAns, kU32,
       [](const std::string& v) {
         // With a count of 0 the Encodes element carries no items, and the value sits in the `bit`
         // attribute of BitRate, not in element text.
         return "<EncodeInfo><Encodes count=\"0\"/><CommEncode encode=\"h\"/><BitRate bit=\"" + v +
                "\"/><DevId id=\"d\"/></EncodeInfo>";
       },
       Member(&KGMCUGetEncodePlanResponse::BitRate)},
      {"MenuRight getMenuRight type", 2015, kAns, kS32, Xml("type"),
       Of<KGMCUGetMenuRightResponse>([](KGMCUGetMenuRightResponse& m) {
         // `types` is a list of plain numbers, so First, which needs a member of a record, does
         // not fit here.
         return m.types.empty() ? Got{} : Value(m.types.front());
       })},
      {"MenuRight SafeLogin id", 2041, kAns, kS32, Xml("id"), Member(&KGMSafeLoginResponse::id)},
      {"ServerManagement GetServerDesc serverType", 2024, kReq, kU32, Form("serverType"), Member(&ServerCodeRequest::serverType)},
      {"ServerManagement GetServerDesc serverCode", 2024, kReq, kU32, Form("serverCode"), Member(&ServerCodeRequest::serverCode)},
      {"ServerManagement GetServersStatus level", 2025, kReq, kU32, Form("level"), Member(&KGMGetServersStatusRequest::level)},
      {"Option AlarmRecordExtend planid", 2029, kAns, kS64, Xml("planid"), Member(&KGMAlarmRecordExtendResponse::planid)},
      {"Option AlarmRecordExtend extendtime", 2029, kAns, kS64, Xml("extendtime"), Member(&KGMAlarmRecordExtendResponse::extendtime)},
      {"FiveUnion ListIn status", 2112, kAns, kS32, Xml("status"), Member(&KGMFiveUnionListInResponse::status)},

      // ---- traffic
      {"CatchPicture devInfo Channel", 2143, kItems, kU32, CatchPic("Channel", ""),
       First(&KGMDMSStartCatchPicRequest::devList, &CatchPicDeviceInfo::Channel)},
      {"CatchPicture exTraMsg extendInt", 2143, kItems, kU32, CatchPic("", "extendInt"),
       Member(&KGMDMSStartCatchPicRequest::extendInt)},
      {"ClientUser GetLeaderIds isLeader", 2220, kAns, kS32, Xml("isLeader"), Member(&KGMCUGetLeaderIdsResponse::isLeader)},
      {"DevTrafficFlow trafficLaneNum", 2153, kReq, kS32, TrafficFlow(""), Member(&KGMDevTrafficFlowRequest::trafficLaneNum)},
      Lane("DateTime", &LaneFlowState::DateTime, kS64),
      Lane("DetectorID", &LaneFlowState::DetectorID, kS32),
      Lane("Volume", &LaneFlowState::Volume, kS32),
      Lane("FlowRate", &LaneFlowState::FlowRate, kS32),
      Lane("AverageSpeed", &LaneFlowState::AverageSpeed, kReal),
      Lane("TimeOccupancy", &LaneFlowState::TimeOccupancy, kReal),
      Lane("TimeHeadway", &LaneFlowState::TimeHeadway, kReal),
      Lane("Length", &LaneFlowState::Length, kReal),
      Lane("BackOfQueue", &LaneFlowState::BackOfQueue, kReal),
      Lane("TravelTime", &LaneFlowState::TravelTime, kReal),
      Lane("Delay", &LaneFlowState::Delay, kReal),
      Lane("MotoVehicles", &LaneFlowState::MotoVehicles, kS32),
      Lane("SmallVehicles", &LaneFlowState::SmallVehicles, kS32),
      Lane("MediumVehicles", &LaneFlowState::MediumVehicles, kS32),
      Lane("LargeVehicles", &LaneFlowState::LargeVehicles, kS32),
      Lane("LongVehicles", &LaneFlowState::LongVehicles, kS32),
      Lane("State", &LaneFlowState::State, kS32),
      Lane("Flow", &LaneFlowState::Flow, kS32),
      Lane("Period", &LaneFlowState::Period, kS32),
      Lane("DrivingDir", &LaneFlowState::DrivingDir, kS32),
      Lane("Direction", &LaneFlowState::Direction, kS32),
      Lane("PeriodBySeconds", &LaneFlowState::PeriodBySeconds, kS32),
      Lane("SpaceOccupyRatio", &LaneFlowState::SpaceOccupyRatio, kReal),
      Lane("SpaceHeadway", &LaneFlowState::SpaceHeadway, kReal),
      {"FiberNet UserId", 2257, kItems, kU32, UserWindow("SetFiberNet", "UserId"), Member(&KGMCUSetFiberNetRequest::UserId)},
      {"FiberNet Type", 2257, kItems, kU32, UserWindow("SetFiberNet", "Type"), Member(&KGMCUSetFiberNetRequest::Type)},
      {"FiberNet StartTime", 2257, kItems, kU32, UserWindow("SetFiberNet", "StartTime"), Member(&KGMCUSetFiberNetRequest::StartTime)},
      {"FiberNet EndTime", 2257, kItems, kU32, UserWindow("SetFiberNet", "EndTime"), Member(&KGMCUSetFiberNetRequest::EndTime)},
      {"AllAlarm QueryAllAlarmCount count", 2188, kAns, kS32, Xml("count"), Member(&KGMCUQueryAllAlarmCountResponse::count)},

      // ---- vehicle
      {"Organisation cuGetOrgByID vrpi", 1030, kReq, kS32,
       [](const std::string& v) { return "vrpi=" + v + "|1|1|1|1|,"; },
       First(&KGMCUGetOrgByIDRequest::vrpi, &VrpiEntry::value3)},
      {"Organisation cuGetDevTree id", 2002, kReq, kU32, Form("id"), Member(&KGMCUGetDeviceTreeRequest::id)},
      {"Organisation cuGetDevTree compresstype", 2002, kReq, kU32, Form("compresstype"), Member(&KGMCUGetDeviceTreeRequest::compresstype)},
      {"Organisation cuGetDevTree count", 2002, kReq, kU32, Form("count"), Member(&KGMCUGetDeviceTreeRequest::count)},
      {"ItcDevice bPause", 204, kReq, kU32, Form("bPause"),
       Of<Itc>([](Itc& m) { return Value(m.bPause[0]); })},
      {"ItcDevice port", 204, kReq, kU32, Form("port"), Member(&Itc::port)},
      {"ItcDevice provider", 204, kReq, kU32, Form("provider"), Member(&Itc::provider)},
      {"ItcDevice model", 204, kReq, kU32, Form("model"), Member(&Itc::model)},
      {"ItcDevice devtype", 204, kReq, kU32, Form("devtype"), Member(&Itc::devtype)},
      {"ItcDevice channelnum", 204, kReq, kU32, Form("channelnum"), Member(&Itc::channelnum)},
      {"ItcDevice minSpeed", 204, kReq, kU32, Form("minSpeed"), Member(&Itc::minSpeed)},
      {"ItcDevice maxSpeed", 204, kReq, kU32, Form("maxSpeed"), Member(&Itc::maxSpeed)},
      {"ItcDevice bigminSpeed", 204, kReq, kU32, Form("bigminSpeed"), Member(&Itc::bigminSpeed)},
      {"ItcDevice bigmaxSpeed", 204, kReq, kU32, Form("bigmaxSpeed"), Member(&Itc::bigmaxSpeed)},
      {"RecordTag operate answer id", 370, kAns, kU32,
       [](const std::string& v) { return XmlBody({{"id", v}, {"operationType", "1"}, {"result", "1"}}); },
       Member(&KGMCUOperateRecordTagResponse::id)},
      {"RecordTag operate answer operationType", 370, kAns, kU32,
       [](const std::string& v) { return XmlBody({{"id", "1"}, {"operationType", v}, {"result", "1"}}); },
       Member(&KGMCUOperateRecordTagResponse::operationType)},
      {"RecordTag operate answer result", 370, kAns, kU32,
       [](const std::string& v) { return XmlBody({{"id", "1"}, {"operationType", "1"}, {"result", v}}); },
       Member(&KGMCUOperateRecordTagResponse::result)},
      {"Report cuOrgMessage regionOpt", 1028, kReq, kU32, Form("regionOpt"), Member(&KGMCUOrgMessageRequest::regionOpt)},
      {"Report cuOrgMessage op", 1028, kReq, kU32, Form("op"), Member(&KGMCUOrgMessageRequest::op)},
      {"Report cuOrgMessage parentId", 1028, kReq, kU32, Form("parentId"),
       Of<KGMCUOrgMessageRequest>([](KGMCUOrgMessageRequest& m) { return m.org ? Value(m.org->parentId) : Got{}; })},
      {"Report cuOrgMessage id", 1028, kReq, kU32, Form("id"),
       Of<KGMCUOrgMessageRequest>([](KGMCUOrgMessageRequest& m) { return m.org ? Value(m.org->id) : Got{}; })},
      {"VehicleSession carInfo port", 200, kAns, kU32, CarInfo("port"), Member(&Car::port)},
      {"VehicleSession carInfo type", 200, kAns, kU32, CarInfo("type"), Member(&Car::type)},
      {"VehicleSession carInfo rate", 200, kAns, kU32, CarInfo("rate"), Member(&Car::rate)},
      {"VehicleSession carInfo stum", 200, kAns, kU32, CarInfo("stum"), Member(&Car::stum)},
      {"VehicleSession carInfo protocol", 200, kAns, kU32, CarInfo("protocol"), Member(&Car::protocol)},
      {"VehicleSession carInfo stumport", 200, kAns, kU32, CarInfo("stumport"), Member(&Car::stumport)},
      {"VehicleSession carInfo model", 200, kAns, kU32, CarInfo("model"), Member(&Car::model)},
      {"VehicleSession carInfo manufacturer", 200, kAns, kU32, CarInfo("manufacturer"), Member(&Car::manufacturer)},
      {"VehicleSession carInfo session", 200, kAns, kU32, CarInfo("session"), Member(&Car::session)},
      {"VehicleSession carInfo token", 200, kAns, kU32, CarInfo("token"), Member(&Car::token)},

      // ---- cu
      Point("passLogi", &KGMCUModifyPathPlanRequest::pass, &PathPlanPoint::logi, kU32),
      Point("passLati", &KGMCUModifyPathPlanRequest::pass, &PathPlanPoint::lati, kU32),
      Point("passLongitude", &KGMCUModifyPathPlanRequest::pass, &PathPlanPoint::longitude, kReal),
      Point("passLatitude", &KGMCUModifyPathPlanRequest::pass, &PathPlanPoint::latitude, kReal),
      Point("nopassLogi", &KGMCUModifyPathPlanRequest::nopass, &PathPlanPoint::logi, kU32),
      Point("nopassLati", &KGMCUModifyPathPlanRequest::nopass, &PathPlanPoint::lati, kU32),
      Point("nopassLongitude", &KGMCUModifyPathPlanRequest::nopass, &PathPlanPoint::longitude, kReal),
      Point("nopassLatitude", &KGMCUModifyPathPlanRequest::nopass, &PathPlanPoint::latitude, kReal),
      {"AlarmQuery cuQueryAlarmCount count", 171, kAns, kS32,
       [](const std::string& v) { return Attributes("result", {"count"}, "count", v); },
       Member(&KGMCUQueryAlarmCountResponse::count)},
      {"Matrix cuCloseMatrix clientid", 95, kReq, kU32, Form("clientid"), Member(&KGMCUMatrixCloseRequest::clientid)},
      {"Matrix cuCloseMatrix output", 95, kReq, kU32, Form("output"),
       Of<KGMCUMatrixCloseRequest>(OutputMask<KGMCUMatrixCloseRequest>)},
      {"AlarmSetting SetAlarmHost UserId", 134, kItems, kU32, UserWindow("SetAlarmHost", "UserId"), Member(&KGMCUSetAlarmHostRequest::UserId)},
      {"AlarmSetting SetAlarmHost Type", 134, kItems, kU32, UserWindow("SetAlarmHost", "Type"), Member(&KGMCUSetAlarmHostRequest::Type)},
      {"AlarmSetting SetAlarmHost StartTime", 134, kItems, kU32, UserWindow("SetAlarmHost", "StartTime"), Member(&KGMCUSetAlarmHostRequest::StartTime)},
      {"AlarmSetting SetAlarmHost EndTime", 134, kItems, kU32, UserWindow("SetAlarmHost", "EndTime"), Member(&KGMCUSetAlarmHostRequest::EndTime)},
      {"AlarmSetting SetElectricNet UserId", 2210, kItems, kU32, UserWindow("SetElectricNet", "UserId"), Member(&KGMCUSetElectricNetRequest::UserId)},
      {"AlarmSetting SetElectricNet Type", 2210, kItems, kU32, UserWindow("SetElectricNet", "Type"), Member(&KGMCUSetElectricNetRequest::Type)},
      {"AlarmSetting SetElectricNet StartTime", 2210, kItems, kU32, UserWindow("SetElectricNet", "StartTime"), Member(&KGMCUSetElectricNetRequest::StartTime)},
      {"AlarmSetting SetElectricNet EndTime", 2210, kItems, kU32, UserWindow("SetElectricNet", "EndTime"), Member(&KGMCUSetElectricNetRequest::EndTime)},
      {"AlarmSetting SetElectricNet ChnlId", 2210, kItems, kU32, UserWindow("SetElectricNet", "ChnlId"), Member(&KGMCUSetElectricNetRequest::ChnlId)},
      {"Alarm cuDatetimeTemplateQuery id", 169, kReq, kU32, Form("id"), Member(&KGMCUDatetimeTemplateQueryRequest::id)},
      {"Login cuLogin id", 41, kReq, kU32, Form("id"), Member(&KGMCULoginRequest::id)},
      {"Login cuLogin _role", 41, kReq, kS32, Form("_role"), Member(&KGMCULoginRequest::_role)},
      {"Login cuLogin auth", 41, kReq, kS32, Form("auth"), Member(&KGMCULoginRequest::auth)},
      {"Login cuLogin loginType", 41, kReq, kS32, Form("loginType"), Member(&KGMCULoginRequest::loginType)},
      {"Login answer time", 41, kAns, kS32, Xml("time"), Member(&LoginA::time)},
      {"Login answer id", 41, kAns, kU32, Xml("id"), Member(&LoginA::id)},
      {"Login answer expires", 41, kAns, kU32, Xml("expires"), Member(&LoginA::expires)},
      {"Login answer level", 41, kAns, kS32, Xml("level"), Member(&LoginA::level)},
      {"Login answer _customerType", 41, kAns, kS32, Xml("_customerType"), Member(&LoginA::_customerType)},
      {"Login answer hideRecord", 41, kAns, kS32, Xml("hideRecord"), Member(&LoginA::hideRecord)},
      {"Login answer taskRight", 41, kAns, kS32, Xml("taskRight"), Member(&LoginA::taskRight)},
      {"Login answer whiteList", 41, kAns, kS32, Xml("whiteList"), Member(&LoginA::whiteList)},
      {"Login answer previewRight", 41, kAns, kS32, Xml("previewRight"), Member(&LoginA::previewRight)},
      {"Login answer isLeader", 41, kAns, kS32, Xml("isLeader"), Member(&LoginA::isLeader)},
      {"Login answer singleSupervise", 41, kAns, kS32, Xml("singleSupervise"), Member(&LoginA::singleSupervise)},
      {"Login answer UnifiedConfig", 41, kAns, kS32, Xml("UnifiedConfig"), Member(&LoginA::UnifiedConfig)},
      {"Login answer curServerTime", 41, kAns, kU32, Xml("curServerTime"), Member(&LoginA::curServerTime)},
      {"Login answer needAlarmType", 41, kAns, kS32, Xml("needAlarmType"), Member(&LoginA::needAlarmType)},
      {"ListQuery cuGetUserGroups groupid", 48, kAns, kU32,
       [](const std::string& v) { return XmlLines("<groups><groupid>" + v + "</groupid></groups>\n"); },
       Of<KGMCUGetUsergroupResponse>([](KGMCUGetUsergroupResponse& m) {
         // groupid is an array whose first element exists even when nothing was decoded, so
         // `count` has to tell whether it was filled. Without this check, a dropped element would
         // be compared as if it were a value.
         return m.count == 0 ? Got{} : Value(m.groupid[0]);
       })},
  };
}

// Hands `m` the row's text carrying `value` (Decode, or ReadItems over the
// loaded items); false, the failure recorded, when it is refused.
bool Take(const Row& row, KGMMessage& m, const std::string& value) {
  // Built once so that the text decoded and the text shown in a failure message are the same.
  const std::string body = row.text(value);
  if (row.via != Via::Items) {
    // The first argument of Received separates request from answer and has to agree with the kind
    // of object the test made, which is derived from the same `via`.
    const int r = DecodeText(m, Received(row.via == Via::Request, OperationName(row.op), body));
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function returning bool. The plain comparison below then tells the caller to skip reading
    // the field.
    EXPECT_GT(r, 0) << body;
    return r > 0;
  }
  auto* large = dynamic_cast<KGMLargeMessageRequest*>(&m);
  EXPECT_NE(nullptr, large) << "not a large request";
  // EXPECT_NE records the failure but lets execution go on, so this return is what prevents the
  // null pointer from being used below.
  if (large == nullptr) return false;
  CXmlDoc doc;
  try {
    // A document needs a single top element, while AlarmRecord and CatchPic each give two side by
    // side. The root is found before ReadItems receives the document.
    doc.loadString("<root>" + body + "</root>");
    doc.findChild("root");
    EXPECT_EQ(0, large->ReadItems(doc));
  } catch (const std::string& thrown) {
    // Covers the readers that report a missing element by throwing a string. The failure is tied
    // to its text and the remaining cases still run; an exception of another type would leave this
    // function.
    ADD_FAILURE() << thrown << " in " << body;
    return false;
  }
  return true;
}

// For each row and each value of its reader, the test makes an object, feeds it the text and
// compares the field with the expected number. Failures in one case lead to the next case and not
// out of the test, so a single run lists every site that reads wrongly.
TEST(NumberRead, EveryHandWrittenSiteReadsTheSameValueOnEveryBuild) {
  for (const Row& row : Rows()) {
    for (const Case& c : CasesOf(row.reader)) {
      // Names the site and the value in any failure below, including those recorded inside Take.
      // The row's text comes first, for example "Login answer id <- 4294967296".
      SCOPED_TRACE(row.site + " <- " + c.text);
      // A new object for each value keeps a number left by the previous case from being mistaken
      // for the result of this one. Items rows count as requests here, since only Response asks
      // for an answer object.
      Owned<> m(NewFromRow(row.op, row.via != Via::Response));
      if (!m) {
        ADD_FAILURE() << "the operation table makes no such object";
        continue;
      }
      if (!Take(row, *m, c.text)) continue;
      const Got got = row.field(*m);
      // Zero bytes come from a list, map or pointer that was empty after decoding. Going on would
      // compare against a mask of 0 and accept the missing field, as 0 equals 0.
      if (got.bytes <= 0) {
        ADD_FAILURE() << "the field was not read";
        continue;
      }
      if (row.reader == Reader::Real) {
        // A float cannot hold these numbers exactly, so the expectation is rounded the same way:
        // 4294967296.5 becomes 4294967296 and -2147483649.25 becomes -2147483648. A double member
        // must match to the last bit. An integer reader stopping at a 32-bit bound would give
        // 2147483647 for the first text.
        const double want = got.bytes == 4 ? static_cast<double>(static_cast<float>(c.real)) : c.real;
        EXPECT_EQ(want, got.real);
      } else {
        // Shifting a 64-bit value by 64 is undefined, so an eight-byte field takes the all-ones
        // mask directly. Four bytes give (1 << 32) - 1, which is 0xFFFFFFFF.
        const uint64_t mask = got.bytes >= 8 ? ~0ull : (1ull << (8 * got.bytes)) - 1;
        // The reader's result is cut to the member just as an assignment would cut it: 2147483647
        // is expected as 65535 in a two-byte field and as 255 in a one-byte field.
        EXPECT_EQ(c.bits & mask, got.bits);
      }
    }
  }
}

}  // namespace
