#include "messages/cu/EnvironmentMessages.h"

#include "messaging/ItemList.h"

// The time goes before the message, which closes the body.
const CodecField KGMCUEnvReportRequest::kFields[] = {
    Field<&KGMCUEnvReportRequest::id>("id"),
    Field<&KGMCUEnvReportRequest::devtype>("devtype"),
    Field<&KGMCUEnvReportRequest::subType>("subType"),
    Field<&KGMCUEnvReportRequest::dataType>("dataType"),
    Field<&KGMCUEnvReportRequest::length>("length"),
    Field<&KGMCUEnvReportRequest::time>("time"),
    Field<&KGMCUEnvReportRequest::message>("message", kFieldLast),
};
const FormSpec KGMCUEnvReportRequest::kSpec =
    MakeFormSpec(KGMCUEnvReportRequest::kFields, 4224, 4224, false);

const CodecField KGMCUEnvQueryRequest::kFields[] = {
    Field<&KGMCUEnvQueryRequest::userId>("userId"),
    Field<&KGMCUEnvQueryRequest::id>("id"),
    Field<&KGMCUEnvQueryRequest::devtype>("devtype"),
    Field<&KGMCUEnvQueryRequest::subType>("subType"),
    Field<&KGMCUEnvQueryRequest::startTime>("startTime"),
    Field<&KGMCUEnvQueryRequest::endtime>("endtime", kFieldLast),
};
const FormSpec KGMCUEnvQueryRequest::kSpec =
    MakeFormSpec(KGMCUEnvQueryRequest::kFields, 4224, 4224, false);

namespace {

const ItemField kEnvDataFields[] = {
    Item<&EnvDataItem::DataType>("DataType"),
    Item<&EnvDataItem::DataLen>("DataLen"),
    Item<&EnvDataItem::Data>("Data"),
};

}  // namespace

int KGMCUEnvQueryResponse::WriteItems(CXmlDoc& doc) {
  return WriteItemList(doc, "EnvList", "EnvInfo", items, kEnvDataFields);
}

int KGMCUEnvQueryResponse::ReadItems(CXmlDoc& doc) {
  doc.findChild("EnvList");
  if (!doc.hasChild("EnvInfo")) {
    doc.popNode();
    return 0;
  }
  doc.popNode();
  return ReadItemList(doc, "EnvList", "EnvInfo", items, kEnvDataFields);
}
