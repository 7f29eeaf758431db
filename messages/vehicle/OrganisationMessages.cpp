#include "messages/vehicle/OrganisationMessages.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "QZ_API/QZ_Text.h"
#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"
#include "messaging/NumberText.h"
#include "messaging/SharedCodecs.h"

// The one pair keeps its "&": id=D100&
const CodecField KGMCUGetManuFacByIDRequest::kFields[] = {
    Field<&KGMCUGetManuFacByIDRequest::id>("id"),
};
const FormSpec KGMCUGetManuFacByIDRequest::kSpec =
    MakeFormSpec(KGMCUGetManuFacByIDRequest::kFields, 128, 128, false);

int KGMCUGetManuFacByIDRequest::Decode(const char* text, uint32_t length) {
  return DecodeIdTextField64(*this, text, length, id);
}

// Both elements optional.
const CodecField KGMCUGetManuFacByIDResponse::kFields[] = {
    Field<&KGMCUGetManuFacByIDResponse::model>("model"),
    Field<&KGMCUGetManuFacByIDResponse::devid>("devid"),
};
const XmlSpec KGMCUGetManuFacByIDResponse::kSpec = MakeXmlSpec(KGMCUGetManuFacByIDResponse::kFields);

namespace {

constexpr int kOrgByIdPair = 384;
constexpr size_t kVrpiTextMax = 255;

// Appends `piece` to the list text `list` (a buffer of limit + 1 bytes),
// cut so that it stays at most `limit` characters.
void AppendCut(char* list, size_t limit, const char* piece) {
  size_t length = std::strlen(list);
  if (length >= limit) return;
  size_t n = std::strlen(piece);
  if (n > limit - length) n = limit - length;
  std::memcpy(list + length, piece, n);
  list[length + n] = '\0';
}

// Records of "a|b|c|d|e|," (the first number is value3, then value1,
// value2, value4, value5); a record that ends before its fifth number is
// dropped, numbers beyond the fifth are ignored.
void ReadVrpi(const char* value, std::vector<VrpiEntry>& out) {
  char list[kVrpiTextMax + 1];
  SafeSnprintf(list, sizeof(list), "%s", value);
  VrpiEntry entry;
  int32_t* const order[5] = {&entry.value3, &entry.value1, &entry.value2, &entry.value4,
                             &entry.value5};
  int read = 0;
  const char* number = list;
  for (const char* p = list; *p != '\0'; ++p) {
    if (*p == ',') {
      read = 0;
      entry = VrpiEntry();
      number = p + 1;
    } else if (*p == '|') {
      if (read < 5) {
        *order[read] = ReadSigned32(number);
        if (++read == 5) out.push_back(entry);
      }
      number = p + 1;
    }
  }
}

struct OrgByIdContext {
  KGMCUGetOrgByIDRequest* message;
};

void StoreOrgByIdToken(const char* key, const char* value, void* context) {
  auto* m = static_cast<OrgByIdContext*>(context)->message;
  if (std::strcmp(key, "encode") == 0) {
    SafeSnprintf(m->encode, sizeof(m->encode), "%s", value);
  } else if (std::strcmp(key, "root_encode") == 0) {
    SafeSnprintf(m->root_encode, sizeof(m->root_encode), "%s", value);
  } else if (std::strcmp(key, "vrpi") == 0) {
    ReadVrpi(value, m->vrpi);
  }
}

int DecodeFormHead(HTTPCommon& http, const char* text, uint32_t length) {
  int r = http.Decode(text, length);
  if (r < 0 || http.bodyLength < http.contentLength) return kDecodeError;
  return r;
}

int FinishForm(KGMMessageRequest& m) {
  m.contentType = CONTENT_TYPE_OCTET_STREAM;
  m.contentLength = static_cast<int32_t>(std::strlen(m.body));
  return m.HTTPCommon::Encode();
}

}  // namespace

int KGMCUGetOrgByIDRequest::Encode() {
  if (!FormTextIsSafe("encode", encode) || !FormTextIsSafe("root_encode", root_encode) ||
      !BuildOperationUrl(*this)) {
    return -1;
  }
  FormBeginPairs(*this);
  FormAppendPair(body, kOrgByIdPair, "%s=%s&", "encode", encode);
  FormAppendPair(body, kOrgByIdPair, "%s=%s&", "root_encode", root_encode);
  char list[kVrpiTextMax + 1] = {};
  for (const VrpiEntry& e : vrpi) {
    // A record longer than its 31 characters is cut so that its ","
    // stays: the receiver then drops it as short instead of reading its
    // rest and the next record as one.
    char record[32];
    const int n = SafeSnprintf(record, sizeof(record), "%d|%d|%d|%d|%d|,", e.value3, e.value1,
                               e.value2, e.value4, e.value5);
    if (n == static_cast<int>(sizeof(record)) - 1 && record[n - 1] != ',') {
      QZ_LOG(LOG_WARNING, "cuGetOrgByID: vrpi record too long for %d characters; cut", n);
      record[n - 1] = ',';
    }
    AppendCut(list, kVrpiTextMax, record);
  }
  FormAppendPair(body, kOrgByIdPair, "%s=%s", "vrpi", list);
  return FinishForm(*this);
}

int KGMCUGetOrgByIDRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUGetOrgByIDRequest", [&] {
    int r = DecodeFormHead(*this, text, length);
    if (r < 0) return r;
    OrgByIdContext context{this};
    FormWalk(body, kOrgByIdPair, &StoreOrgByIdToken, &context);
    return r;
  });
}

namespace {

constexpr int kDeviceTreePair = 9728;
constexpr size_t kDeviceListMax = 9599;  // the id list text's own bound

int32_t IdsInUse(uint32_t count) {
  const int32_t n = static_cast<int32_t>(count);
  return n < kDeviceTreeIds ? n : kDeviceTreeIds;
}

struct DeviceTreeContext {
  KGMCUGetDeviceTreeRequest* message;
};

// "D1$D2$D3": as many entries as the count read so far allows.
void ReadDeviceIds(KGMCUGetDeviceTreeRequest& m, const char* value) {
  const int32_t n = IdsInUse(m.count);
  const char* p = value;
  for (int32_t i = 0; i < n; ++i) {
    const char* dollar = std::strchr(p, '$');
    size_t length = dollar ? static_cast<size_t>(dollar - p) : std::strlen(p);
    if (length > sizeof(m.devid[i]) - 1) length = sizeof(m.devid[i]) - 1;
    std::memcpy(m.devid[i], p, length);
    m.devid[i][length] = '\0';
    if (!dollar) break;
    p = dollar + 1;
  }
}

void StoreDeviceTreeToken(const char* key, const char* value, void* context) {
  auto* m = static_cast<DeviceTreeContext*>(context)->message;
  if (std::strcmp(key, "id") == 0) {
    m->id = ReadUnsigned32(value);
  } else if (std::strcmp(key, "compresstype") == 0) {
    m->compresstype = ReadUnsigned32(value);
  } else if (std::strcmp(key, "count") == 0) {
    m->count = ReadUnsigned32(value);
  } else if (std::strcmp(key, "devid") == 0) {
    ReadDeviceIds(*m, value);
  }
}

}  // namespace

int KGMCUGetDeviceTreeRequest::Encode() {
  for (int32_t i = 0; i < IdsInUse(count); ++i) {
    if (!FormTextIsSafe("devid", devid[i])) return -1;
  }
  if (!BuildOperationUrl(*this)) return -1;
  FormBeginPairs(*this);
  FormAppendPair(body, kDeviceTreePair, "%s=%u&", "id", id);
  FormAppendPair(body, kDeviceTreePair, "%s=%u&", "compresstype", compresstype);
  FormAppendPair(body, kDeviceTreePair, "%s=%u&", "count", count);
  std::string list;
  const int32_t n = IdsInUse(count);
  for (int32_t i = 0; i < n && list.size() < kDeviceListMax; ++i) {
    // An id too long for its 31-character entry is cut so that its "$"
    // stays: it cannot run into the next id.
    char entry[32];
    size_t length = strnlen(devid[i], sizeof(devid[i]));
    if (length > sizeof(entry) - 2) {
      QZ_LOG(LOG_WARNING, "cuGetDevTree: device id %d of %zu characters cut to %zu", i, length,
             sizeof(entry) - 2);
      length = sizeof(entry) - 2;
    }
    std::memcpy(entry, devid[i], length);
    entry[length] = '$';
    entry[length + 1] = '\0';
    list.append(entry, std::min(length + 1, kDeviceListMax - list.size()));
  }
  if (count > 0 && !list.empty()) list.pop_back();
  FormAppendPair(body, kDeviceTreePair, "%s=%s", "devid", list.c_str());
  return FinishForm(*this);
}

int KGMCUGetDeviceTreeRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUGetDeviceTreeRequest", [&] {
    int r = DecodeFormHead(*this, text, length);
    if (r < 0) return r;
    DeviceTreeContext context{this};
    FormWalk(body, kDeviceTreePair, &StoreDeviceTreeToken, &context);
    return r;
  });
}

using OrgTree = KGMCUGetOrgTreeRequest;

// subType goes out signed and is read back as its 32-bit pattern.
const CodecField KGMCUGetOrgTreeRequest::kFields[] = {
    Field<&OrgTree::id>("id"),
    Field<&OrgTree::type>("type"),
    Field<&OrgTree::compresstype>("compresstype"),
    Field<&OrgTree::subType>("subType", kFieldI32AsU32),
    Field<&OrgTree::code>("code"),
    Field<&OrgTree::time>("time"),
    Field<&OrgTree::reserved>("reserved", kFieldLast),
};
const FormSpec KGMCUGetOrgTreeRequest::kSpec = MakeFormSpec(OrgTree::kFields, 256, 256, false);
