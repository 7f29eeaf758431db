#include "messages/management/UserInfoSaveMessages.h"

using R = KGMCUGetUserInfoRequest;
const CodecField R::kFields[] = {
    Field<&R::username>("username"),
    Field<&R::userId>("userId", kFieldLast),
};
const FormSpec R::kSpec = MakeFormSpec(R::kFields, 192, 1024, false);

using A = KGMCUGetUserInfoResponse;
const CodecField A::kFields[] = {
    Field<&A::loginname>("loginname", kFieldRequired),
    Field<&A::loginpwd>("loginpwd", kFieldRequired),
};
const XmlSpec A::kSpec = MakeXmlSpec(A::kFields);
