#include "messages/management/VqdsMessages.h"

using Task = KGMFunVQDSTaskResponse;
const CodecField Task::kFields[] = {
    Field<&Task::_taskId>("_taskId"),
    Field<&Task::_runState>("_runState"),
    Field<&Task::_time>("_time"),
};
const FormSpec Task::kSpec = MakeUrlHelperFormSpec(Task::kFields);
