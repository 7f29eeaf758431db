#include "messages/traffic/RecordStatusMessages.h"

using Q = KGMCUQueryRecordStatusRequest;
using QA = KGMCUQueryRecordStatusResponse;
using P = KGMCUMatrixPlaybackControlRequest;

const CodecField Q::kFields[] = {
    Field<&Q::id>("id"),
    Field<&Q::cameraid>("cameraid", kFieldLast),
};
const FormSpec Q::kSpec = MakeFormSpec(Q::kFields, 1024, 1024, false);

const CodecField QA::kFields[] = {
    Field<&QA::recordingStatus>("recordingStatus", kFieldRequired),
    Field<&QA::begintime>("begintime", kFieldRequired),
};
const XmlSpec QA::kSpec = MakeXmlSpec(QA::kFields);

const CodecField P::kFields[] = {
    Field<&P::speed>("speed"),
    Field<&P::port>("port"),
    Field<&P::devid>("devid", kFieldLast),
};
const FormSpec P::kSpec = MakeFormSpec(P::kFields, 1024, 1024, false);
