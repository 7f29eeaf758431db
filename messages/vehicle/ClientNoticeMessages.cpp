#include "messages/vehicle/ClientNoticeMessages.h"

using N = KGMCUOptNotifyRequest;
const CodecField N::kFields[] = {
    Literal("userId="), Field<&N::userId>("userId", kFieldDirect), Literal("&"),
    Literal("time="), Field<&N::time>("time", kFieldDirect), Literal("&"),
    Literal("type="), Field<&N::type>("type", kFieldDirect), Literal("&"),
    Literal("channelid="), Field<&N::channelid>("channelid", kFieldDirect), Literal("&"),
    Literal("ip="), Field<&N::ip>("ip", kFieldDirect), Literal("&"),
    Literal("msg1="), Field<&N::msg1>("msg1", kFieldDirect),
};
const FormSpec N::kSpec = MakeFormSpec(N::kFields, 1024, 1024, false);

using R = KGMRedirectRequest;
const CodecField R::kFields[] = {
    Field<&R::cameraid>("cameraid"),
    Field<&R::devip>("devip"),
    Field<&R::devport>("devport"),
    Field<&R::devtype>("devtype"),
    Field<&R::username>("username"),
    Field<&R::userpsw>("userpsw"),
    Field<&R::streamtype>("streamtype"),
    Field<&R::regid>("regid"),
    Field<&R::ip>("ip"),
    Field<&R::proxyPort>("proxyPort", kFieldLast),
};
const FormSpec R::kSpec = MakeFormSpec(R::kFields, 256, 320, false);

using F = KGMCUQueryFTPConfigRequest;
const CodecField F::kFields[] = {
    Field<&F::picType>("picType", kFieldLast | kFieldCollected),
};
const FormSpec F::kSpec = MakeFormSpec(F::kFields, 256, 512, false);

using A = KGMCUQueryFTPConfigResponse;
const CodecField A::kFields[] = {
    Field<&A::url>("url"),
    Field<&A::username>("username"),
    Field<&A::userpsw>("userpsw"),
    Field<&A::picType>("picType", kFieldLast | kFieldCollected),
};
const FormSpec A::kSpec = [] {
  FormSpec spec = MakeFormSpec(A::kFields, 256, 512, false);
  spec.lenient = true;
  return spec;
}();

