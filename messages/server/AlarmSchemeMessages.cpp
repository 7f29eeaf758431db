#include "messages/server/AlarmSchemeMessages.h"

#include "messaging/SharedCodecs.h"

AlarmDataBlock::~AlarmDataBlock() {
  delete[] dataBuffer;
  dataBuffer = nullptr;
  dataLength = 0;
  value = 0;
  flags = 0;
}

const CodecField KGMGetAlarmSchemeRequest::kFields[] = {
    Field<&KGMGetAlarmSchemeRequest::Time>("Time"),
    Field<&KGMGetAlarmSchemeRequest::SchemeID>("SchemeID"),
    Field<&KGMGetAlarmSchemeRequest::Type>("Type", kFieldLast),
};
const FormSpec KGMGetAlarmSchemeRequest::kSpec =
    MakeFormSpec(KGMGetAlarmSchemeRequest::kFields, 4224, 4224, true);

const CodecField KGMNotifyAlarmSchemeInfoRequest::kFields[] = {
    Field<&KGMNotifyAlarmSchemeInfoRequest::SchemeID>("SchemeID"),
    Field<&KGMNotifyAlarmSchemeInfoRequest::NotifyType>("NotifyType"),
    Field<&KGMNotifyAlarmSchemeInfoRequest::State>("State", kFieldLast),
};
const FormSpec KGMNotifyAlarmSchemeInfoRequest::kSpec =
    MakeFormSpec(KGMNotifyAlarmSchemeInfoRequest::kFields, 4224, 4224, true);

const CodecField KGMNotifyAlarmSchemeChangeRequest::kFields[] = {
    Field<&KGMNotifyAlarmSchemeChangeRequest::SchemeID>("SchemeID"),
    Field<&KGMNotifyAlarmSchemeChangeRequest::NotifyType>("NotifyType"),
    Field<&KGMNotifyAlarmSchemeChangeRequest::State>("State", kFieldLast),
};
const FormSpec KGMNotifyAlarmSchemeChangeRequest::kSpec =
    MakeFormSpec(KGMNotifyAlarmSchemeChangeRequest::kFields, 4224, 4224, true);

// "Channel" is read as a signed 64-bit number of which the low 32 bits stay.
const CodecField KGMQueryAlarmRequest::kFields[] = {
    Field<&KGMQueryAlarmRequest::Action>("Action"),
    Field<&KGMQueryAlarmRequest::DeviceID>("DeviceID"),
    Field<&KGMQueryAlarmRequest::Channel>("Channel", kFieldI32AsI64),
    Field<&KGMQueryAlarmRequest::Type>("Type"),
    Field<&KGMQueryAlarmRequest::StartTime>("StartTime"),
    Field<&KGMQueryAlarmRequest::EndTime>("EndTime"),
    Field<&KGMQueryAlarmRequest::MaxCount>("MaxCount", kFieldLast),
};
const FormSpec KGMQueryAlarmRequest::kSpec =
    MakeFormSpec(KGMQueryAlarmRequest::kFields, 4224, 4224, true);

KGMReportAlarmRequest::~KGMReportAlarmRequest() {
  delete[] picture1;
  picture1 = nullptr;
  picture1Length = 0;
  delete[] picture2;
  picture2 = nullptr;
  picture2Length = 0;
  delete[] picture3;
  picture3 = nullptr;
  picture3Length = 0;
}
