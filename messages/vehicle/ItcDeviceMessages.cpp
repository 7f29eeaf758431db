#include "messages/vehicle/ItcDeviceMessages.h"

#include <cstring>
#include <iterator>

#include "messaging/CodecField.h"
#include "messaging/DecodeGuard.h"
#include "messaging/FormCodec.h"
#include "messaging/SharedCodecs.h"

namespace {

using Itc = KGMAddITCDeviceRequset;

constexpr int kPairBuffer = 2176;   // each pair is cut at 2175 characters
constexpr int kTokenBuffer = 2176;  // each received piece likewise

// The single pairs: the leading ones before the lists, the trailing ones
// behind them (the last, "useless", without "&").
const CodecField kLeading[] = {
    Field<&Itc::port>("port"),         Field<&Itc::devtype>("devtype"),
    Field<&Itc::id>("id"),             Field<&Itc::name>("name"),
    Field<&Itc::username>("username"), Field<&Itc::userpsw>("userpsw"),
    Field<&Itc::ip>("ip"),
};
const CodecField kTrailing[] = {
    Field<&Itc::model>("model"),
    Field<&Itc::provider>("provider"),
    Field<&Itc::channelnum>("channelnum"),
    Field<&Itc::minSpeed>("minSpeed"),
    Field<&Itc::maxSpeed>("maxSpeed"),
    Field<&Itc::bigminSpeed>("bigminSpeed"),
    Field<&Itc::bigmaxSpeed>("bigmaxSpeed"),
    Field<&Itc::useless>("useless", kFieldLast),
};

constexpr int kChannelLists = 11;

// One per-channel list: its key, its entries and the size of one.
struct ChannelList {
  const char* key;
  char* text;         // entries of `width` bytes, or null for the numbers
  uint32_t* numbers;  // bPause
  uint32_t width;
};

// The lists in wire order.
void Lists(Itc& m, ChannelList (&out)[kChannelLists]) {
  ChannelList lists[kChannelLists] = {
      {"chnlname", reinterpret_cast<char*>(m.chnlname), nullptr, sizeof(m.chnlname[0])},
      {"channelno", reinterpret_cast<char*>(m.channelno), nullptr, sizeof(m.channelno[0])},
      {"bPause", nullptr, m.bPause, 0},
      {"direct", reinterpret_cast<char*>(m.direct), nullptr, sizeof(m.direct[0])},
      {"laneNo", reinterpret_cast<char*>(m.laneNo), nullptr, sizeof(m.laneNo[0])},
      {"flag1", reinterpret_cast<char*>(m.flag1), nullptr, sizeof(m.flag1[0])},
      {"flag2", reinterpret_cast<char*>(m.flag2), nullptr, sizeof(m.flag2[0])},
      {"bigmax", reinterpret_cast<char*>(m.bigmax), nullptr, sizeof(m.bigmax[0])},
      {"bigmin", reinterpret_cast<char*>(m.bigmin), nullptr, sizeof(m.bigmin[0])},
      {"smallmax", reinterpret_cast<char*>(m.smallmax), nullptr, sizeof(m.smallmax[0])},
      {"smallmin", reinterpret_cast<char*>(m.smallmin), nullptr, sizeof(m.smallmin[0])},
  };
  for (int i = 0; i < kChannelLists; ++i) out[i] = lists[i];
}

void AppendSingles(Itc& m, const CodecField* fields, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    char value[kFieldNumberTextSize];
    const char* text = FieldValueText(m, fields[i], value);
    FormAppendPair(m.body, kPairBuffer, "%s=%s%s", fields[i].key, text,
                   (fields[i].flags & kFieldLast) ? "" : "&");
  }
}

// No text may hold "&": it would hand the receiver pairs of its own.
bool TextsAreSafe(Itc& m, const ChannelList (&lists)[kChannelLists]) {
  for (const CodecField* f = kLeading; f != std::end(kLeading); ++f) {
    if (!FormTextIsSafe(f->key, FieldText(m, *f))) return false;
  }
  if (!FormTextIsSafe("useless", m.useless)) return false;
  for (const ChannelList& list : lists) {
    if (!list.text) continue;
    for (int i = 0; i < kItcChannelCount; ++i) {
      if (!FormTextIsSafe(list.key, list.text + static_cast<size_t>(i) * list.width)) return false;
    }
  }
  return true;
}

struct DecodeContext {
  Itc* message;
  ChannelList lists[kChannelLists];
  int next[kChannelLists];  // entry each list fills next
};

const CodecField* FindSingle(const char* key) {
  for (const CodecField& f : kLeading) {
    if (std::strcmp(f.key, key) == 0) return &f;
  }
  for (const CodecField& f : kTrailing) {
    if (std::strcmp(f.key, key) == 0) return &f;
  }
  return nullptr;
}

void StoreToken(const char* key, const char* value, void* context) {
  auto* c = static_cast<DecodeContext*>(context);
  for (int l = 0; l < kChannelLists; ++l) {
    if (std::strcmp(c->lists[l].key, key) != 0) continue;
    // A list holds 64 entries; further pieces of its key are dropped.
    int& at = c->next[l];
    if (at >= kItcChannelCount) return;
    const ChannelList& list = c->lists[l];
    if (list.text) {
      StoreValueAt(list.text + static_cast<size_t>(at) * list.width, FieldKind::Text, list.width, 0,
                   value);
    } else {
      StoreValueAt(&list.numbers[at], FieldKind::U32, 0, 0, value);
    }
    ++at;
    return;
  }
  if (const CodecField* field = FindSingle(key)) StoreFieldValue(*c->message, *field, value);
}

}  // namespace

int KGMAddITCDeviceRequset::Encode() {
  ChannelList lists[kChannelLists];
  Lists(*this, lists);
  if (!TextsAreSafe(*this, lists) || !BuildOperationUrl(*this)) return -1;
  FormBeginPairs(*this);
  AppendSingles(*this, kLeading, std::size(kLeading));
  // Every entry of every list goes out, whatever channelnum says.
  for (const ChannelList& list : lists) {
    for (int i = 0; i < kItcChannelCount; ++i) {
      if (list.text) {
        FormAppendPair(body, kPairBuffer, "%s=%s&", list.key,
                       list.text + static_cast<size_t>(i) * list.width);
      } else {
        FormAppendPair(body, kPairBuffer, "%s=%u&", list.key, list.numbers[i]);
      }
    }
  }
  AppendSingles(*this, kTrailing, std::size(kTrailing));
  contentType = CONTENT_TYPE_OCTET_STREAM;
  contentLength = static_cast<int32_t>(std::strlen(body));
  return HTTPCommon::Encode();
}

int KGMAddITCDeviceRequset::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMAddITCDeviceRequset", [&] {
    int r = HTTPCommon::Decode(text, length);
    if (r < 0 || bodyLength < contentLength) return kDecodeError;
    DecodeContext context{this, {}, {}};
    Lists(*this, context.lists);
    FormWalk(body, kTokenBuffer, &StoreToken, &context);
    return r;
  });
}

int KGMAddITCDeviceResponse::Encode() { return EncodeXmlSessionResponse(*this, session); }
int KGMAddITCDeviceResponse::Decode(const char* text, uint32_t length) {
  return DecodeXmlSessionResponse(*this, text, length, session);
}

int KGMDeleteItcDeviceRequest::Encode() { return EncodeNumericIdParam(*this, id); }
int KGMDeleteItcDeviceRequest::Decode(const char* text, uint32_t length) {
  return DecodeNumericIdParam(*this, text, length, id);
}
