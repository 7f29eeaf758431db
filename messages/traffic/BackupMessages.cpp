#include "messages/traffic/BackupMessages.h"

using W = KGMCUWriteBackupRecordRequest;
using Q = KGMCUQueryBackupRecordRequest;

// Every pair keeps its "&", the last one too.
const CodecField W::kFields[] = {
    Field<&W::deviceid>("deviceid"),
    Field<&W::devicename>("devicename"),
    Field<&W::channelid>("channelid"),
    Field<&W::channelname>("channelname"),
    Field<&W::provider>("provider"),
    Field<&W::begintime>("begintime"),
    Field<&W::endtime>("endtime"),
    Field<&W::storagepath>("storagepath"),
    Field<&W::storagefilename>("storagefilename"),
};
const FormSpec W::kSpec = MakeFormSpec(W::kFields, 128, 128, true);

const CodecField Q::kFields[] = {
    Field<&Q::begintime>("begintime"),
    Field<&Q::endtime>("endtime"),
    Field<&Q::channelid>("channelid"),
};
const FormSpec Q::kSpec = MakeFormSpec(Q::kFields, 256, 1024, false);
