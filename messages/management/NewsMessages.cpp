#include "messages/management/NewsMessages.h"

#include "QZ_API/QZ_Text.h"
#include "messaging/DecodeGuard.h"
#include "messaging/NumberText.h"
#include "messaging/SharedCodecs.h"

using UserStat = KGMCUUserStatRequest;
const CodecField KGMCUUserStatRequest::kFields[] = {
    Field<&UserStat::status>("status", kFieldLast),
};
const FormSpec KGMCUUserStatRequest::kSpec = MakeFormSpec(UserStat::kFields, 4224, 4224, true);

const CodecField UserDomainRequest::kFields[] = {
    Field<&UserDomainRequest::_flag>("_flag"),
    Field<&UserDomainRequest::_userId>("_userId"),
    Field<&UserDomainRequest::_domainId>("_domainId"),
};
const FormSpec UserDomainRequest::kSpec = MakeUrlHelperFormSpec(UserDomainRequest::kFields);

namespace {

void ReadText(const KeyValueXml& document, const char* name, char (&out)[1024]) {
  SafeSnprintf(out, sizeof(out), "%s", document.Get(name));
}

}  // namespace

int KGMCUToCURequest::Encode() {
  char number[16];
  SafeSnprintf(number, sizeof(number), "%d", static_cast<int32_t>(grade));
  document.entries["from"] = from;
  document.entries["to"] = to;
  document.entries["grade"] = number;
  return EncodeKeyValueXmlBody(*this, document);
}

int KGMCUToCURequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUToCURequest", [&]() -> int {
    int r = DecodeKeyValueXmlBody(*this, text, length, document);
    if (r < 0) return r;
    ReadText(document, "from", from);
    ReadText(document, "to", to);
    grade = ReadUnsigned32(document.Get("grade"));
    return r;
  });
}

int KGMCUToCUResponse::Encode() {
  document.entries["from"] = from;
  document.entries["to"] = to;
  return EncodeKeyValueXmlResponse(*this, document);
}

int KGMCUToCUResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUToCUResponse", [&]() -> int {
    int r = DecodeKeyValueXmlResponse(*this, text, length, document);
    if (r < 0) return r;
    ReadText(document, "from", from);
    ReadText(document, "to", to);
    return r;
  });
}

using News = KGMCU_GetNewsRequest;
const CodecField KGMCU_GetNewsRequest::kFields[] = {
    Field<&News::_type>("_type"),
    Field<&News::_new>("_new"),
};
const FormSpec KGMCU_GetNewsRequest::kSpec = MakeUrlHelperFormSpec(News::kFields);

using NotifyNews = KGMCU_NotifyNewsRequestRequest;
const CodecField KGMCU_NotifyNewsRequestRequest::kFields[] = {
    Field<&NotifyNews::_flag>("_flag"),
    Field<&NotifyNews::_newsId>("_newsId"),
};
const FormSpec KGMCU_NotifyNewsRequestRequest::kSpec = MakeUrlHelperFormSpec(NotifyNews::kFields);
