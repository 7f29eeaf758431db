#include "messages/traffic/IvsfSearchMessages.h"

using R = KGMCUStartFindIvsfAlarmRequest;

const CodecField R::kFields[] = {
    Field<&R::_devId>("_devId"),
    Field<&R::_address>("_address"),
    Field<&R::_startTime>("_startTime"),
    Field<&R::_endTime>("_endTime"),
    Field<&R::_alarmType>("_alarmType", kFieldLast),
};
const FormSpec R::kSpec = MakeLenientFormSpec(R::kFields, 128, 128);
