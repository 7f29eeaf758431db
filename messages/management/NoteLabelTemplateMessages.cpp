#include "messages/management/NoteLabelTemplateMessages.h"

#include "messaging/ItemList.h"

using Note = KGMCUDownLoadNoteRequest;
const CodecField Note::kFields[] = {
    Field<&Note::m_dbOperator>("m_dbOperator"),
    Field<&Note::m_trialSeq>("m_trialSeq"),
    Field<&Note::m_caseID>("m_caseID"),
    Field<&Note::m_CaseDepartment>("m_CaseDepartment", kFieldLast),
};
const FormSpec Note::kSpec = InterrogationFormSpec(Note::kFields, 128, 256, true);

using General = KGMCUGeneralMessageRequest;
const CodecField General::kFields[] = {
    Field<&General::_iParam1>("_iParam1"),
    Field<&General::_iParam2>("_iParam2"),
    Field<&General::_strMsg1>("_strMsg1"),
    Field<&General::_strMsg2>("_strMsg2"),
    Field<&General::_subType>("_subType", kFieldLast),
};
const FormSpec General::kSpec =
    InterrogationFormSpec(General::kFields, 256, 1152, false, FormUrl::Operation);

using GeneralAnswer = KGMCUGeneralMessageResponse;
const CodecField GeneralAnswer::kFields[] = {
    Field<&GeneralAnswer::_iParam1>("_iParam1"),
    Field<&GeneralAnswer::_iParam2>("_iParam2"),
    Field<&GeneralAnswer::_strMsg1>("_strMsg1"),
    Field<&GeneralAnswer::_strMsg2>("_strMsg2"),
};
const XmlSpec GeneralAnswer::kSpec = MakeXmlSpec(GeneralAnswer::kFields);

using Label = KGMCUGetInterrogateLabelInfoRequest;
const CodecField Label::kFields[] = {
    Field<&Label::m_iParam1>("m_iParam1"),
    Field<&Label::m_iParam2>("m_iParam2"),
    Field<&Label::m_strMsg1>("m_strMsg1"),
    Field<&Label::m_strMsg2>("m_strMsg2"),
};
const FormSpec Label::kSpec = InterrogationFormSpec(Label::kFields, 256, 256, true);

using TemplateAnswer = KGMCUNoteTemplateResponse;
const CodecField TemplateAnswer::kFields[] = {
    Field<&TemplateAnswer::m_templateType>("m_templateType"),
    Field<&TemplateAnswer::m_templateName>("m_templateName", kFieldLast),
};
const FormSpec TemplateAnswer::kSpec = [] {
  FormSpec spec = MakeFormSpec(TemplateAnswer::kFields, 256, 1024, false);
  spec.url = FormUrl::None;
  spec.lenient = true;
  return spec;
}();

using List = KGMCUGetTemplateListRequest;
const CodecField List::kFields[] = {
    Field<&List::m_dbOperator>("m_dbOperator"),
};
const FormSpec List::kSpec = InterrogationFormSpec(List::kFields, 128, 128, true);

namespace {
using Template = NoteTemplateInfo;
const ItemField kTemplateFields[] = {
    Item<&Template::id>("id", ItemKind::Int),
    Item<&Template::templateName>("templateName"),
    Item<&Template::templateType>("templateType"),
};
const ItemField kTemplateReadFields[] = {
    Item<&Template::id>("id"),  // signed out, unsigned back: the same 32 bits
    Item<&Template::templateName>("templateName"),
    Item<&Template::templateType>("templateType"),
};
}  // namespace

int KGMCUGetTemplateListResponse::WriteItems(CXmlDoc& doc) {
  return WriteItemList(doc, "NoteTemplateList", "NoteTemplateInfo", NoteTemplateList,
                       kTemplateFields);
}

int KGMCUGetTemplateListResponse::ReadItems(CXmlDoc& doc) {
  return ReadItemList(doc, "NoteTemplateList", "NoteTemplateInfo", NoteTemplateList,
                      kTemplateReadFields);
}
