// Interrogation notes, general messages, labels and note templates.
#include "messages/management/NoteLabelTemplateMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"
#include "messaging/CXmlDoc.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(NoteLabelTemplateMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "download note: GET behind ?, no closing &", 2080, true,
          [](KGMMessage& m) {
            auto& n = As<KGMCUDownLoadNoteRequest>(m);
            std::strcpy(n.m_caseID, "C1");
            n.m_trialSeq = 3;
            n.m_dbOperator = 2;
            std::strcpy(n.m_CaseDepartment, "D");
          },
          "GET http://:0/CU_DownLoadNote? HTTP/1.1", kOctet, "CU_DownLoadNote",
          "m_dbOperator=2&m_trialSeq=3&m_caseID=C1&m_CaseDepartment=D"),
      Golden(
          "general message: no ?, sub-type last", 2081, true,
          [](KGMMessage& m) {
            As<KGMCUGeneralMessageRequest>(m)._iParam1 = 1;
            std::strcpy(As<KGMCUGeneralMessageRequest>(m)._strMsg2, "two");
            As<KGMCUGeneralMessageRequest>(m)._subType = 6;
          },
          "POST http://:0/CU_GeneralMessage HTTP/1.1", kOctet, "CU_GeneralMessage",
          "_iParam1=1&_iParam2=0&_strMsg1=&_strMsg2=two&_subType=6"),
      Golden(
          "label information ends in &", 2087, true,
          [](KGMMessage& m) { As<KGMCUGetInterrogateLabelInfoRequest>(m).m_iParam2 = 9; },
          "GET http://:0/CU_GetInterrogateLabelInfo? HTTP/1.1", kOctet,
          "CU_GetInterrogateLabelInfo", "m_iParam1=0&m_iParam2=9&m_strMsg1=&m_strMsg2=&"),
      Golden(
          "template list ends in &", 2088, true,
          [](KGMMessage& m) { As<KGMCUGetTemplateListRequest>(m).m_dbOperator = 1; },
          "GET http://:0/CU_GetTemplateList? HTTP/1.1", kOctet, "CU_GetTemplateList",
          "m_dbOperator=1&"),
      Golden("note template request: frame only, POST", 2086, true, nullptr, "POST  HTTP/1.1", "",
             "CU_NoteTemplate", ""),
      Golden(
          "note template answer, encoded twice", 2086, false,
          [](KGMMessage& m) {
            std::strcpy(As<KGMCUNoteTemplateResponse>(m).m_templateType, "t");
            std::strcpy(As<KGMCUNoteTemplateResponse>(m).m_templateName, "n");
            m.Encode();
          },
          "HTTP/1.1 200 OK", kOctet, "CU_NoteTemplate", "m_templateType=t&m_templateName=n"),
      Golden(
          "general answer without the sub-type", 2081, false,
          [](KGMMessage& m) {
            As<KGMCUGeneralMessageResponse>(m)._iParam2 = 4;
            std::strcpy(As<KGMCUGeneralMessageResponse>(m)._strMsg1, "one");
          },
          "HTTP/1.1 200 OK", "text/xml", "CU_GeneralMessage",
          XmlBody({{"_iParam1", "0"}, {"_iParam2", "4"}, {"_strMsg1", "one"}, {"_strMsg2", ""}})),
      Golden("common sentence answer: frame only", 2079, false, nullptr, "HTTP/1.1 200 OK", "",
             "CU_CommonSentence", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(NoteLabelTemplateMessages, Decodes) {
  const DecodeCase cases[] = {
      {"only _strMsg2 in the general answer", 2081, false,
       ResponseText("CU_GeneralMessage", XmlBody({{"_strMsg2", "s2"}})), kWhole,
       [](KGMMessage& m) {
         EXPECT_STREQ("s2", As<KGMCUGeneralMessageResponse>(m)._strMsg2);
         EXPECT_EQ(5u, As<KGMCUGeneralMessageResponse>(m)._iParam1);
       },
       [](KGMMessage& m) { As<KGMCUGeneralMessageResponse>(m)._iParam1 = 5; }},
      {"general answer without body", 2081, false,
       ResponseText("CU_GeneralMessage", "<?xml version=\"1.0\"?><other/>"), -1, nullptr},
      {"template answer still arriving", 2086, false, ResponseText("CU_NoteTemplate", "m_t", 50),
       -2, nullptr},
      {"general answer short", 2081, false, ResponseText("CU_GeneralMessage", "<b", 50), -1,
       nullptr},
      {"a template name of 300 keeps 255", 2086, false,
       ResponseText("CU_NoteTemplate", "m_templateName=" + std::string(300, 'n')), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(255, 'n'), As<KGMCUNoteTemplateResponse>(m).m_templateName);
       }},
      {"a general _strMsg1 of 100 keeps 63", 2081, true,
       RequestText("CU_GeneralMessage", "_strMsg1=" + std::string(100, 's') + "&_subType=2"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(63, 's'), As<KGMCUGeneralMessageRequest>(m)._strMsg1);
         EXPECT_EQ(2u, As<KGMCUGeneralMessageRequest>(m)._subType);
       }},
      {"note pairs; department of 40 keeps 31", 2080, true,
       RequestText("CU_DownLoadNote",
                   "m_caseID=C7&m_CaseDepartment=" + std::string(40, 'd') + "&m_trialSeq=5"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_STREQ("C7", As<KGMCUDownLoadNoteRequest>(m).m_caseID);
         EXPECT_EQ(std::string(31, 'd'), As<KGMCUDownLoadNoteRequest>(m).m_CaseDepartment);
         EXPECT_EQ(5u, As<KGMCUDownLoadNoteRequest>(m).m_trialSeq);
       }},
      {"common sentence answer short", 2079, false, ResponseText("CU_CommonSentence", "a", 20), -1,
       nullptr},
      {"common sentence request still arriving", 2079, true,
       RequestText("CU_CommonSentence", "a", 20), -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

TEST(NoteLabelTemplateMessages, TemplateListThroughTheDocument) {
  KGMCUGetTemplateListResponse out;
  out.NoteTemplateList.resize(2);
  out.NoteTemplateList[0].id = 12;
  std::strcpy(out.NoteTemplateList[0].templateName, "first");
  std::strcpy(out.NoteTemplateList[0].templateType, "a");
  out.NoteTemplateList[1].id = 13;
  std::memset(out.NoteTemplateList[1].templateName, 'n', 255);
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  ASSERT_EQ(0, out.WriteItems(doc));
  std::string text;
  doc.saveString(text, 1024, 8192);
  EXPECT_LT(text.find("<templateName>first"), text.find("<templateType>a"));

  CXmlDoc in;
  in.loadString(text);
  KGMCUGetTemplateListResponse back;
  ASSERT_EQ(0, back.ReadItems(in));
  ASSERT_EQ(2u, back.NoteTemplateList.size());
  EXPECT_EQ(12u, back.NoteTemplateList[0].id);
  EXPECT_STREQ("first", back.NoteTemplateList[0].templateName);
  EXPECT_STREQ("a", back.NoteTemplateList[0].templateType);
  EXPECT_EQ(13u, back.NoteTemplateList[1].id);
  EXPECT_EQ(std::string(255, 'n'), back.NoteTemplateList[1].templateName);

  CXmlDoc empty;
  empty.loadString("<NoteTemplateList></NoteTemplateList>");
  KGMCUGetTemplateListResponse none;
  EXPECT_THROW(none.ReadItems(empty), std::string);
}

}  // namespace
