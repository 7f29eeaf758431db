#include "messages/traffic/ClientUserMessages.h"

#include "messaging/DecodeGuard.h"
#include "messaging/XmlHelper.h"

using P = KGMCUPhoneSubscribeRequest;
const CodecField P::kFields[] = {
    Field<&P::userId>("userId"),       Field<&P::phoneId>("phoneId"),
    Field<&P::appId>("appId"),         Field<&P::push_type>("push_type"),
    Field<&P::is_subscribe>("is_subscribe"), Field<&P::language>("language"),
    Field<&P::timefmt>("timefmt"),     Field<&P::dbOper>("dbOper"),
};
const FormSpec P::kSpec = MakeUrlHelperFormSpec(P::kFields);

using F = KGMCUGetFunRightRequest;
const CodecField F::kFields[] = {
    Field<&F::userName>("userName"),
    Field<&F::password>("password"),
    Field<&F::right>("right"),
};
const FormSpec F::kSpec = MakeUrlHelperFormSpec(F::kFields);

using FA = KGMCUGetFunRightResponse;
const CodecField FA::kFields[] = {
    Field<&FA::right>("right"),
    Field<&FA::enable>("enable"),
};
const FormSpec FA::kSpec = MakeUrlHelperFormSpec(FA::kFields, /*lenient*/ true);

using L = KGMCUGetLeaderIdsRequest;
const CodecField L::kFields[] = {
    Field<&L::userId>("userId"),
};
const FormSpec L::kSpec = MakeUrlHelperFormSpec(L::kFields);

int KGMCUGetLeaderIdsResponse::Encode() {
  XmlHelper document;
  document.SetInt("isLeader", isLeader);
  for (const std::string& id : leader) document.SetString("leader", id.c_str());
  return EncodeXmlHelperAnswer(*this, document);
}

int KGMCUGetLeaderIdsResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUGetLeaderIdsResponse", [&] {
    const int r = DecodeRequireBody(*this, text, length);
    if (r < 0) return r;
    isLeader = 0;
    leader.clear();
    XmlHelper document;
    if (document.Parse(body) < 0) return r;
    isLeader = document.GetInt("isLeader");  // saturates at the 32-bit bounds
    document.GetStringList("leader", leader);
    return r;
  });
}
