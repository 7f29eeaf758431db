#include "messages/management/InterrogationRoomMessages.h"

#include "messaging/ItemList.h"

using Groups = KGMCUGetInterrogationUserGroupsRequest;
const CodecField Groups::kFields[] = {
    Field<&Groups::m_userId>("m_userId"),
    Field<&Groups::m_role>("m_role"),
};
const FormSpec Groups::kSpec = InterrogationFormSpec(Groups::kFields, 128, 128, true);

using Case = KGMCUGetSingleCaseInfoRequest;
const CodecField Case::kFields[] = {
    Field<&Case::m_roomId>("m_roomId"),   Field<&Case::m_iParam1>("m_iParam1"),
    Field<&Case::m_iParam2>("m_iParam2"), Field<&Case::m_strMsg1>("m_strMsg1"),
    Field<&Case::m_strMsg2>("m_strMsg2"),
};
const FormSpec Case::kSpec = InterrogationFormSpec(Case::kFields, 256, 256, true);

using Seq = KGMCUInterrogationSeqRequest;
const CodecField Seq::kFields[] = {
    Field<&Seq::m_dbOperator>("m_dbOperator"),
    Field<&Seq::m_caseId>("m_caseId"),
};
const FormSpec Seq::kSpec =
    InterrogationFormSpec(Seq::kFields, 256, 256, false, FormUrl::Operation);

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
    Field<&Notify::m_userName>("m_userName"),         Field<&Notify::m_ip>("m_ip"),
    Field<&Notify::m_roomName>("m_roomName"),         Field<&Notify::m_roomId>("m_roomId"),
    Field<&Notify::m_firstTimeAsk>("m_firstTimeAsk"), Field<&Notify::m_status>("m_status"),
};
const FormSpec Notify::kSpec = InterrogationFormSpec(Notify::kFields, 128, 128, true);

using Sync = KGMCUSyncTimeRequest;
const CodecField Sync::kFields[] = {
    Field<&Sync::flag1>("flag1"), Field<&Sync::userId>("userId"),     Field<&Sync::devid>("devid"),
    Field<&Sync::devip>("devip"), Field<&Sync::username>("username"),
};
const FormSpec Sync::kSpec = InterrogationFormSpec(Sync::kFields, 128, 128, true);

namespace {

// Numbers go out signed and are read back unsigned: the same 32 bits.
using Room = InterrogationRoomInfo;
const ItemField kRoomFields[] = {
    Item<&Room::interrogationRoomId>("interrogationRoomId", ItemKind::Int),
    Item<&Room::interrogationRoomName>("interrogationRoomName"),
    Item<&Room::interrogationClientIP>("interrogationClientIP"),
    Item<&Room::deviceId>("deviceId"),
    Item<&Room::devIP>("devIP"),
    Item<&Room::devPort>("devPort", ItemKind::Int),
    Item<&Room::hostLoginName>("hostLoginName"),
    Item<&Room::hostLoginPSW>("hostLoginPSW"),
    Item<&Room::isOnline>("isOnline", ItemKind::Int),
};
const ItemField kRoomReadFields[] = {
    Item<&Room::interrogationRoomId>("interrogationRoomId"),
    Item<&Room::interrogationRoomName>("interrogationRoomName"),
    Item<&Room::interrogationClientIP>("interrogationClientIP"),
    Item<&Room::deviceId>("deviceId"),
    Item<&Room::devIP>("devIP"),
    Item<&Room::devPort>("devPort"),
    Item<&Room::hostLoginName>("hostLoginName"),
    Item<&Room::hostLoginPSW>("hostLoginPSW"),
    Item<&Room::isOnline>("isOnline"),
};

// The text `field` read into one byte fewer than its array: the readers
// of the online-user list keep 30 characters of their 32-byte texts,
// which peers rely on.
constexpr ItemField KeepOneFewer(ItemField field) {
  field.size -= 1;
  return field;
}

using User = OnlineUserInfo;
const ItemField kUserFields[] = {
    Item<&User::userName>("userName"),
    Item<&User::ip>("ip"),
    Item<&User::roomName>("roomName"),
    Item<&User::roomId>("roomId"),
    Item<&User::status>("status", ItemKind::Int),
};
const ItemField kUserReadFields[] = {
    KeepOneFewer(Item<&User::userName>("userName")),
    KeepOneFewer(Item<&User::ip>("ip")),
    KeepOneFewer(Item<&User::roomName>("roomName")),
    KeepOneFewer(Item<&User::roomId>("roomId")),
    Item<&User::status>("status"),
};

}  // namespace

int KGMCULoginInterrogationResponse::WriteItems(CXmlDoc& doc) {
  return WriteItemList(doc, "InterrogationRoomList", "InterrogationRoomInfo", InterrogationRoomList,
                       kRoomFields);
}

int KGMCULoginInterrogationResponse::ReadItems(CXmlDoc& doc) {
  return ReadItemList(doc, "InterrogationRoomList", "InterrogationRoomInfo", InterrogationRoomList,
                      kRoomReadFields);
}

int KGMCUNotifyAllResponse::WriteItems(CXmlDoc& doc) {
  return WriteItemList(doc, "OnlineUserList", "OnlineUserInfo", OnlineUserList, kUserFields);
}

int KGMCUNotifyAllResponse::ReadItems(CXmlDoc& doc) {
  return ReadItemList(doc, "OnlineUserList", "OnlineUserInfo", OnlineUserList, kUserReadFields);
}
