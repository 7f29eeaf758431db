#include "messages/cu/RecordQueryMessages.h"

#include "messaging/SharedCodecs.h"

using RecordQ = KGMCUQueryRecordRequest;
const CodecField KGMCUQueryRecordRequest::kFields[] = {
    Field<&RecordQ::id>("id"),
    Field<&RecordQ::begintime>("begintime"),
    Field<&RecordQ::endtime>("endtime"),
    Field<&RecordQ::cameraid>("cameraid"),
    Field<&RecordQ::source>("source"),
    Field<&RecordQ::type>("type"),
    Field<&RecordQ::_queryDiskPath>("_queryDiskPath"),
    Field<&RecordQ::cardinfo>("cardinfo"),
    Field<&RecordQ::_subStream>("_subStream"),
    Field<&RecordQ::_beginIndex>("_beginIndex"),
    Field<&RecordQ::_endIndex>("_endIndex"),
    Field<&RecordQ::_alarmId>("_alarmId"),
    Field<&RecordQ::flag>("flag"),
    Field<&RecordQ::driveNo>("driveNo"),
    Field<&RecordQ::startCluster>("startCluster"),
    Field<&RecordQ::bHint>("bHint"),
    Field<&RecordQ::bStreamType>("bStreamType", kFieldLast),
};
const FormSpec KGMCUQueryRecordRequest::kSpec = MakeFormSpec(RecordQ::kFields, 256, 1024, false);

using ByAlarm = KGMCUQueryRecordByAlarmRequest;
const CodecField KGMCUQueryRecordByAlarmRequest::kFields[] = {
    Field<&ByAlarm::id>("id"),
    Field<&ByAlarm::planId>("planId"),
    Field<&ByAlarm::alarmTime>("alarmTime", kFieldLast),
};
const FormSpec KGMCUQueryRecordByAlarmRequest::kSpec =
    MakeFormSpec(ByAlarm::kFields, 256, 1024, false);

using Iscsi = KGMCUQueryIscsiRecordRequest;
const CodecField KGMCUQueryIscsiRecordRequest::kFields[] = {
    Field<&Iscsi::id>("id"),
    Field<&Iscsi::channelno>("channelno"),
    Field<&Iscsi::begintime>("begintime"),
    Field<&Iscsi::endtime>("endtime"),
    Field<&Iscsi::streamtype>("streamtype", kFieldLast),
};
const FormSpec KGMCUQueryIscsiRecordRequest::kSpec = MakeFormSpec(Iscsi::kFields, 256, 256, false);

int KGMCUQueryFileRequest::Encode() { return EncodeNumericIdParam(*this, id); }
int KGMCUQueryFileRequest::Decode(const char* text, uint32_t length) {
  return DecodeNumericIdParam(*this, text, length, id);
}

const CodecField KGMCUQueryFileResponse::kFields[] = {
    Field<&KGMCUQueryFileResponse::lanUrl>("lanUrl", kFieldRequired),
    Field<&KGMCUQueryFileResponse::wanUrl>("wanUrl", kFieldRequired),
};
const XmlSpec KGMCUQueryFileResponse::kSpec =
    MakeXmlSpec(KGMCUQueryFileResponse::kFields, XmlComplete::Lenient);

using Tag = KGMCUQueryVideoTagRequest;
const CodecField KGMCUQueryVideoTagRequest::kFields[] = {
    Field<&Tag::type>("type"),
    Field<&Tag::department>("department"),
    Field<&Tag::devid>("devid"),
    Field<&Tag::cameraid>("cameraid"),
    Field<&Tag::tagTypeId>("tagTypeId"),
    Field<&Tag::source>("source"),
    Field<&Tag::recordType>("recordType"),
    Field<&Tag::begintime>("begintime"),
    Field<&Tag::endtime>("endtime"),
    Field<&Tag::begintime2>("begintime2"),
    Field<&Tag::endtime2>("endtime2"),
    Field<&Tag::userId>("userId"),
    Field<&Tag::keywords>("keywords", kFieldLast),
};
const FormSpec KGMCUQueryVideoTagRequest::kSpec = MakeFormSpec(Tag::kFields, 192, 256, false);
