#include "messages/cu/DoorMessages.h"

#include "messaging/ItemList.h"

const CodecField KGMCUSetDoorAuthRequest::kFields[] = {
    Field<&KGMCUSetDoorAuthRequest::doorID>("doorID"),
    Field<&KGMCUSetDoorAuthRequest::cardID>("cardID"),
    Field<&KGMCUSetDoorAuthRequest::tgID>("tgID"),
    Field<&KGMCUSetDoorAuthRequest::status>("status", kFieldLast),
};
const FormSpec KGMCUSetDoorAuthRequest::kSpec =
    MakeFormSpec(KGMCUSetDoorAuthRequest::kFields, 192, 128, false);

namespace {

const ItemField kDoorAuthFields[] = {
    Item<&DoorAuthItem::tgId>("tgId"),
    Item<&DoorAuthItem::tgName>("tgName"),
    Item<&DoorAuthItem::subName>("subName"),
    Item<&DoorAuthItem::weekDay>("weekDay"),
    Item<&DoorAuthItem::BT>("BT"),
    Item<&DoorAuthItem::ET>("ET"),
    Item<&DoorAuthItem::HS>("HS"),
};

const ItemField kDoorProgramFields[] = {
    Item<&KGMCUDoorProgramRequest::UserId>("UserId", ItemKind::Int64),
    Item<&KGMCUDoorProgramRequest::DeviceId>("DeviceId"),
    Item<&KGMCUDoorProgramRequest::Type>("Type", ItemKind::Int64),
    Item<&KGMCUDoorProgramRequest::StartTime>("StartTime", ItemKind::Int64),
    Item<&KGMCUDoorProgramRequest::EndTime>("EndTime", ItemKind::Int64),
};

}  // namespace

const CodecField DoorCardRequest::kFields[] = {
    Field<&DoorCardRequest::doorID>("doorID"),
    Field<&DoorCardRequest::cardID>("cardID", kFieldLast),
};
const FormSpec DoorCardRequest::kSpec = MakeFormSpec(DoorCardRequest::kFields, 192, 128, false);

int KGMCUGetDoorAuthResponse::WriteItems(CXmlDoc& doc) {
  return WriteItemList(doc, "DAList", "DAInfo", items, kDoorAuthFields);
}

int KGMCUGetDoorAuthResponse::ReadItems(CXmlDoc& doc) {
  return ReadItemList(doc, "DAList", "DAInfo", items, kDoorAuthFields);
}

int KGMCUDoorProgramRequest::WriteItems(CXmlDoc& doc) {
  return WriteItemRecord(doc, "DoorProgram", *this, kDoorProgramFields);
}

int KGMCUDoorProgramRequest::ReadItems(CXmlDoc& doc) {
  return ReadItemRecord(doc, "DoorProgram", *this, kDoorProgramFields);
}
