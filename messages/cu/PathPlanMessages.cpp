#include "messages/cu/PathPlanMessages.h"

#include <cstring>

#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"
#include "messaging/NumberText.h"
#include "messaging/SharedCodecs.h"

const CodecField KGMCUModifyPathPlanRequest::kFields[] = {
    Field<&KGMCUModifyPathPlanRequest::id>("id"),
    Field<&KGMCUModifyPathPlanRequest::phoneNum>("phoneNum"),
    Field<&KGMCUModifyPathPlanRequest::msgTime>("msgTime"),
    Field<&KGMCUModifyPathPlanRequest::msgType>("msgType"),
    Field<&KGMCUModifyPathPlanRequest::smsContext>("smsContext"),
    Field<&KGMCUModifyPathPlanRequest::stLogi>("stLogi"),
    Field<&KGMCUModifyPathPlanRequest::stLati>("stLati"),
    Field<&KGMCUModifyPathPlanRequest::stLongitude>("stLongitude"),
    Field<&KGMCUModifyPathPlanRequest::stLatitude>("stLatitude"),
    Field<&KGMCUModifyPathPlanRequest::flag>("flag"),
    Field<&KGMCUModifyPathPlanRequest::navigationType>("navigationType"),
    Field<&KGMCUModifyPathPlanRequest::address>("address"),
    Field<&KGMCUModifyPathPlanRequest::navigationMode>("navigationMode"),
};
const FormSpec KGMCUModifyPathPlanRequest::kSpec =
    MakeFormSpec(KGMCUModifyPathPlanRequest::kFields, 4224, 4224, false);

namespace {

constexpr int kPairBuffer = 4224;

struct PointKind {
  const char* logi;
  const char* lati;
  const char* longitude;
  const char* latitude;
};
const PointKind kPass = {"passLogi", "passLati", "passLongitude", "passLatitude"};
const PointKind kNopass = {"nopassLogi", "nopassLati", "nopassLongitude", "nopassLatitude"};

// The four pairs of each point; `last` drops the "&" of the very last one.
void AppendPoints(char* body, const PointKind& kind, const PathPlanPoint* points, bool last) {
  for (int i = 0; i < KGMCUModifyPathPlanRequest::kPoints; ++i) {
    const PathPlanPoint& p = points[i];
    // i8 values travel as their sign-widened 32-bit pattern.
    FormAppendPair(body, kPairBuffer, "%s=%u&", kind.logi,
                   static_cast<uint32_t>(static_cast<int32_t>(p.logi)));
    FormAppendPair(body, kPairBuffer, "%s=%u&", kind.lati,
                   static_cast<uint32_t>(static_cast<int32_t>(p.lati)));
    char number[kDoubleTextSize];
    WriteDouble(p.longitude, number, sizeof(number));
    FormAppendPair(body, kPairBuffer, "%s=%s&", kind.longitude, number);
    const bool end = last && i == KGMCUModifyPathPlanRequest::kPoints - 1;
    WriteDouble(p.latitude, number, sizeof(number));
    FormAppendPair(body, kPairBuffer, end ? "%s=%s" : "%s=%s&", kind.latitude, number);
  }
}

struct PointCursor {
  const PointKind* kind;
  PathPlanPoint* points;
  int at;  // the point the next pairs go to; kPoints once all are filled
};

// Stores one point pair under its cursor; false when `key` is no pair of
// this kind.
bool StorePointPair(PointCursor& cursor, const char* key, const char* value) {
  const PointKind& k = *cursor.kind;
  const bool isLogi = std::strcmp(key, k.logi) == 0;
  const bool isLati = std::strcmp(key, k.lati) == 0;
  const bool isLongitude = std::strcmp(key, k.longitude) == 0;
  const bool isLatitude = std::strcmp(key, k.latitude) == 0;
  if (!isLogi && !isLati && !isLongitude && !isLatitude) return false;
  if (cursor.at >= KGMCUModifyPathPlanRequest::kPoints) {
    QZ_LOG(LOG_WARNING, "path plan: \"%s\" beyond the %d points of its kind ignored", key,
           KGMCUModifyPathPlanRequest::kPoints);
    return true;
  }
  PathPlanPoint& p = cursor.points[cursor.at];
  if (isLogi) StoreValueAt(&p.logi, FieldKind::I8, 0, 0, value);
  if (isLati) StoreValueAt(&p.lati, FieldKind::I8, 0, 0, value);
  if (isLongitude) StoreValueAt(&p.longitude, FieldKind::Double, 0, 0, value);
  if (isLatitude) {
    StoreValueAt(&p.latitude, FieldKind::Double, 0, 0, value);
    ++cursor.at;
  }
  return true;
}

struct PointWalk {
  PointCursor pass;
  PointCursor nopass;
};

void VisitPointPair(const char* key, const char* value, void* context) {
  PointWalk& walk = *static_cast<PointWalk*>(context);
  if (!StorePointPair(walk.pass, key, value)) StorePointPair(walk.nopass, key, value);
}

}  // namespace

int KGMCUModifyPathPlanRequest::Encode() {
  if (!UrlPartIsSafe("host", host) || !FormEncodeBody(*this, kSpec)) return -1;
  AppendPoints(body, kPass, pass, false);
  AppendPoints(body, kNopass, nopass, true);
  BuildOperationUrl(*this);
  contentType = 5;
  contentLength = static_cast<int32_t>(std::strlen(body));
  return HTTPCommon::Encode();
}

int KGMCUModifyPathPlanRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUModifyPathPlanRequest", [&]() -> int {
    const int r = FormDecode(*this, kSpec, text, length);
    if (r < 0) return r;
    PointWalk walk{{&kPass, pass, 0}, {&kNopass, nopass, 0}};
    FormWalk(body, kSpec.tokenBufferSize, &VisitPointPair, &walk);
    return r;
  });
}
