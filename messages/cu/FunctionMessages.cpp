#include "messages/cu/FunctionMessages.h"

const CodecField KGMCUMessageRequest::kFields[] = {
    Field<&KGMCUMessageRequest::code>("code"),
    Field<&KGMCUMessageRequest::fromtype>("fromtype"),
    Field<&KGMCUMessageRequest::totype>("totype"),
    Field<&KGMCUMessageRequest::param1>("param1"),
    Field<&KGMCUMessageRequest::param2>("param2"),
    Field<&KGMCUMessageRequest::msg2>("msg2"),
    Field<&KGMCUMessageRequest::msg1>("msg1", kFieldLast),
};
const FormSpec KGMCUMessageRequest::kSpec =
    MakeFormSpec(KGMCUMessageRequest::kFields, 3200, 3200, false);

const CodecField KGMCUMessageResponse::kFields[] = {
    Field<&KGMCUMessageResponse::code>("code"),
    Field<&KGMCUMessageResponse::msg1>("msg1"),
    Field<&KGMCUMessageResponse::msg2>("msg2"),
};
const XmlSpec KGMCUMessageResponse::kSpec = MakeXmlSpec(KGMCUMessageResponse::kFields);

// The log record clears the body first, unlike the other requests.
const CodecField KGMCUOperateLogRequest::kFields[] = {
    Field<&KGMCUOperateLogRequest::userId>("userId"),
    Field<&KGMCUOperateLogRequest::type>("type"),
    Field<&KGMCUOperateLogRequest::channelno>("channelno"),
    Field<&KGMCUOperateLogRequest::cameraid>("cameraid"),
    Field<&KGMCUOperateLogRequest::message>("message", kFieldLast),
};
const FormSpec KGMCUOperateLogRequest::kSpec =
    MakeFormSpec(KGMCUOperateLogRequest::kFields, 1152, 1152, true);

const CodecField KGMCUOSDAlarmRequest::kFields[] = {
    Field<&KGMCUOSDAlarmRequest::channelno>("channelno"),
    Field<&KGMCUOSDAlarmRequest::id>("id"),
    Field<&KGMCUOSDAlarmRequest::message>("message", kFieldLast),
};
const FormSpec KGMCUOSDAlarmRequest::kSpec =
    MakeFormSpec(KGMCUOSDAlarmRequest::kFields, 4224, 4224, false);
