#include "messages/vehicle/VehicleAlarmMessages.h"

#include "messaging/SharedCodecs.h"

namespace {

// A text field whose received value keeps fewer characters than its
// width holds (`keep`); it is still written whole.
template <auto Member>
constexpr CodecField FieldReadCut(const char* key, uint32_t keep) {
  CodecField field = Field<Member>(key);
  field.width = keep + 1;
  return field;
}

}  // namespace

using Wanted = KGMCUWantedAlarmRequest;

const CodecField KGMCUWantedAlarmRequest::kFields[] = {
    EAS_CU_ALARM_HEAD_FIELDS,
    Field<&Wanted::surveyId>("surveyId"),
    Field<&Wanted::optOrg>("optOrg"),
    Field<&Wanted::captureOrg>("captureOrg"),
    Field<&Wanted::opteUser>("opteUser"),
    Field<&Wanted::optAlart>("optAlart"),
    Field<&Wanted::optLevel>("optLevel"),
    Field<&Wanted::optState>("optState"),
    Field<&Wanted::carType>("carType"),
    Field<&Wanted::carTypeName>("carTypeName"),
    Field<&Wanted::carNum>("carNum"),
    Field<&Wanted::carNumColor>("carNumColor"),
    Field<&Wanted::carLicenName>("carLicenName"),
    Field<&Wanted::carNumType>("carNumType"),
    Field<&Wanted::carnoTypeName>("carnoTypeName"),
    Field<&Wanted::carColor>("carColor"),
    Field<&Wanted::carPower>("carPower"),
    Field<&Wanted::carLen>("carLen"),
    Field<&Wanted::frameNo>("frameNo"),
    Field<&Wanted::bckColor>("bckColor"),
    Field<&Wanted::optType>("optType"),
    Field<&Wanted::beginDate>("beginDate"),
    Field<&Wanted::endDate>("endDate"),
    Field<&Wanted::identify>("identify"),
    Field<&Wanted::ownName>("ownName"),
    Field<&Wanted::ownAddr>("ownAddr"),
    Field<&Wanted::ownPhone>("ownPhone"),
    Field<&Wanted::optNote>("optNote"),
    Field<&Wanted::orderlyPhone>("orderlyPhone"),
    Field<&Wanted::linkMan>("linkMan"),
    Field<&Wanted::linkmanPhone>("linkmanPhone"),
    Field<&Wanted::oriUrl>("oriUrl"),
    Field<&Wanted::picGroupStoreID>("picGroupStoreID"),
    Field<&Wanted::isNeedStore>("isNeedStore"),
    Field<&Wanted::isStored>("isStored"),
    Field<&Wanted::logo>("logo"),
    FieldReadCut<&Wanted::img0Path>("img0Path", 255),
    FieldReadCut<&Wanted::img1Path>("img1Path", 255),
    FieldReadCut<&Wanted::img2Path>("img2Path", 255),
    FieldReadCut<&Wanted::img3Path>("img3Path", 255),
    FieldReadCut<&Wanted::img4Path>("img4Path", 255),
    FieldReadCut<&Wanted::img5Path>("img5Path", 255),
    Field<&Wanted::picPort>("picPort"),
    Field<&Wanted::picPorty>("picPorty"),
    Field<&Wanted::message>("message", kFieldLast),
};
const FormSpec KGMCUWantedAlarmRequest::kSpec = MakeFormSpec(Wanted::kFields, 4224, 4224, true);

using Mf = KGMCUMfAlarmRequest;

const CodecField KGMCUMfAlarmRequest::kFields[] = {
    Field<&Mf::type>("type"),
    Field<&Mf::status>("status"),
    Field<&Mf::channelno>("channelno"),
    Field<&Mf::alarmLevel>("alarmLevel"),
    Field<&Mf::alarmTime>("alarmTime"),
    Field<&Mf::devtype>("devtype"),
    Field<&Mf::id>("id"),
    Field<&Mf::mfAlarmMsg1>("mfAlarmMsg1"),
    Field<&Mf::mfAlarmMsg2>("mfAlarmMsg2"),
    Field<&Mf::omtype>("omtype"),
    Field<&Mf::message>("message", kFieldLast),
};
const FormSpec KGMCUMfAlarmRequest::kSpec = MakeFormSpec(Mf::kFields, 4224, 4224, true);
