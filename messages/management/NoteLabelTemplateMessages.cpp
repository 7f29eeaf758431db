#include "messages/management/NoteLabelTemplateMessages.h"

#include <string>

#include "QZ_API/QZ_Text.h"
#include "messaging/CXmlDoc.h"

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
    Field<&General::_iParam1>("_iParam1"), Field<&General::_iParam2>("_iParam2"),
    Field<&General::_strMsg1>("_strMsg1"), Field<&General::_strMsg2>("_strMsg2"),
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
    Field<&Label::m_iParam1>("m_iParam1"), Field<&Label::m_iParam2>("m_iParam2"),
    Field<&Label::m_strMsg1>("m_strMsg1"), Field<&Label::m_strMsg2>("m_strMsg2"),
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

int KGMCUGetTemplateListResponse::WriteItems(CXmlDoc& doc) {
  doc.newChild("NoteTemplateList");
  for (const NoteTemplateInfo& item : NoteTemplateList) {
    doc.newChild("NoteTemplateInfo");
    doc.setInt("id", static_cast<int32_t>(item.id));
    doc.set_string("templateName", item.templateName);
    doc.set_string("templateType", item.templateType);
    doc.popNode();
  }
  doc.popNode();
  return 0;
}

int KGMCUGetTemplateListResponse::ReadItems(CXmlDoc& doc) {
  doc.findChild("NoteTemplateList");
  doc.findChild("NoteTemplateInfo");
  do {
    NoteTemplateInfo item;
    item.id = doc.getUInt("id");
    SafeSnprintf(item.templateName, sizeof(item.templateName), "%s",
                 doc.getString("templateName").c_str());
    SafeSnprintf(item.templateType, sizeof(item.templateType), "%s",
                 doc.getString("templateType").c_str());
    NoteTemplateList.push_back(item);
  } while (doc.findNext("NoteTemplateInfo"));
  doc.popNode();
  doc.popNode();
  return 0;
}
