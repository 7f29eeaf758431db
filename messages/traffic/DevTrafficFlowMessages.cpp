#include "messages/traffic/DevTrafficFlowMessages.h"

#include <cstddef>
#include <cstring>

#include <pugixml.hpp>

#include "QZ_API/QZ_Text.h"
#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"
#include "messaging/DocumentBody.h"
#include "messaging/FormCodec.h"
#include "messaging/NumberText.h"
#include "messaging/XmlMemoryWriter.h"

namespace {

enum class LaneKind : uint8_t { I64, I32, Float };

struct LaneAttribute {
  const char* name;
  LaneKind kind;
  size_t offset;
};

#define EAS_LANE(member, kind) {#member, LaneKind::kind, offsetof(LaneFlowState, member)}
// Attribute order on the wire.
const LaneAttribute kLaneAttributes[] = {
    EAS_LANE(DateTime, I64),        EAS_LANE(DetectorID, I32),
    EAS_LANE(Volume, I32),          EAS_LANE(FlowRate, I32),
    EAS_LANE(AverageSpeed, Float),  EAS_LANE(TimeOccupancy, Float),
    EAS_LANE(TimeHeadway, Float),   EAS_LANE(Length, Float),
    EAS_LANE(BackOfQueue, Float),   EAS_LANE(TravelTime, Float),
    EAS_LANE(Delay, Float),         EAS_LANE(MotoVehicles, I32),
    EAS_LANE(SmallVehicles, I32),   EAS_LANE(MediumVehicles, I32),
    EAS_LANE(LargeVehicles, I32),   EAS_LANE(LongVehicles, I32),
    EAS_LANE(State, I32),           EAS_LANE(Flow, I32),
    EAS_LANE(Period, I32),          EAS_LANE(DrivingDir, I32),
    EAS_LANE(Direction, I32),       EAS_LANE(PeriodBySeconds, I32),
    EAS_LANE(SpaceOccupyRatio, Float), EAS_LANE(SpaceHeadway, Float),
};
#undef EAS_LANE

void FormatLane(const LaneFlowState& lane, const LaneAttribute& a, char* out, int size) {
  const char* p = reinterpret_cast<const char*>(&lane) + a.offset;
  switch (a.kind) {
    case LaneKind::I64: {
      int64_t v;
      std::memcpy(&v, p, sizeof(v));
      SafeSnprintf(out, size, "%lld", static_cast<long long>(v));
      break;
    }
    case LaneKind::I32: {
      int32_t v;
      std::memcpy(&v, p, sizeof(v));
      SafeSnprintf(out, size, "%d", static_cast<int>(v));
      break;
    }
    case LaneKind::Float: {
      float v;
      std::memcpy(&v, p, sizeof(v));
      WriteDouble(static_cast<double>(v), out, size, DoubleForm::General);
      break;
    }
  }
}

void StoreLane(LaneFlowState& lane, const LaneAttribute& a, const char* value) {
  char* p = reinterpret_cast<char*>(&lane) + a.offset;
  switch (a.kind) {
    case LaneKind::I64: {
      int64_t v = ReadSigned64(value);
      std::memcpy(p, &v, sizeof(v));
      break;
    }
    case LaneKind::I32: {
      int32_t v = ReadSigned32(value);
      std::memcpy(p, &v, sizeof(v));
      break;
    }
    case LaneKind::Float: {
      float v = static_cast<float>(ReadDouble(value));
      std::memcpy(p, &v, sizeof(v));
      break;
    }
  }
}

bool AddTextElement(pugi::xml_node parent, const char* name, const char* text) {
  pugi::xml_node element = parent.append_child(name);
  if (!element) return false;
  pugi::xml_node pcdata = element.append_child(pugi::node_pcdata);
  return pcdata && pcdata.set_value(text);
}

void CopyCut(char* out, size_t width, const char* text) {
  std::strncpy(out, text, width - 1);
  out[width - 1] = '\0';
}

}  // namespace

int KGMDevTrafficFlowRequest::Encode() {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  pugi::xml_node root;
  bool built = declaration && declaration.set_name("xml") &&
               declaration.append_attribute("version").set_value("1.0") &&
               declaration.append_attribute("encoding").set_value("utf-8");
  if (built) root = document.append_child("DevTrafficFlow");
  char number[64];
  SafeSnprintf(number, sizeof(number), "%d", static_cast<int>(trafficLaneNum));
  built = built && root && AddTextElement(root, "channelId", channelId) &&
          AddTextElement(root, "direct", direct) && AddTextElement(root, "trafficLaneNum", number);
  if (!built) {
    QZ_LOG(LOG_WARNING, "devTrafficFlow: document could not be built; not sent");
    return -1;
  }
  int lanes = trafficLaneNum;
  if (lanes > kLaneFlowStateCount) {
    // The records end at 8: reading further would run past them.
    QZ_LOG(LOG_WARNING, "devTrafficFlow: %d lanes asked, %d records written", lanes,
           kLaneFlowStateCount);
    lanes = kLaneFlowStateCount;
  }
  for (int i = 0; i < lanes; ++i) {
    pugi::xml_node state = root.append_child("flowState");
    if (!state) {
      QZ_LOG(LOG_WARNING, "devTrafficFlow: flowState %d could not be added; not sent", i);
      return -1;
    }
    for (const LaneAttribute& a : kLaneAttributes) {
      FormatLane(flowState[i], a, number, sizeof(number));
      if (!state.append_attribute(a.name).set_value(number)) return -1;
    }
  }
  if (!UrlPartIsSafe("host", host)) return -1;
  XmlStringWriter writer;
  document.save(writer, "\t", pugi::format_indent);
  if (PlaceDocument(*this, writer.text(), CONTENT_TYPE_XML) < 0) return -1;
  BuildOperationUrl(*this);
  return HTTPCommon::Encode();
}

int KGMDevTrafficFlowRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMDevTrafficFlowRequest", [&] { return DecodeDocument(text, length); });
}

int KGMDevTrafficFlowRequest::DecodeDocument(const char* text, uint32_t length) {
  int r = Http().Decode(text, length);
  if (r < 0 || bodyLength < contentLength) return -1;
  pugi::xml_document document;
  pugi::xml_parse_result parsed =
      document.load_buffer(body, std::strlen(body), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) return -1;
  pugi::xml_node root = document.child("DevTrafficFlow");
  if (!root) return -1;
  pugi::xml_node node = root.child("channelId");
  if (!node) return -1;
  CopyCut(channelId, sizeof(channelId), node.text().get());
  node = root.child("direct");
  if (!node) return -1;
  CopyCut(direct, sizeof(direct), node.text().get());
  node = root.child("trafficLaneNum");
  if (!node) return -1;
  trafficLaneNum = ReadSigned32(node.text().get());
  int index = 0;
  for (pugi::xml_node state = root.child("flowState"); state;
       state = state.next_sibling("flowState"), ++index) {
    if (index >= kLaneFlowStateCount) {
      QZ_LOG(LOG_WARNING, "devTrafficFlow: flowState elements past %d ignored",
             kLaneFlowStateCount);
      break;
    }
    for (const LaneAttribute& a : kLaneAttributes) {
      pugi::xml_attribute attribute = state.attribute(a.name);
      if (attribute) StoreLane(flowState[index], a, attribute.value());
    }
  }
  return r;
}
