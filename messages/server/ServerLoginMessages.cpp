#include "messages/server/ServerLoginMessages.h"

namespace {
using Login = KGMLoginFunServerResponse;
}  // namespace

const CodecField KGMLoginFunServerResponse::kFields[] = {
    Field<&Login::sessionkey>("sessionkey", kFieldRequired),
    Field<&Login::heartbeat>("heartbeat", kFieldRequired),
    Field<&Login::useless>("useless"),
};
const XmlSpec KGMLoginFunServerResponse::kSpec = MakeXmlSpec(Login::kFields);
