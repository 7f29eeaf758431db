#include "messages/cu/PasswordUdiskMessages.h"

// The new password travels before the old one.
const CodecField KGMCUChangePasswordRequest::kFields[] = {
    Field<&KGMCUChangePasswordRequest::unitId>("unitId"),
    Field<&KGMCUChangePasswordRequest::newpassword>("newpassword"),
    Field<&KGMCUChangePasswordRequest::oldpassword>("oldpassword", kFieldLast),
};
const FormSpec KGMCUChangePasswordRequest::kSpec =
    MakeFormSpec(KGMCUChangePasswordRequest::kFields, 256, 1024, false);

const CodecField KGMCUDownLoadPicFileRequest::kFields[] = {
    Field<&KGMCUDownLoadPicFileRequest::downLoadType>("downLoadType"),
    Field<&KGMCUDownLoadPicFileRequest::id>("id"),
    Field<&KGMCUDownLoadPicFileRequest::filePath>("filePath"),
    Field<&KGMCUDownLoadPicFileRequest::channelno>("channelno"),
    Field<&KGMCUDownLoadPicFileRequest::size>("size"),
    Field<&KGMCUDownLoadPicFileRequest::time>("time"),
    Field<&KGMCUDownLoadPicFileRequest::driveNo>("driveNo"),
    Field<&KGMCUDownLoadPicFileRequest::startCluster>("startCluster"),
    Field<&KGMCUDownLoadPicFileRequest::recordFileType>("recordFileType"),
    Field<&KGMCUDownLoadPicFileRequest::importantRecid>("importantRecid"),
    Field<&KGMCUDownLoadPicFileRequest::hint>("hint", kFieldLast),
};
const FormSpec KGMCUDownLoadPicFileRequest::kSpec =
    MakeFormSpec(KGMCUDownLoadPicFileRequest::kFields, 128, 128, false);
