#include "messages/management/PatrolMessages.h"

#include <cstring>

#include "QZ_API/QZ_Text.h"
#include "messaging/SharedCodecs.h"

namespace {

// Each pair is formatted into 192 bytes; each received token is held in
// 1024.
constexpr int kPatrolPairBuffer = 192;
constexpr int kPatrolTokenBuffer = 1024;

}  // namespace

using Person = KGMCUPatrolPersonRequest;
const CodecField KGMCUPatrolPersonRequest::kFields[] = {
    Field<&Person::id>("id"),
    Field<&Person::personid>("personid"),
    Field<&Person::personname>("personname"),
    Field<&Person::linkphone>("linkphone"),
    Field<&Person::linkaddress>("linkaddress"),
    Field<&Person::groupid>("groupid"),
    Field<&Person::remark>("remark"),
    Field<&Person::opttype>("opttype", kFieldLast),
};
const FormSpec KGMCUPatrolPersonRequest::kSpec =
    MakeFormSpec(Person::kFields, kPatrolPairBuffer, kPatrolTokenBuffer, false);

using Address = KGMCUPatrolAddressRequest;
const CodecField KGMCUPatrolAddressRequest::kFields[] = {
    Field<&Address::id>("id"),
    Field<&Address::addressid>("addressid"),
    Field<&Address::addressname>("addressname"),
    Field<&Address::groupid>("groupid"),
    Field<&Address::remark>("remark"),
    Field<&Address::state>("state"),
    Field<&Address::opttype>("opttype", kFieldLast),
};
const FormSpec KGMCUPatrolAddressRequest::kSpec =
    MakeFormSpec(Address::kFields, kPatrolPairBuffer, kPatrolTokenBuffer, false);

using Event = KGMCUPatrolEventRequest;
const CodecField KGMCUPatrolEventRequest::kFields[] = {
    Field<&Event::id>("id"),
    Field<&Event::eventid>("eventid"),
    Field<&Event::describe>("describe"),
    Field<&Event::remark>("remark"),
    Field<&Event::opttype>("opttype", kFieldLast),
};
const FormSpec KGMCUPatrolEventRequest::kSpec =
    MakeFormSpec(Event::kFields, kPatrolPairBuffer, kPatrolTokenBuffer, false);

using Stick = KGMCUPatrolStickRequest;
const CodecField KGMCUPatrolStickRequest::kFields[] = {
    Field<&Stick::id>("id"),
    Field<&Stick::stickid>("stickid"),
    Field<&Stick::stickattribute>("stickattribute"),
    Field<&Stick::remark>("remark"),
    Field<&Stick::sticktype>("sticktype"),
    Field<&Stick::opttype>("opttype", kFieldLast),
};
const FormSpec KGMCUPatrolStickRequest::kSpec =
    MakeFormSpec(Stick::kFields, kPatrolPairBuffer, kPatrolTokenBuffer, false);

using Groups = KGMCUPatrolAddressGroupsRequest;
const CodecField KGMCUPatrolAddressGroupsRequest::kFields[] = {
    Field<&Groups::id>("id"),
    Field<&Groups::groupid>("groupid"),
    Field<&Groups::groupname>("groupname"),
    Field<&Groups::picrootpath>("picrootpath"),
    Field<&Groups::remark>("remark"),
    Field<&Groups::opttype>("opttype", kFieldLast),
};
const FormSpec KGMCUPatrolAddressGroupsRequest::kSpec =
    MakeFormSpec(Groups::kFields, kPatrolPairBuffer, kPatrolTokenBuffer, false);

using Call = KGMCUPatrolCallRecordRequest;
const CodecField KGMCUPatrolCallRecordRequest::kFields[] = {
    Field<&Call::id>("id"),
    Field<&Call::patrolcalltime>("patrolcalltime"),
    Field<&Call::personid>("personid"),
    Field<&Call::addressid>("addressid"),
    Field<&Call::lowdomainuser>("lowdomainuser"),
    Field<&Call::lowdomainusergroup>("lowdomainusergroup"),
    Field<&Call::cappicrootpath>("cappicrootpath"),
    Field<&Call::remark>("remark"),
    Field<&Call::state>("state"),
    Field<&Call::opttype>("opttype", kFieldLast),
};
const FormSpec KGMCUPatrolCallRecordRequest::kSpec =
    MakeFormSpec(Call::kFields, kPatrolPairBuffer, kPatrolTokenBuffer, false);

int PatrolSenderBodyRequest::Encode() { return EncodeFinishOnly(*this); }
int PatrolSenderBodyRequest::Decode(const char* text, uint32_t length) {
  return DecodeCheckLength(*this, text, length);
}

int KGMWebPatrolMsgUpdateRequest::Encode() {
  // A blank, CR or LF in the host would change the start line.
  if (!UrlPartIsSafe("host", host)) return -1;
  std::memset(body, 0, sizeof(body));
  SafeSnprintf(url, sizeof(url), "http://%s:%d/customize-patrol/reflash.action?type=%d&act=%d",
               host, static_cast<int>(port), static_cast<int32_t>(type),
               static_cast<int32_t>(act));
  contentType = CONTENT_TYPE_CUSTOM;
  SafeSnprintf(contentTypeText, sizeof(contentTypeText), "%s",
               "application/x-www-form-urlencoded;charset=UTF-8");
  contentLength = 0;
  return HTTPCommon::Encode();
}
int KGMWebPatrolMsgUpdateRequest::Decode(const char* text, uint32_t length) {
  return DecodeRequireBody(*this, text, length);
}

int PatrolResponse::Encode() { return EncodeFinishOnly(*this); }
int PatrolResponse::Decode(const char* text, uint32_t length) {
  return DecodeRequireBody(*this, text, length);
}
