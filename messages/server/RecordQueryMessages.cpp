#include "messages/server/RecordQueryMessages.h"

#include <tinyxml.h>

#include <cstring>
#include <string>

#include "logging/LogPrint.h"
#include "messaging/CXmlDoc.h"
#include "messaging/DecodeGuard.h"
#include "messaging/DocumentBody.h"
#include "messaging/NumberText.h"

namespace {
using Query = KGMQueryRecordRequest;
using Notify = KGMFunRecordFileNotifyRequest;
using NotifyA = KGMFunRecordFileNotifyResponse;
using Running = KGMQueryIscsiRunningRecordRequest;

constexpr int kNotifyPairBuffer = 128;
constexpr int kNotifyTokenBuffer = 128;
// An alarm id and a held record id keep at most this many characters.
constexpr size_t kNotifyTextLimit = 63;

std::string Bounded(const char* text, size_t width) {
  return std::string(text, strnlen(text, width));
}

// The record id read back as an unsigned 64-bit decimal: "-5" gives the
// bits of -5 again; an empty text gives 0.
int64_t RecordIdFromText(const char* text) {
  return static_cast<int64_t>(ReadUnsigned64(text));
}

struct NotifyWalk {
  std::vector<std::string>* alarms;
  std::string heldRecordId;
  bool sawRecordId = false;
};

void VisitNotifyToken(const char* key, const char* value, void* context) {
  NotifyWalk& walk = *static_cast<NotifyWalk*>(context);
  if (std::strcmp(key, "AlarmID") == 0) {
    // Empty alarm ids are skipped.
    if (value[0] != '\0') walk.alarms->push_back(Bounded(value, kNotifyTextLimit));
  } else if (std::strcmp(key, "recordDBID") == 0) {
    walk.heldRecordId = Bounded(value, kNotifyTextLimit);
    walk.sawRecordId = true;
  }
}

// The text of the first child element `name` of `root` into `out` (at most
// `width` - 1 characters); false when the element is missing. An element
// without a child leaves `out`.
bool ReadElementText(const TiXmlElement* root, const char* name, char* out, size_t width) {
  const TiXmlElement* e = root->FirstChildElement(name);
  if (e == nullptr) return false;
  if (e->FirstChild() != nullptr) {
    StoreValueAt(out, FieldKind::Text, static_cast<uint32_t>(width), 0, e->FirstChild()->Value());
  }
  return true;
}
}  // namespace

// "begintime" and "endtime" travel before "cameraid".
const CodecField KGMQueryRecordRequest::kFields[] = {
    Field<&Query::id>("id"),
    Field<&Query::begintime>("begintime"),
    Field<&Query::endtime>("endtime"),
    Field<&Query::cameraid>("cameraid"),
    Field<&Query::source>("source"),
    Field<&Query::type>("type"),
    Field<&Query::_queryDiskPath>("_queryDiskPath"),
    Field<&Query::cardinfo>("cardinfo"),
    Field<&Query::_subStream>("_subStream"),
    Field<&Query::_beginIndex>("_beginIndex"),
    Field<&Query::_endIndex>("_endIndex"),
    Field<&Query::flag>("flag", kFieldLast),
};
const FormSpec KGMQueryRecordRequest::kSpec = MakeFormSpec(Query::kFields, 192, 128, false);

