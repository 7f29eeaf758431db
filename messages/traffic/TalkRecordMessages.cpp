#include "messages/traffic/TalkRecordMessages.h"

// Any short body is refused.
using S = KGMCUSaveTalkRecordRequest;
const CodecField S::kFields[] = {
    FieldIn<&S::record, &TalkRecord::szTalkRecId>("szTalkRecId"),
    FieldIn<&S::record, &TalkRecord::szChnlId>("szChnlId"),
    FieldIn<&S::record, &TalkRecord::szFileName>("szFileName"),
    FieldIn<&S::record, &TalkRecord::szFileFtpPath>("szFileFtpPath"),
    FieldIn<&S::record, &TalkRecord::nProvider>("nProvider"),
    FieldIn<&S::record, &TalkRecord::nRecLength>("nRecLength"),
    FieldIn<&S::record, &TalkRecord::nRecStartTime>("nRecStartTime"),
    FieldIn<&S::record, &TalkRecord::nRecEndTime>("nRecEndTime"),
    FieldIn<&S::record, &TalkRecord::szDeptID>("szDeptID"),
    FieldIn<&S::record, &TalkRecord::szDevId>("szDevId"),
    FieldIn<&S::record, &TalkRecord::szAudioFile>("szAudioFile"),
    FieldIn<&S::record, &TalkRecord::nRecType>("nRecType"),
    FieldIn<&S::record, &TalkRecord::szAlarmId>("szAlarmId"),
    FieldIn<&S::record, &TalkRecord::nUserId>("nUserId"),
    FieldIn<&S::record, &TalkRecord::nUploadTime>("nUploadTime"),
    FieldIn<&S::record, &TalkRecord::szRemark>("szRemark"),
    FieldIn<&S::record, &TalkRecord::szChannelName>("szChannelName"),
    FieldIn<&S::record, &TalkRecord::szDeviceName>("szDeviceName"),
};
const FormSpec S::kSpec = MakeUrlHelperFormSpec(S::kFields);

using Q = KGMCUQueryTalkRecordRequest;
const CodecField Q::kFields[] = {
    Field<&Q::startTime>("startTime"),
    Field<&Q::endTime>("endTime"),
    Field<&Q::chnlId>("chnlId"),
    Field<&Q::alarmId>("alarmId"),
};
const FormSpec Q::kSpec = MakeUrlHelperFormSpec(Q::kFields);
