#include "messages/cu/AlarmMessages.h"

#include "messaging/DecodeGuard.h"
#include "messaging/ItemList.h"

// Wire order differs from the declaration order; the message closes the
// body, so a new report ends with "message=".
const CodecField KGMCUAlarmRequest::kFields[] = {
    Field<&KGMCUAlarmRequest::type>("type"),
    Field<&KGMCUAlarmRequest::status>("status"),
    Field<&KGMCUAlarmRequest::channelno>("channelno"),
    Field<&KGMCUAlarmRequest::alarmLevel>("alarmLevel"),
    Field<&KGMCUAlarmRequest::alarmTime>("alarmTime"),
    Field<&KGMCUAlarmRequest::devtype>("devtype"),
    Field<&KGMCUAlarmRequest::id>("id"),
    Field<&KGMCUAlarmRequest::gpsType>("gpsType"),
    Field<&KGMCUAlarmRequest::picPath>("picPath"),
    Field<&KGMCUAlarmRequest::lastTime>("lastTime"),
    Field<&KGMCUAlarmRequest::message>("message", kFieldLast),
};
const FormSpec KGMCUAlarmRequest::kSpec = MakeFormSpec(KGMCUAlarmRequest::kFields, 4224, 4224, true);

const CodecField KGMCUAlarmUpdateRequest::kFields[] = {
    Field<&KGMCUAlarmUpdateRequest::channelno>("channelno"),
    Field<&KGMCUAlarmUpdateRequest::devid>("devid"),
    Field<&KGMCUAlarmUpdateRequest::type>("type"),
    Field<&KGMCUAlarmUpdateRequest::status>("status"),
    Field<&KGMCUAlarmUpdateRequest::alarmLevel>("alarmLevel"),
    Field<&KGMCUAlarmUpdateRequest::alarmTime>("alarmTime"),
    Field<&KGMCUAlarmUpdateRequest::userId>("userId"),
    Field<&KGMCUAlarmUpdateRequest::username>("username"),
    Field<&KGMCUAlarmUpdateRequest::confirmTime>("confirmTime"),
    Field<&KGMCUAlarmUpdateRequest::alarmNewLevel>("alarmNewLevel"),
    Field<&KGMCUAlarmUpdateRequest::alarmId>("alarmId"),
    Field<&KGMCUAlarmUpdateRequest::message>("message", kFieldLast),
};
const FormSpec KGMCUAlarmUpdateRequest::kSpec =
    MakeFormSpec(KGMCUAlarmUpdateRequest::kFields, 2112, 2048, true);

namespace {

const ItemField kAlarmTypeFields[] = {
    Item<&AlarmTypeItem::ATId>("ATId"),
    Item<&AlarmTypeItem::ATName>("ATName"),
    Item<&AlarmTypeItem::DeviceType>("DeviceType"),
    Item<&AlarmTypeItem::ATCategory>("ATCategory"),
    Item<&AlarmTypeItem::BaseTypes>("BaseTypes"),
    Item<&AlarmTypeItem::RemarkInfo>("RemarkInfo"),
    Item<&AlarmTypeItem::ATSys>("ATSys"),
};

const ItemField kDatetimeTemplateFields[] = {
    Item<&DatetimeTemplateItem::DTIId>("DTIId"),
    Item<&DatetimeTemplateItem::DTIName>("DTIName"),
    Item<&DatetimeTemplateItem::DTIRemark>("DTIRemark"),
    Item<&DatetimeTemplateItem::DTIFlag>("DTIFlag"),
};

}  // namespace

int KGMCUAlarmTypeQueryResponse::WriteItems(CXmlDoc& doc) {
  return WriteItemList(doc, "ATList", "AlarmType", items, kAlarmTypeFields);
}

int KGMCUAlarmTypeQueryResponse::ReadItems(CXmlDoc& doc) {
  return ReadItemList(doc, "ATList", "AlarmType", items, kAlarmTypeFields);
}

const CodecField KGMCUDatetimeTemplateQueryRequest::kFields[] = {
    Field<&KGMCUDatetimeTemplateQueryRequest::id>("id", kFieldLast),
};
const FormSpec KGMCUDatetimeTemplateQueryRequest::kSpec =
    MakeFormSpec(KGMCUDatetimeTemplateQueryRequest::kFields, 4224, 128, false);

int KGMCUDatetimeTemplateQueryRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUDatetimeTemplateQueryRequest", [&]() -> int {
    char value[64];
    bool found = false;
    const int r = DecodeSingleKey(*this, text, length, "id", value, &found);
    if (r > 0 && found) StoreValueAt(&id, FieldKind::U32, 0, 0, value);
    return r;
  });
}

int KGMCUDatetimeTemplateQueryResponse::WriteItems(CXmlDoc& doc) {
  return WriteItemList(doc, "DTTList", "DTT", items, kDatetimeTemplateFields);
}

int KGMCUDatetimeTemplateQueryResponse::ReadItems(CXmlDoc& doc) {
  return ReadItemList(doc, "DTTList", "DTT", items, kDatetimeTemplateFields);
}