// The record id is read back apart (see Decode), so its pair is written
// only; "alarmTime" is written after the alarm list (see Encode), so its
// entry here is read only.
const CodecField KGMFunRecordFileNotifyRequest::kFields[] = {
    Field<&Notify::isPreSSRecord>("isPreSSRecord"),
    Field<&Notify::recordDBID>("recordDBID", kFieldEncodeOnly),
    Field<&Notify::planId>("planId"),
    Field<&Notify::cameraid>("cameraid"),
    Field<&Notify::rectype>("rectype"),
    Field<&Notify::recmode>("recmode"),
    Field<&Notify::begintime>("begintime", kFieldLow32),
    Field<&Notify::endtime>("endtime", kFieldLow32),
    Field<&Notify::handle>("handle"),
    Field<&Notify::filename>("filename"),
    Field<&Notify::ssId>("ssId"),
    Field<&Notify::diskid>("diskid"),
    Field<&Notify::fileLength>("fileLength"),
    Field<&Notify::alarmTime>("alarmTime", kFieldDecodeOnly | kFieldLow32),
};
const FormSpec KGMFunRecordFileNotifyRequest::kSpec =
    MakeFormSpec(Notify::kFields, kNotifyPairBuffer, kNotifyTokenBuffer, false);

int KGMFunRecordFileNotifyRequest::Encode() {
  for (const std::string& alarm : AlarmID) {
    if (!FormTextIsSafe("AlarmID", alarm.c_str())) return -1;
  }
  if (!BuildOperationUrl(*this)) return -1;
  if (!FormEncodeBody(*this, kSpec)) return -1;
  for (const std::string& alarm : AlarmID) {
    std::string cut = alarm.substr(0, kNotifyTextLimit);
    FormAppendPair(body, kNotifyPairBuffer, "%s=%s&", "AlarmID", cut.c_str());
  }
  FormAppendPair(body, kNotifyPairBuffer, "%s=%u", "alarmTime",
                 static_cast<unsigned>(static_cast<uint32_t>(alarmTime)));
  contentType = 5;
  contentLength = static_cast<int32_t>(std::strlen(body));
  return HTTPCommon::Encode();
}

int KGMFunRecordFileNotifyRequest::Decode(const char* text, uint32_t length) {
  int r = HTTPCommon::Decode(text, length);
  if (r < 0 || bodyLength < contentLength) {
    QZ_LOG(LOG_WARNING, "operation %u: broken or short message (%d of %d body bytes)",
           static_cast<unsigned>(operation), bodyLength, contentLength);
    return -1;
  }
  return GuardedDecode("KGMFunRecordFileNotifyRequest", [&] {
    AlarmID.clear();
    FormDecodeBody(*this, kSpec, body);
    NotifyWalk walk{&AlarmID, std::string(), false};
    FormWalk(body, kNotifyTokenBuffer, &VisitNotifyToken, &walk);
    recordDBID = walk.sawRecordId ? RecordIdFromText(walk.heldRecordId.c_str()) : 0;
    return r;
  });
}

const CodecField KGMFunRecordFileNotifyResponse::kFields[] = {
    Field<&NotifyA::isPreSSRecord>("isPreSSRecord", kFieldRequired),
    Field<&NotifyA::dbId>("dbId"),
    Field<&NotifyA::recordDBID>("recordDBID"),
    Field<&NotifyA::useless>("useless"),
};
const XmlSpec KGMFunRecordFileNotifyResponse::kSpec = MakeXmlSpec(NotifyA::kFields);

int KGMFunRecordFileNotifyResponse::Encode() { return XmlEncode(*this, kSpec); }

int KGMFunRecordFileNotifyResponse::Decode(const char* text, uint32_t length) {
  // "isPreSSRecord" and "dbId" as the table reads them, then the record id
  // and the result text, both required; the record id is stored only when
  // every required element is there.
  static const XmlSpec kLeadSpec{NotifyA::kFields, 2, XmlComplete::Strict, "body"};
  return GuardedDecode("KGMFunRecordFileNotifyResponse", [&] {
    TiXmlDocument document;
    TiXmlElement* root = nullptr;
    int r = XmlDecodeBody(*this, text, length, XmlComplete::Strict, &document, &root);
    if (r < 0) return r;
    if (XmlReadFields(*this, kLeadSpec, root) < 0) return -1;
    char held[kNotifyTextLimit + 1] = {};
    if (!ReadElementText(root, "recordDBID", held, sizeof(held))) return -1;
    if (!ReadElementText(root, "useless", useless, sizeof(useless))) return -1;
    recordDBID = RecordIdFromText(held);
    return r;
  });
}

