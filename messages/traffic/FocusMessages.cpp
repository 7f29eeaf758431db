#include "messages/traffic/FocusMessages.h"

using C = KGMCUFocuseControlRequest;
using G = KGMCUGetFocuseControlValueRequest;
using V = KGMCUGetFocuseControlValueResponse;

// The command first; "focus" before "zoom"; every pair keeps its "&".
const CodecField C::kFields[] = {
    Field<&C::focuseControl>("focuseControl"),
    Field<&C::id>("id"),
    Field<&C::focus>("focus"),
    Field<&C::zoom>("zoom"),
    Field<&C::channelno>("channelno"),
};
const FormSpec C::kSpec = MakeFormSpec(C::kFields, 128, 1024, false);

const CodecField G::kFields[] = {
    Field<&G::id>("id"),
    Field<&G::channelno>("channelno"),
};
const FormSpec G::kSpec = MakeFormSpec(G::kFields, 128, 1024, false);

const CodecField V::kFields[] = {
    Field<&V::id>("id"),
    Field<&V::zoom>("zoom", kFieldRequired),
    Field<&V::focus>("focus", kFieldRequired),
    Field<&V::channelno>("channelno", kFieldRequired),
    Field<&V::statue>("statue", kFieldRequired),
};
const XmlSpec V::kSpec = MakeXmlSpec(V::kFields);
