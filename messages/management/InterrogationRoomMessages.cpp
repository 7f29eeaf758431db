#include "messages/management/InterrogationRoomMessages.h"

#include <string>

#include "QZ_API/QZ_Text.h"
#include "messaging/CXmlDoc.h"

using Groups = KGMCUGetInterrogationUserGroupsRequest;
const CodecField Groups::kFields[] = {
    Field<&Groups::m_userId>("m_userId"),
    Field<&Groups::m_role>("m_role"),
};
const FormSpec Groups::kSpec = InterrogationFormSpec(Groups::kFields, 128, 128, true);

using Case = KGMCUGetSingleCaseInfoRequest;
const CodecField Case::kFields[] = {
    Field<&Case::m_roomId>("m_roomId"),     Field<&Case::m_iParam1>("m_iParam1"),
    Field<&Case::m_iParam2>("m_iParam2"),   Field<&Case::m_strMsg1>("m_strMsg1"),
    Field<&Case::m_strMsg2>("m_strMsg2"),
};
const FormSpec Case::kSpec = InterrogationFormSpec(Case::kFields, 256, 256, true);

using Seq = KGMCUInterrogationSeqRequest;
const CodecField Seq::kFields[] = {
    Field<&Seq::m_dbOperator>("m_dbOperator"),
    Field<&Seq::m_caseId>("m_caseId"),
};
const FormSpec Seq::kSpec = InterrogationFormSpec(Seq::kFields, 256, 256, false, FormUrl::Operation);

using SeqAnswer = KGMCUInterrogationSeqResponse;
const CodecField SeqAnswer::kFields[] = {
    Field<&SeqAnswer::m_caseId>("m_caseId"),
    Field<&SeqAnswer::m_seq>("m_seq", kFieldRequired),
};
const XmlSpec SeqAnswer::kSpec = MakeXmlSpec(SeqAnswer::kFields);

using Login = KGMCULoginInterrogationRequest;
const CodecField Login::kFields[] = {
    Field<&Login::m_loginUserName>("m_loginUserName"),
};
const FormSpec Login::kSpec = InterrogationFormSpec(Login::kFields, 128, 128, true);

using Notify = KGMCUNotifyAllRequest;
const CodecField Notify::kFields[] = {
    Field<&Notify::m_userName>("m_userName"),   Field<&Notify::m_ip>("m_ip"),
    Field<&Notify::m_roomName>("m_roomName"),   Field<&Notify::m_roomId>("m_roomId"),
    Field<&Notify::m_firstTimeAsk>("m_firstTimeAsk"), Field<&Notify::m_status>("m_status"),
};
const FormSpec Notify::kSpec = InterrogationFormSpec(Notify::kFields, 128, 128, true);

using Sync = KGMCUSyncTimeRequest;
const CodecField Sync::kFields[] = {
    Field<&Sync::flag1>("flag1"),   Field<&Sync::userId>("userId"),
    Field<&Sync::devid>("devid"),   Field<&Sync::devip>("devip"),
    Field<&Sync::username>("username"),
};
const FormSpec Sync::kSpec = InterrogationFormSpec(Sync::kFields, 128, 128, true);

namespace {

// The item's text `item`, at most `keep` characters, into `out`.
template <size_t N>
void ReadText(CXmlDoc& doc, const char* item, char (&out)[N], size_t keep = N - 1) {
  const std::string text = doc.getString(item);
  SafeSnprintf(out, static_cast<int>(keep + 1 <= N ? keep + 1 : N), "%s", text.c_str());
}

}  // namespace

int KGMCULoginInterrogationResponse::WriteItems(CXmlDoc& doc) {
  doc.newChild("InterrogationRoomList");
  for (const InterrogationRoomInfo& room : InterrogationRoomList) {
    doc.newChild("InterrogationRoomInfo");
    doc.setInt("interrogationRoomId", static_cast<int32_t>(room.interrogationRoomId));
    doc.set_string("interrogationRoomName", room.interrogationRoomName);
    doc.set_string("interrogationClientIP", room.interrogationClientIP);
    doc.set_string("deviceId", room.deviceId);
    doc.set_string("devIP", room.devIP);
    doc.setInt("devPort", static_cast<int32_t>(room.devPort));
    doc.set_string("hostLoginName", room.hostLoginName);
    doc.set_string("hostLoginPSW", room.hostLoginPSW);
    doc.setInt("isOnline", static_cast<int32_t>(room.isOnline));
    doc.popNode();
  }
  doc.popNode();
  return 0;
}

int KGMCULoginInterrogationResponse::ReadItems(CXmlDoc& doc) {
  doc.findChild("InterrogationRoomList");
  doc.findChild("InterrogationRoomInfo");
  do {
    InterrogationRoomInfo room;
    room.interrogationRoomId = doc.getUInt("interrogationRoomId");
    ReadText(doc, "interrogationRoomName", room.interrogationRoomName);
    ReadText(doc, "interrogationClientIP", room.interrogationClientIP);
    ReadText(doc, "deviceId", room.deviceId);
    ReadText(doc, "devIP", room.devIP);
    room.devPort = doc.getUInt("devPort");
    ReadText(doc, "hostLoginName", room.hostLoginName);
    ReadText(doc, "hostLoginPSW", room.hostLoginPSW);
    room.isOnline = doc.getUInt("isOnline");
    InterrogationRoomList.push_back(room);
  } while (doc.findNext("InterrogationRoomInfo"));
  doc.popNode();
  doc.popNode();
  return 0;
}

int KGMCUNotifyAllResponse::WriteItems(CXmlDoc& doc) {
  doc.newChild("OnlineUserList");
  for (const OnlineUserInfo& user : OnlineUserList) {
    doc.newChild("OnlineUserInfo");
    doc.set_string("userName", user.userName);
    doc.set_string("ip", user.ip);
    doc.set_string("roomName", user.roomName);
    doc.set_string("roomId", user.roomId);
    doc.setInt("status", static_cast<int32_t>(user.status));
    doc.popNode();
  }
  doc.popNode();
  return 0;
}

int KGMCUNotifyAllResponse::ReadItems(CXmlDoc& doc) {
  // The readers of this list keep one character fewer than the fields
  // hold; peers rely on texts of at most 30 characters.
  constexpr size_t kKeep = 30;
  doc.findChild("OnlineUserList");
  doc.findChild("OnlineUserInfo");
  do {
    OnlineUserInfo user;
    ReadText(doc, "userName", user.userName, kKeep);
    ReadText(doc, "ip", user.ip, kKeep);
    ReadText(doc, "roomName", user.roomName, kKeep);
    ReadText(doc, "roomId", user.roomId, kKeep);
    user.status = doc.getUInt("status");
    OnlineUserList.push_back(user);
  } while (doc.findNext("OnlineUserInfo"));
  doc.popNode();
  doc.popNode();
  return 0;
}