const CodecField KGMQueryIscsiRunningRecordRequest::kFields[] = {
    Field<&Running::id>("id"),
    Field<&Running::channelno>("channelno"),
    Field<&Running::streamtype>("streamtype", kFieldLast),
};
const FormSpec KGMQueryIscsiRunningRecordRequest::kSpec =
    MakeFormSpec(Running::kFields, 256, 256, false);

int KGMQueryIscsiRunningRecordResponse::Encode() {
  // A list longer than a body can carry is refused rather than sent cut:
  // a cut list would not parse at the peer.
  const int placed = PlaceXmlDocument(*this, CONTENT_TYPE_XML, [this](CXmlDoc& doc) {
    doc.open("1.0", "UTF-8", "");
    doc.newChild("ISCSI");
    doc.setAttrInt("count", static_cast<int32_t>(count));
    for (const IscsiRunningRecord& record : ISCSIList) {
      doc.newChild("ISCSIList");
      doc.setAttrValue("devid", Bounded(record.devid, sizeof(record.devid)).c_str());
      doc.setAttrUInt("channelno", record.channelno);
      doc.setAttrUInt("streamtype", record.streamtype);
      doc.setAttrUInt("streamid", record.streamid);
      doc.setAttrUInt("begintime", record.begintime);
      doc.setAttrUInt("endtime", record.endtime);
      doc.setAttrValue("diskuuid", Bounded(record.diskuuid, sizeof(record.diskuuid)).c_str());
      doc.setAttrValue("filename", Bounded(record.filename, sizeof(record.filename)).c_str());
      doc.setAttrUInt("totalsize", record.totalsize);
      doc.popNode();
    }
    doc.popNode();
  });
  if (placed < 0) return -1;
  return HTTPCommon::Encode();
}

int KGMQueryIscsiRunningRecordResponse::Decode(const char* text, uint32_t length) {
  int r = HTTPCommon::Decode(text, length);
  if (r < 0 || bodyLength < contentLength) {
    QZ_LOG(LOG_WARNING, "operation %u: broken or short message (%d of %d body bytes)",
           static_cast<unsigned>(operation), bodyLength, contentLength);
    return -1;
  }
  return GuardedDecode("KGMQueryIscsiRunningRecordResponse", [&] {
    CXmlDoc doc;
    doc.loadString(std::string(body, strnlen(body, kHttpBodyCapacity)));
    doc.findChild("ISCSI");
    // Written "%d", read as atoi reads it: the same 32 bits come back.
    count = static_cast<uint32_t>(ReadSigned32(doc.getAttrValue("count")));
    if (doc.hasChild("ISCSIList")) {
      doc.findChild("ISCSIList");
      do {
        IscsiRunningRecord record;
        // Every attribute is required: a missing one throws.
        auto read = [&doc](const char* name, void* at, FieldKind kind, uint32_t width) {
          StoreValueAt(at, kind, width, 0, doc.getAttrValue(name).c_str());
        };
        read("devid", record.devid, FieldKind::Text, sizeof(record.devid));
        read("channelno", &record.channelno, FieldKind::U16, 0);
        read("streamtype", &record.streamtype, FieldKind::U16, 0);
        read("streamid", &record.streamid, FieldKind::U32, 0);
        read("begintime", &record.begintime, FieldKind::U32, 0);
        read("endtime", &record.endtime, FieldKind::U32, 0);
        read("diskuuid", record.diskuuid, FieldKind::Text, sizeof(record.diskuuid));
        read("filename", record.filename, FieldKind::Text, sizeof(record.filename));
        read("totalsize", &record.totalsize, FieldKind::U32, 0);
        ISCSIList.push_back(record);
      } while (doc.findNext("ISCSIList"));
    }
    return r;
  });
}
