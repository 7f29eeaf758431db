#include "messages/management/PicInPicRecordMessages.h"

// "id=%s" through a 128-byte pair buffer: the same text as the shared id
// body, read back with a 128-byte token.
const CodecField PicInPicQueryRequest::kFields[] = {
    Field<&PicInPicQueryRequest::id>("id", kFieldLast),
};
const FormSpec PicInPicQueryRequest::kSpec =
    MakeFormSpec(PicInPicQueryRequest::kFields, 128, 128, false);

using D = KGMCuDelRecordRequest;
const CodecField D::kFields[] = {
    Field<&D::ssId>("ssId"),
    Field<&D::diskid>("diskid"),
    Field<&D::handle>("handle"),
    Field<&D::name>("name", kFieldLast),
};
const FormSpec D::kSpec = MakeFormSpec(D::kFields, 128, 128, false);
