#include "messages/traffic/IvsfSearchMessages.h"

using R = KGMCUStartFindIvsfAlarmRequest;

const CodecField R::kFields[] = {
    Field<&R::_devId>("_devId"),
    Field<&R::_address>("_address"),
    Field<&R::_startTime>("_startTime"),
    Field<&R::_endTime>("_endTime"),
    Field<&R::_alarmType>("_alarmType", kFieldLast),
};
const FormSpec R::kSpec = MakeFormSpec(R::kFields, 128, 128, false);

int R::Decode(const char* text, uint32_t length) {
  int r = DecodeCheckLength(*this, text, length);
  if (r <= 0) return r;
  FormDecodeBody(*this, kSpec, body);
  return r;
}
