#include "messages/cu/PointQueryMessages.h"

#include <json/json.h>

#include <cstring>
#include <exception>
#include <string>

#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"
#include "messaging/JsonCodec.h"
#include "messaging/SharedCodecs.h"

namespace {

constexpr uint32_t kRecordBytes = sizeof(QueryPointInfo);
constexpr uint32_t kRecordsBytes = kQueryPointMaxRecords * kRecordBytes;  // 4608

// A member as a signed 32-bit number; what jsoncpp cannot convert (texts,
// lists, objects, numbers beyond 32 bits) reads as missing.
int32_t IntMember(const Json::Value& item, const char* name) {
  const Json::Value& v = item[name];
  return v.isConvertibleTo(Json::intValue) ? v.asInt() : 0;
}

// "Name" from a text or a boolean; anything else reads as missing.
void NameMember(const Json::Value& item, char (&out)[32]) {
  const Json::Value& v = item["Name"];
  std::string text;
  if (v.isString() || v.isBool()) text = v.asString();
  std::strncpy(out, text.c_str(), sizeof(out) - 1);
  out[sizeof(out) - 1] = '\0';
}

}  // namespace

int KGMCUQueryPointRequest::Encode() {
  return EncodeQueryPointParams(*this, clientid, cameraid, channelno, devid);
}
int KGMCUQueryPointRequest::Decode(const char* text, uint32_t length) {
  return DecodeQueryPointParams(*this, text, length, clientid, cameraid, channelno, devid);
}

int KGMCUQueryPointResponse::Encode() {
  const uint32_t n = count < kQueryPointMaxRecords ? count : kQueryPointMaxRecords;
  std::memcpy(body, points, n * kRecordBytes);
  if (n == 0) body[0] = '\0';  // no records: no body, whatever an earlier send left
  contentType = CONTENT_TYPE_OCTET_STREAM;
  contentLength = static_cast<int32_t>(n * kRecordBytes);
  return Http().Encode();
}

int KGMCUQueryPointResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUQueryPointResponse", [&]() -> int {
    const int r = DecodeCheckLength(*this, text, length);
    if (r < 0) return r;
    // Only bytes that arrived with this message count as records.
    uint32_t n = 0;
    if (contentLength > 0 && bodyLength > 0) {
      n = static_cast<uint32_t>(contentLength < bodyLength ? contentLength : bodyLength);
      if (n > kRecordsBytes) n = kRecordsBytes;
    }
    std::memcpy(points, body, n);
    count = static_cast<uint8_t>(n / kRecordBytes);
    return r;
  });
}

int KGMCUQueryPointExResponse::Encode() {
  try {
    Json::Value list;  // stays null without records
    const uint32_t n = count < kQueryPointMaxRecords ? count : kQueryPointMaxRecords;
    for (uint32_t i = 0; i < n; ++i) {
      const QueryPointExInfo& p = points[i];
      Json::Value item(Json::objectValue);
      item["Code"] = static_cast<int>(p.Code);
      char name[sizeof(p.Name) + 1] = {};
      std::memcpy(name, p.Name, sizeof(p.Name));
      item["Name"] = name;
      item["WatchPoint"] = static_cast<int32_t>(p.WatchPoint);
      item["LeisureTime"] = static_cast<int32_t>(p.LeisureTime);
      item["Enable"] = static_cast<int32_t>(p.Enable);
      list.append(item);
    }
    Json::Value root(Json::objectValue);
    root["params"]["QueryPointList"] = list;
    // A document over the body is refused: cut, it would not parse.
    if (JsonPrintToBody(*this, root) < 0) return -1;
  } catch (const std::exception& e) {
    QZ_LOG(LOG_SEVERE, "cuQueryPointEx answer not built: %s", e.what());
    return -1;
  }
  return Http().Encode();
}

int KGMCUQueryPointExResponse::Decode(const char* text, uint32_t length) {
  Json::Value root;
  const int r = JsonDecodeBody(*this, text, length, XmlComplete::Lenient, &root);
  if (r < 0) return r;
  return GuardedDecode("KGMCUQueryPointExResponse", [&]() {
    // A root or "params" of another kind reads as a missing list.
    Json::Value list;
    if (root.isObject()) {
      const Json::Value& params = root["params"];
      if (params.isObject()) list = params["QueryPointList"];
    }
    uint32_t stored = 0;
    if (list.isArray() || list.isObject()) {
      for (Json::Value::const_iterator it = list.begin();
           it != list.end() && stored < kQueryPointMaxRecords; ++it) {
        const Json::Value& item = *it;
        if (!item.isObject() && !item.isNull()) continue;  // not an item
        QueryPointExInfo& p = points[stored++];
        p.Code = static_cast<uint8_t>(IntMember(item, "Code"));
        NameMember(item, p.Name);
        p.WatchPoint = static_cast<uint32_t>(IntMember(item, "WatchPoint"));
        p.LeisureTime = static_cast<uint32_t>(IntMember(item, "LeisureTime"));
        p.Enable = static_cast<uint32_t>(IntMember(item, "Enable"));
      }
    }
    count = static_cast<uint8_t>(stored);
    return r;
  });
}
