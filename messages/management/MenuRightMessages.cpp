#include "messages/management/MenuRightMessages.h"

#include "messaging/DecodeGuard.h"
#include "messaging/SharedCodecs.h"
#include "messaging/XmlHelper.h"

// The times go as signed 64-bit decimals and are read back so.
using Door = KGMDoorOvertimeRuleRequest;
const CodecField KGMDoorOvertimeRuleRequest::kFields[] = {
    Field<&Door::level1>("level1"),
    Field<&Door::level2>("level2"),
    Field<&Door::level3>("level3"),
    Field<&Door::level4>("level4"),
    Field<&Door::level5>("level5"),
    Field<&Door::time1>("time1", kFieldSigned),
    Field<&Door::time2>("time2", kFieldSigned),
    Field<&Door::time3>("time3", kFieldSigned),
    Field<&Door::time4>("time4", kFieldSigned),
    Field<&Door::time5>("time5", kFieldSigned),
};
const FormSpec KGMDoorOvertimeRuleRequest::kSpec = MakeUrlHelperFormSpec(Door::kFields);

const CodecField UserIdRequest::kFields[] = {
    Field<&UserIdRequest::userId>("userId"),
};
const FormSpec UserIdRequest::kSpec = MakeUrlHelperFormSpec(UserIdRequest::kFields);

int KGMCUGetMenuRightResponse::Encode() {
  XmlHelper helper;
  for (uint32_t type : types) helper.SetInt("type", static_cast<int32_t>(type));
  return EncodeXmlHelperAnswer(*this, helper);
}

int KGMCUGetMenuRightResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUGetMenuRightResponse", [&]() -> int {
    int r = DecodeRequireBody(*this, text, length);
    if (r < 0) return r;
    types.clear();
    XmlHelper helper;
    // A body that is not XML leaves the list empty.
    if (helper.Parse(body) == 0) helper.GetIntList("type", types);
    return r;
  });
}

using Login = KGMSafeLoginRequest;
const CodecField KGMSafeLoginRequest::kFields[] = {
    Field<&Login::username>("username"),
    Field<&Login::digest>("digest"),
};
const FormSpec KGMSafeLoginRequest::kSpec = MakeUrlHelperFormSpec(Login::kFields);

int KGMSafeLoginResponse::Encode() {
  XmlHelper helper;
  helper.SetString("username", username);
  helper.SetString("random", random);
  helper.SetString("version", version);
  helper.SetInt("id", static_cast<int32_t>(id));
  return EncodeXmlHelperAnswer(*this, helper);
}

int KGMSafeLoginResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMSafeLoginResponse", [&]() -> int {
    int r = DecodeRequireBody(*this, text, length);
    if (r < 0) return r;
    XmlHelper helper;
    helper.Parse(body);  // not XML: empty texts and 0
    helper.GetString("username", username, sizeof(username));
    helper.GetString("random", random, sizeof(random));
    helper.GetString("version", version, sizeof(version));
    id = static_cast<uint32_t>(helper.GetInt("id"));
    return r;
  });
}
