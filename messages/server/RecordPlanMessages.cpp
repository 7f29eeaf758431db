#include "messages/server/RecordPlanMessages.h"

#include "messaging/SharedCodecs.h"

using P = KGMAddRecordPlanRequest;
// Every pair keeps its "&", the last one too: the body ends in "&".
const CodecField KGMAddRecordPlanRequest::kFields[] = {
    Field<&P::id>("id"),
    Field<&P::cameraid>("cameraid"),
    Field<&P::devip>("devip"),
    Field<&P::devport>("devport"),
    Field<&P::devtype>("devtype"),
    Field<&P::username>("username"),
    Field<&P::userpsw>("userpsw"),
    Field<&P::rectype>("rectype"),
    Field<&P::policy>("policy"),
    Field<&P::policyValue>("policyValue"),
    Field<&P::provider>("provider"),
    Field<&P::model>("model"),
    Field<&P::mtsIp>("mtsIp"),
    Field<&P::mtsPort>("mtsPort"),
    Field<&P::begintime>("begintime"),
};
const FormSpec KGMAddRecordPlanRequest::kSpec = MakeFormSpec(P::kFields, 192, 128, false);

using I = KGMAddISCSIRecordNotifyRequest;
const CodecField KGMAddISCSIRecordNotifyRequest::kFields[] = {
    Field<&I::id>("id"),
    Field<&I::channelno>("channelno"),
    Field<&I::streamtype>("streamtype"),
    Field<&I::streamid>("streamid"),
    Field<&I::begintime>("begintime"),
    Field<&I::endtime>("endtime"),
    Field<&I::filesize>("filesize"),
    Field<&I::diskid>("diskid"),
    Field<&I::filename>("filename", kFieldLast),
};
const FormSpec KGMAddISCSIRecordNotifyRequest::kSpec = MakeFormSpec(I::kFields, 256, 256, false);
