#include "messages/vehicle/ReportMessages.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <new>

#include "QZ_API/QZ_Text.h"
#include "logging/LogPrint.h"
#include "messaging/CodecField.h"
#include "messaging/DecodeGuard.h"
#include "messaging/NumberText.h"
#include "messaging/SharedCodecs.h"

namespace {

constexpr int kReportPair = 4224;
constexpr int kReportToken = 4224;

// The pairs of "cuOrgMessage" that live in its record, in wire order
// behind regionOpt and op; coding is the last.
struct OrgItem {
  const char* key;
  size_t offset;  // within OrgRecord
  FieldKind kind;
  uint32_t width;
};

#define EAS_ORG_NUMBER(member) {#member, offsetof(OrgRecord, member), FieldKind::U32, 0}
#define EAS_ORG_TEXT(member) \
  {#member, offsetof(OrgRecord, member), FieldKind::Text, sizeof(OrgRecord::member)}
const OrgItem kOrgItems[] = {
    EAS_ORG_NUMBER(parentId),   EAS_ORG_NUMBER(id),           EAS_ORG_TEXT(name),
    EAS_ORG_TEXT(type),         EAS_ORG_TEXT(encode),         EAS_ORG_TEXT(mem),
    EAS_ORG_TEXT(lastencode),   EAS_ORG_TEXT(parentencode),   EAS_ORG_TEXT(coding),
};
#undef EAS_ORG_NUMBER
#undef EAS_ORG_TEXT

void* ItemAt(OrgRecord& record, const OrgItem& item) {
  return reinterpret_cast<char*>(&record) + item.offset;
}

void StoreOrgToken(const char* key, const char* value, void* context) {
  auto* m = static_cast<KGMCUOrgMessageRequest*>(context);
  if (std::strcmp(key, "regionOpt") == 0) {
    m->regionOpt = ReadUnsigned32(value);
    return;
  }
  if (std::strcmp(key, "op") == 0) {
    m->op = ReadUnsigned32(value);
    return;
  }
  for (const OrgItem& item : kOrgItems) {
    if (std::strcmp(key, item.key) == 0) {
      StoreValueAt(ItemAt(*m->org, item), item.kind, item.width, 0, value);
      return;
    }
  }
}

}  // namespace

KGMCUOrgMessageRequest::KGMCUOrgMessageRequest() : org(new (std::nothrow) OrgRecord()) {
  unit = kUnitOpClient;
}

int KGMCUOrgMessageRequest::Encode() {
  if (!org) {
    QZ_LOG(LOG_SEVERE, "cuOrgMessage: no organisation record (out of memory); not sent");
    return -1;
  }
  for (const OrgItem& item : kOrgItems) {
    if (item.kind == FieldKind::Text &&
        !FormTextIsSafe(item.key, static_cast<const char*>(ItemAt(*org, item)))) {
      return -1;
    }
  }
  if (!BuildOperationUrl(*this)) return -1;
  FormBeginPairs(*this);
  FormAppendPair(body, kReportPair, "%s=%u&", "regionOpt", regionOpt);
  FormAppendPair(body, kReportPair, "%s=%u&", "op", op);
  const size_t last = std::size(kOrgItems) - 1;
  for (size_t i = 0; i <= last; ++i) {
    const OrgItem& item = kOrgItems[i];
    const void* at = ItemAt(*org, item);
    const char* amp = i == last ? "" : "&";
    if (item.kind == FieldKind::U32) {
      FormAppendPair(body, kReportPair, "%s=%u%s", item.key, *static_cast<const uint32_t*>(at), amp);
    } else {
      FormAppendPair(body, kReportPair, "%s=%s%s", item.key, static_cast<const char*>(at), amp);
    }
  }
  contentType = CONTENT_TYPE_OCTET_STREAM;
  contentLength = static_cast<int32_t>(std::strlen(body));
  return HTTPCommon::Encode();
}

int KGMCUOrgMessageRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUOrgMessageRequest", [&] {
    int r = HTTPCommon::Decode(text, length);
    if (r < 0 || bodyLength < contentLength) return kDecodeError;
    if (!org) return kDecodeError;
    FormWalk(body, kReportToken, &StoreOrgToken, this);
    return r;
  });
}

using Report = KGMCUOperationReportRequest;

const CodecField KGMCUOperationReportRequest::kFields[] = {
    Field<&Report::userId>("userId"),
    Field<&Report::username>("username"),
    Field<&Report::ip>("ip"),
    Field<&Report::logintime>("logintime"),
    Field<&Report::optime>("optime"),
    Field<&Report::optype>("optype"),
    Field<&Report::opvalue>("opvalue"),
    Field<&Report::message>("message", kFieldLast),
};
const FormSpec KGMCUOperationReportRequest::kSpec =
    MakeFormSpec(Report::kFields, kReportPair, kReportToken, false);
